/*
 * Assembles the node tree of a sliding pick screen and hooks its parts into the SlidePanel.
 * AddPanel comes first, since it makes the box that AddDesc and AddOffers then fill from top to
 * bottom in call order. AddOffers makes no button itself: it leaves a ButtonPrefab that
 * SlidePanel::addOffer calls for each offer.
 */
#include "run/pick/PickTemplate.h"

#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "run/pick/SlidePanel.h"
#include "ui/Skin.h"

namespace hd::pick {

namespace {

void column(Node& node, float spacing, Insets padding) {
    auto& layout = node.AddComponent<VerticalLayout>();
    layout.Padding = padding;
    layout.Spacing = spacing;
    layout.ControlChildWidth = true;
    layout.ControlChildHeight = true;
    layout.ForceExpandWidth = true;
}

}  // namespace

void prepareRoot(Node& root) {
    // Taps beside the panel reach nothing below: a pick must be answered.
    root.AddComponent<Image>(Color::Clear());
}

Node& AddPanel(Node& root, SlidePanel& screen) {
    Node& panel = root.Add("Panel");
    panel.Stretch();
    screen.Panel = &panel;
    screen.ContentHeight = &panel.AddComponent<LayoutElement>();
    Node& box = skin::AddBox(panel, "Box", "UI/panel").GetNode();
    // The height starts at 0 and is left to the ContentFit below, which follows the column's rows.
    box.Place({0.5f, 0.5f}, {0, 0}, {BoxWidth, 0});
    column(box, 10, {16, 16, 18, 16});
    box.AddComponent<ContentFit>();
    return box;
}

Text& AddDesc(Node& box) {
    Text& desc = skin::AddLabel(box, "Desc", skin::BodySize, skin::SoftInk, Align::upperLeft);
    desc.LineSpacing = 1.15f;
    return desc;
}

void AddOffers(Node& box, SlidePanel& screen, float buttonHeight) {
    Node& offers = box.Add("Offers");
    column(offers, 8, {});
    screen.Offers = &offers;
    // The lambda refers to the very screen that stores it. The new button is not in Buttons() yet,
    // so the first is named Offer0, and the names restart there once slideIn has cleared the list.
    screen.ButtonPrefab = [&screen, buttonHeight](Node& parent) -> Button& {
        Node& node = parent.Add("Offer" + std::to_string(screen.Buttons().size()));
        node.AddComponent<LayoutElement>().PreferredHeight = buttonHeight;
        Image& face = node.AddComponent<Image>();
        face.Load("UI/button");
        face.Tint = skin::Quiet;
        return node.AddComponent<Button>();
    };
}

}  // namespace hd::pick
