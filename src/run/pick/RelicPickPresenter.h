#pragma once
// The chest: the relics it holds slide in from the right, one of them must be taken, and
// the choice reaches the opener once the panel has gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "run/pick/SlidePanel.h"

namespace hd {

class Text;

class RelicPickPresenter : public SlidePanel {
public:
    using Callback = std::function<void(int32_t relicID)>;
    using SlidePanel::SlidePanel;

    Text* Desc = nullptr;

    // Shows the relics, in order (at least one); returns the slide-in to play.
    std::shared_ptr<ValueTween<float>> SlideIn(const std::vector<int32_t>& relics,
                                               Callback callback);
};

RelicPickPresenter& BuildRelicPick(Node& parent, const StoryModalSetup& setup);

}  // namespace hd
