#pragma once
// Sizes its own node to what its contents ask for (a scroll view's content growing with
// its list, a label hugging its text), on either axis.
#include "engine/node/LayoutPass.h"

namespace hd {

class ContentFit : public Component {
public:
    enum class Mode { unconstrained, minSize, preferredSize };
    Mode Horizontal = Mode::unconstrained;
    Mode Vertical = Mode::preferredSize;

    void Fit(Vec2 parentSize) override {
        Node& n = GetNode();
        const LayoutSizes& m = LayoutPass::Measured(n);
        auto want = [](Mode mode, const LayoutAxis& a) {
            return mode == Mode::minSize ? a.Min : a.Preferred;
        };
        if (Horizontal != Mode::unconstrained) {
            n.SizeDelta.x =
                want(Horizontal, m.Width) - (n.AnchorMax.x - n.AnchorMin.x) * parentSize.x;
        }
        if (Vertical != Mode::unconstrained) {
            n.SizeDelta.y =
                want(Vertical, m.Height) - (n.AnchorMax.y - n.AnchorMin.y) * parentSize.y;
        }
    }
};

}  // namespace hd
