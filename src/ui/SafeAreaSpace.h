#pragma once
// A spacer that grows by one safe-area inset: an element's preferred width or height
// becomes a fixed difference plus the inset of the chosen side, whenever it changes size
// (a bar's background reaching under the status bar, a footer above the home indicator).
#include "engine/node/Component.h"
#include "ui/SafeAreaInsets.h"

namespace hd {

class SafeAreaSpace : public Component {
public:
    enum class WidthType { none = 0, left = 1, right = 2 };
    enum class HeightType { none = 0, top = 1, bottom = 2 };

    WidthType WidthSpace = WidthType::none;
    float WidthDiff = 0;
    HeightType HeightSpace = HeightType::none;
    float HeightDiff = 0;

    void OnSizeChanged() override;
    // Sets the preferred sizes of the node's layout element (nothing without one).
    void Apply(const SafeAreaInsets& insets);
};

}  // namespace hd
