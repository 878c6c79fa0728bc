#pragma once
// Holds a subtree's taps back without changing its looks: while held, the buttons below
// take no click (pointer, Space/Enter or a scripted Click), and show as they are. A screen
// holds it while it opens, animates, closes or waits for a modal, so a tap then does
// nothing (a second pick during a slide-out, a step during a fade).
#include "engine/node/Component.h"

namespace hd {

class InputGuard : public Component {
public:
    bool Held = false;
};

// Whether no guard on the node or above it is held.
bool GuardsOpen(const Node& node);

}  // namespace hd
