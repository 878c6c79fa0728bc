#pragma once
// Keeps a layout group's content inside the safe area: each chosen side's padding becomes
// that side's safe-area inset whenever the element changes size. Sides not chosen keep
// the padding they have.
#include "engine/node/Component.h"
#include "ui/SafeAreaInsets.h"

namespace hd {

class SafeAreaPadding : public Component {
public:
    bool Left = false;
    bool Right = false;
    bool Top = false;
    bool Bottom = false;

    void OnSizeChanged() override;
    // Sets the padding of the node's layout group (nothing without one).
    void Apply(const SafeAreaInsets& insets);
};

}  // namespace hd
