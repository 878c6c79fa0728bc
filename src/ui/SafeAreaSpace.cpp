/*
 * Recomputes a layout element's preferred size from a fixed difference and one inset per axis on
 * each size change.
 */
#include "ui/SafeAreaSpace.h"

#include "engine/node/Node.h"
#include "engine/widget/LayoutElement.h"
#include "ui/BasePresenter.h"

namespace hd {

void SafeAreaSpace::OnSizeChanged() {
    Apply(BasePresenter::SafeArea());
}

void SafeAreaSpace::Apply(const SafeAreaInsets& insets) {
    auto* element = GetNode().Get<LayoutElement>();
    if (!element) {
        return;
    }
    // Built from WidthDiff, not from the current width, so repeated calls do not add up: 56 with
    // an inset of 24 stays 80.
    if (WidthSpace == WidthType::right) {
        element->PreferredWidth = WidthDiff + static_cast<float>(insets.Right);
    } else if (WidthSpace == WidthType::left) {
        element->PreferredWidth = WidthDiff + static_cast<float>(insets.Left);
    }
    if (HeightSpace == HeightType::bottom) {
        element->PreferredHeight = HeightDiff + static_cast<float>(insets.Bottom);
    } else if (HeightSpace == HeightType::top) {
        element->PreferredHeight = HeightDiff + static_cast<float>(insets.Top);
    }
}

}  // namespace hd
