/*
 * Builds one mission row as a small node tree and returns the component that points to its parts.
 * The name takes part in the row's layout, while the badge and the points are left out of it and
 * placed at the left and right edges. Both sounds are prepared with the row, so the score screen
 * only has to play them.
 */
#include "run/result/ResultScoreItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kBadgeWidth = 40;
constexpr float kPointWidth = 56;

std::unique_ptr<AudioSource> sound(const char* path) {
    auto source = std::make_unique<AudioSource>(AudioSystem::Current().Mixer());
    source->SetClip(AudioSystem::Current().Clip(path));
    return source;
}
}  // namespace

// Defined here, where AudioSource is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ResultScoreItem::ResultScoreItem() = default;
ResultScoreItem::~ResultScoreItem() = default;

ResultScoreItem& ResultScoreItem::Create(Node& parent, const std::string& name) {
    Node& row = parent.Add(name);
    auto& item = row.AddComponent<ResultScoreItem>();
    row.AddComponent<Image>(skin::Quiet).CatchClicks = false;
    // The mission's name decides the height, so a long one grows the row under large letters.
    skin::AddWordColumn(row, {12 + kBadgeWidth, kPointWidth + 8, 2, 2}, Height);

    Node& badge = row.Add("New");
    badge.AddComponent<LayoutElement>().IgnoreLayout = true;
    badge.Place({0, 0.5f}, {6, 0}, {kBadgeWidth, 20});
    badge.AddComponent<Image>(skin::Accent).CatchClicks = false;
    // HideBadge looks this component up and uses it unchecked, so the badge must carry it.
    badge.AddComponent<GroupOpacity>(1.0f);
    Text& label = skin::AddLabel(badge, "Label", 11, skin::OnAccent, Align::middleCenter);
    label.GetNode().Stretch();
    label.Value = "NEW";
    label.Wrap = false;
    item.New = &badge;

    item.Name = &skin::AddLabel(row, "Name", 14, skin::Ink, Align::middleLeft);
    item.Point = &skin::AddLabel(row, "Point", skin::BodySize, skin::Accent, Align::middleRight);
    item.Point->GetNode().AddComponent<LayoutElement>().IgnoreLayout = true;
    item.Point->GetNode().Place({1, 0.5f}, {-8, 0}, {kPointWidth, 24});
    item.Point->Wrap = false;

    item.Show = sound("Sound/mission");
    item.Unlock = sound("Sound/unlock");
    return item;
}

void ResultScoreItem::HideBadge() {
    New->Get<GroupOpacity>()->Alpha = 0;
}

}  // namespace hd
