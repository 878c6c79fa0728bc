/*
 * Builds the high-contrast marks as child nodes of the piece they belong to. The root of each mark
 * ignores its parent's layout, and the images in it let clicks through. Badges and rarity plates
 * get their rim from AddOutline. Only MarkRarity checks the high-contrast setting; the other
 * builders add their mark whenever called.
 */
#include "ui/ContrastMarks.h"

#include "engine/node/Node.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "ui/AccessLook.h"
#include "ui/Skin.h"

namespace hd::contrast {

namespace {
Node& mark(Node& parent, const std::string& name) {
    Node& n = parent.Add(name);
    n.AddComponent<LayoutElement>().IgnoreLayout = true;
    return n;
}

void edge(Node& frame, const char* name, Vec2 min, Vec2 max, Vec2 size) {
    Node& e = frame.Add(name);
    e.SetAnchors(min, max);
    // With the pivot on the lower anchor each edge grows inward: Top, pivoted at y 1, hangs down
    // from the upper side, and Right, pivoted at x 1, reaches left.
    e.Pivot = min;
    e.SizeDelta = size;
    e.AddComponent<Image>(skin::Ink).CatchClicks = false;
}
}  // namespace

Node& AddOutline(Node& target, float width) {
    Node& frame = mark(target, "Outline");
    frame.Stretch();
    edge(frame, "Top", {0, 1}, {1, 1}, {0, width});
    edge(frame, "Bottom", {0, 0}, {1, 0}, {0, width});
    edge(frame, "Left", {0, 0}, {0, 1}, {width, 0});
    edge(frame, "Right", {1, 0}, {1, 1}, {width, 0});
    return frame;
}

Node& AddBadge(Node& target, const std::string& letters, Color fill, Vec2 corner, Vec2 offset) {
    Node& badge = mark(target, "Badge");
    badge.Place(corner, offset, {BadgeSize, BadgeSize});
    badge.AddComponent<Image>(fill).CatchClicks = false;
    AddOutline(badge, 1);
    Text& label = skin::AddLabel(badge, "Mark", BadgeSize - 4, skin::Paper, Align::middleCenter);
    label.Value = letters;
    label.Wrap = false;
    label.GetNode().Stretch();
    return badge;
}

std::string RarityMark(int32_t rarity) {
    return "★" + std::to_string(rarity);
}

void MarkRarity(Node& picture, int32_t rarity) {
    if (!AccessLook::Current().HighContrast)
        return;
    // Looking the plate up by name lets a second binding reuse it instead of stacking another on
    // top.
    Node* plate = picture.Find("RarityMark");
    if (!plate) {
        plate = &mark(picture, "RarityMark");
        plate->Stretch();
        plate->AddComponent<Image>(skin::Ink).CatchClicks = false;
        AddOutline(*plate, 1);
        Text& label =
            skin::AddLabel(*plate, "Mark", BadgeSize - 3, skin::Paper, Align::middleCenter);
        label.Wrap = false;
        label.GetNode().Stretch();
    }
    plate->Find("Mark")->Get<Text>()->Value = RarityMark(rarity);
}

}  // namespace hd::contrast
