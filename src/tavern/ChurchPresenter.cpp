#include "tavern/ChurchPresenter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/anim/Tweener.h"
#include "engine/node/NodeTweens.h"
#include "engine/node/Stage.h"
#include "engine/widget/ScrollView.h"
#include "run/church/PlayerPresenter.h"

namespace hd {

Node& ChurchPresenter::content() const {
    if (!Church || !Church->Content) {
        throw std::logic_error("ChurchPresenter on \"" + GetNode().Path() +
                               "\" needs its scroll view and content");
    }
    return *Church->Content;
}

float ChurchPresenter::FarEnd() const {
    Node& strip = content();
    // Sizes of the last layout; a view built this frame has none yet, so lay it out.
    if (strip.Size().y <= 0) {
        if (Stage* stage = GetNode().GetStage()) {
            stage->Layout(app().LayoutSize());
        }
    }
    return std::max(0.0f, strip.Size().y - Church->GetNode().Size().y);
}

void ChurchPresenter::SetPosition(bool isFloorHead) {
    content().AnchoredPosition = {0, isFloorHead ? 0 : FarEnd()};
}

std::shared_ptr<Sequence> ChurchPresenter::Slide() {
    Node* strip = &content();
    Node* layer = PlayerPstr ? PlayerPstr->PlayersLayer : nullptr;
    if (!layer) {
        throw std::logic_error("ChurchPresenter on \"" + GetNode().Path() +
                               "\" slides without its PlayerPstr");
    }
    layer->SetActive(false);
    auto sequence = tweens().NewSequence();
    sequence->AppendInterval(SlideDelay);
    // The far end is measured when the scroll starts: the view may still be hidden now.
    sequence->AppendCallback(
        [this, strip] { MoveYTo(*strip, FarEnd(), SlideSeconds)->SetEase(Ease::inOutQuart); });
    sequence->AppendInterval(PlayersDelay);
    sequence->AppendCallback([layer] { layer->SetActive(true); });
    sequence->Append(PlayerPstr->SlideIn());
    return sequence;
}

}  // namespace hd
