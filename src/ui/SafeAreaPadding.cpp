/*
 * Overwrites the chosen paddings of the node's layout group with the current safe-area insets on
 * each size change.
 */
#include "ui/SafeAreaPadding.h"

#include "engine/node/Node.h"
#include "engine/widget/LayoutGroup.h"
#include "ui/BasePresenter.h"

namespace hd {

void SafeAreaPadding::OnSizeChanged() {
    Apply(BasePresenter::SafeArea());
}

void SafeAreaPadding::Apply(const SafeAreaInsets& insets) {
    auto* group = GetNode().Get<LayoutGroup>();
    if (!group) {
        return;
    }
    // The inset replaces the padding instead of adding to it, so repeated calls give the same
    // result.
    if (Left)
        group->Padding.Left = static_cast<float>(insets.Left);
    if (Right)
        group->Padding.Right = static_cast<float>(insets.Right);
    if (Top)
        group->Padding.Top = static_cast<float>(insets.Top);
    if (Bottom)
        group->Padding.Bottom = static_cast<float>(insets.Bottom);
}

}  // namespace hd
