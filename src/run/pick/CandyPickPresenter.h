#pragma once
// The candy pick after a spec's rank-up: the offered candies slide in from the right, one
// of them must be taken, and the choice reaches the opener once the panel has gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/Enums.h"
#include "run/pick/SlidePanel.h"

namespace hd {

class Image;
class Text;

class CandyPickPresenter : public SlidePanel {
public:
    using Callback = std::function<void(int32_t candyID)>;
    using SlidePanel::SlidePanel;

    Image* Icon = nullptr;
    Text* Title = nullptr;
    Text* Desc = nullptr;

    // Shows the candies offered for spec, in order; returns the slide-in to play.
    std::shared_ptr<ValueTween<float>> SlideIn(SpecType spec, const std::vector<int32_t>& offers,
                                               Callback callback);
};

// Builds the candy pick's template over parent.
CandyPickPresenter& BuildCandyPick(Node& parent, const StoryModalSetup& setup);

}  // namespace hd
