/*
 * Builds and fills the view of one relic that sits inside an offer button. Create lays out the
 * nodes and loads the rarity badges once; Bind looks up the relic's rarity, picks its badge and
 * writes the words. Bind relies on the badges and widget pointers that Create sets.
 */
#include "run/pick/RelicPresenter.h"

#include <stdexcept>

#include "engine/app/App.h"
#include "engine/node/Node.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "model/RelicRareMaster.h"
#include "story/TextManager.h"
#include "ui/ContrastMarks.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kIcon = 48;
constexpr float kBadge = 16;
constexpr float kTextLeft = kIcon + 20;
}  // namespace

RelicPresenter& RelicPresenter::Create(Node& parent) {
    Node& root = parent.Add("Relic");
    root.Stretch();
    auto& view = root.AddComponent<RelicPresenter>();

    Node& icon = root.Add("Icon");
    icon.SetAnchors({0, 1}, {0, 1});
    icon.Pivot = {0, 1};
    icon.AnchoredPosition = {10, -8};
    icon.SizeDelta = {kIcon, kIcon};
    view.Icon = &icon.AddComponent<Image>();
    // The pictures let taps through, so that the button holding the view gets them.
    view.Icon->CatchClicks = false;

    Node& rare = root.Add("Rare");
    rare.SetAnchors({0, 1}, {0, 1});
    rare.Pivot = {0, 1};
    // The icon ends 56 below the top, so the badge starts 2 under it and reaches from 58 to 74.
    rare.AnchoredPosition = {10, -10 - kIcon};
    rare.SizeDelta = {kIcon, kBadge};
    view.Rare = &rare.AddComponent<Image>();
    view.Rare->CatchClicks = false;

    view.Name = &skin::AddLabel(root, "Name", skin::ButtonSize, skin::Ink, Align::middleLeft);
    view.Name->Wrap = false;
    view.Name->GetNode().SetAnchors({0, 1}, {1, 1});
    view.Name->GetNode().Pivot = {0, 1};
    view.Name->GetNode().AnchoredPosition = {kTextLeft, -8};
    view.Name->GetNode().SizeDelta = {-kTextLeft - 8, 22};

    view.Desc = &skin::AddLabel(root, "Desc", 12, skin::SoftInk, Align::upperLeft);
    // Clear of the button's frame below, however large the letters have grown.
    view.Desc->GetNode().Stretch({kTextLeft, 8, 30, 11});

    view.RareSprite = App::Current().Res().LoadSheet("Sheet/rare")->Frames;
    return view;
}

void RelicPresenter::Bind(int32_t relicID, const TextManager& text, const RelicRareMaster& rarity) {
    Icon->LoadFrame("Sheet/relic", relicID);
    // The table is indexed by relic id. A negative id turns into a huge index, so at() throws for
    // it just as for one past the end.
    const int32_t rare = rarity.Table.at(static_cast<size_t>(relicID));
    // The test for less than 1 comes first, so the cast never sees a negative rarity.
    if (rare < 1 || static_cast<size_t>(rare) > RareSprite.size()) {
        throw std::out_of_range("relic " + std::to_string(relicID) + " has rarity " +
                                std::to_string(rare) + ", which has no badge in Sheet/rare");
    }
    // Rarities count from 1 and frames from 0: rarity 3 shows frame 2.
    Rare->Picture = RareSprite[static_cast<size_t>(rare - 1)];
    contrast::MarkRarity(Rare->GetNode(), rare);
    const ItemTextMaster item = text.Relic(relicID);
    Name->Value = item.Name;
    Desc->Value = item.Desc;
}

}  // namespace hd
