/*
 * Fills a sliding panel with one button per offered candy and reports the one taken.
 * BuildCandyPick lays out the icon, title, description and offer area; SlideIn needs them all,
 * fills them for the given spec and returns the tween to the caller. A tap goes through the
 * panel's close, which gets the opener's callback to run afterwards.
 */
#include "run/pick/CandyPickPresenter.h"
#include "story/TextFormat.h"

#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "run/pick/CandyPresenter.h"
#include "run/pick/PickTemplate.h"
#include "story/MainTextMaster.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kCandyButton = 116;
constexpr float kHeader = 48;
}  // namespace

std::shared_ptr<ValueTween<float>> CandyPickPresenter::SlideIn(SpecType spec,
                                                               const std::vector<int32_t>& offers,
                                                               Callback callback) {
    auto slide = slideIn();
    Icon->Load("Card/" + std::string(Name(spec)));
    Title->Value = Format(setup.Text.CandyPickTitle, {setup.Text.Spec[spec].Name});
    Desc->Value = setup.Text.CandyPickDesc;
    for (int32_t id : offers) {
        Button& button =
            addOffer([this, id, callback] { close([callback, id] { callback(id); }); });
        CandyPresenter::Create(button.GetNode())
            .Bind(id, setup.Items, setup.Level.Candy.Table.at(static_cast<size_t>(id)).Rolls());
    }
    return slide;
}

CandyPickPresenter& BuildCandyPick(Node& parent, const StoryModalSetup& setup) {
    auto& pick = pick::AddScreen<CandyPickPresenter>(parent, "CandyPick", setup);
    Node& box = pick::AddPanel(pick.GetNode(), pick);

    Node& header = box.Add("Header");
    header.AddComponent<LayoutElement>().PreferredHeight = kHeader;
    Node& icon = header.Add("Icon");
    icon.SetAnchors({0, 0.5f}, {0, 0.5f});
    icon.Pivot = {0, 0.5f};
    icon.SizeDelta = {kHeader, kHeader};
    pick.Icon = &icon.AddComponent<Image>();
    pick.Icon->PreserveAspect = true;
    // The icon is only a picture, so it leaves clicks alone.
    pick.Icon->CatchClicks = false;
    pick.Title = &skin::AddLabel(header, "Title", skin::TitleSize, skin::Ink, Align::middleLeft);
    pick.Title->Wrap = false;
    // The icon is 48 wide, so a left inset of 60 leaves a gap of 12 before the title.
    pick.Title->GetNode().Stretch({kHeader + 12, 0, 0, 0});

    pick.Desc = &pick::AddDesc(box);
    pick::AddOffers(box, pick, kCandyButton);
    return pick;
}

}  // namespace hd
