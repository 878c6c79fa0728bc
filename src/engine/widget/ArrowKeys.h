#pragma once
// Lets a screen take the arrow keys itself (a hero walking a hall) instead of the focus:
// while its node stands in the front screen, the arrows (a controller's d-pad and stick)
// go to OnArrow, and Enter goes to OnEnter when no button has the focus. Tab still walks
// the screen's buttons.
#include <functional>

#include "engine/Math.h"
#include "engine/node/Component.h"

namespace hd {

class ArrowKeys : public Component {
public:
    // One step: x is -1 (left) or 1 (right), y is 1 (up) or -1 (down). True when heard.
    std::function<bool(Vec2 step)> OnArrow;
    std::function<bool()> OnEnter;
};

}  // namespace hd
