/*
 * Builds the partner's plate in code: a 220 by 52 box hung from the parent's top centre, with
 * icon, name and score as children. Build returns the component with its three pointers set and
 * leaves the picture and the texts to the caller.
 */
#include "run/BattlePlayerPresenter.h"

#include "engine/node/Node.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/Skin.h"

namespace hd {

BattlePlayerPresenter& BattlePlayerPresenter::Build(Node& parent) {
    Node& root = parent.Add("BattlePlayer");
    root.Place({0.5f, 1}, {0, -8}, {220, 52});
    root.Pivot = {0.5f, 1};
    auto& self = root.AddComponent<BattlePlayerPresenter>();
    Image& plate = skin::AddBox(root, "Plate", "UI/panel");
    plate.GetNode().Stretch();
    Node& icon = root.Add("Icon");
    icon.Place({0, 0.5f}, {8, 0}, {40, 40});
    icon.Pivot = {0, 0.5f};
    self.Icon = &icon.AddComponent<Image>();
    self.Icon->CatchClicks = false;
    self.Name = &skin::AddLabel(root, "Name", skin::BodySize, skin::Ink, Align::middleLeft);
    // The name starts at 56: 8 of margin, the icon's 40 and a gap of 8.
    self.Name->GetNode().Place({0, 0.5f}, {56, 0}, {90, 32});
    self.Name->GetNode().Pivot = {0, 0.5f};
    self.Score = &skin::AddLabel(root, "Score", skin::BodySize, skin::SoftInk, Align::middleRight);
    self.Score->GetNode().Place({1, 0.5f}, {-10, 0}, {80, 32});
    self.Score->GetNode().Pivot = {1, 0.5f};
    return self;
}

}  // namespace hd
