/*
 * Offers relics as a column of buttons, one of which has to be tapped. BuildRelicPick makes the
 * screen, SlideIn fills it with relics, and a tap passes the relic's id through close to the
 * callback.
 */
#include "run/pick/RelicPickPresenter.h"

#include <stdexcept>

#include "engine/widget/Button.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "run/pick/PickTemplate.h"
#include "run/pick/RelicPresenter.h"
#include "story/MainTextMaster.h"

namespace hd {

namespace {
constexpr float kRelicButton = 120;
}

std::shared_ptr<ValueTween<float>> RelicPickPresenter::SlideIn(const std::vector<int32_t>& relics,
                                                               Callback callback) {
    // A chest cannot be declined: without a relic it could never close.
    if (relics.empty())
        throw std::invalid_argument("a chest needs at least one relic to offer");
    // slideIn destroys the buttons in the list, so it has to run before the first addOffer.
    auto slide = slideIn();
    for (int32_t id : relics) {
        // The report holds copies of callback and id but not this, because close runs it after
        // destroying the screen.
        Button& button =
            addOffer([this, id, callback] { close([callback, id] { callback(id); }); });
        RelicPresenter::Create(button.GetNode()).Bind(id, setup.Items, setup.Level.RelicRare);
    }
    return slide;
}

RelicPickPresenter& BuildRelicPick(Node& parent, const StoryModalSetup& setup) {
    auto& pick = pick::AddScreen<RelicPickPresenter>(parent, "RelicPick", setup);
    Node& box = pick::AddPanel(pick.GetNode(), pick);
    pick.Desc = &pick::AddDesc(box);
    pick.Desc->Value = setup.Text.RelicPickDesc;
    pick::AddOffers(box, pick, kRelicButton);
    return pick;
}

}  // namespace hd
