#pragma once
// Overrides the sizes a node asks of its parent's layout group; a negative value leaves
// that size to the node's other components. IgnoreLayout takes the node out of the group.
#include <algorithm>

#include "engine/node/Component.h"

namespace hd {

class LayoutElement : public Component {
public:
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;
    bool IgnoreLayout = false;

    bool OverridesMeasure() const override { return true; }
    bool Measure(LayoutSizes& sizes) override {
        auto set = [](float& into, float value) {
            if (value >= 0)
                into = value;
        };
        set(sizes.Width.Min, MinWidth);
        set(sizes.Height.Min, MinHeight);
        set(sizes.Width.Preferred, PreferredWidth);
        set(sizes.Height.Preferred, PreferredHeight);
        set(sizes.Width.Flexible, FlexibleWidth);
        set(sizes.Height.Flexible, FlexibleHeight);
        // A preferred size below the minimum is read as the minimum.
        sizes.Width.Preferred = std::max(sizes.Width.Preferred, sizes.Width.Min);
        sizes.Height.Preferred = std::max(sizes.Height.Preferred, sizes.Height.Min);
        return true;
    }
};

}  // namespace hd
