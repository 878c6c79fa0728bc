/*
 * Turns pointer positions into a stored value, and that value into anchors for the fill and
 * handle.
 */
#include "engine/widget/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/node/Node.h"
#include "engine/widget/GroupOpacity.h"

namespace hd {

void Slider::SetValue(float v, bool notify) {
    // std::clamp needs its bounds in order, so a slider whose Min exceeds its Max still works.
    float lo = std::min(Min, Max), hi = std::max(Min, Max);
    v = std::clamp(v, lo, hi);
    if (WholeNumbers)
        v = std::round(v);
    if (v == value)
        return;
    value = v;
    if (notify)
        OnValueChanged.Invoke(value);
}

bool Slider::Usable() const {
    if (!Interactable)
        return false;
    return GroupsInteractable(GetNode());
}

void Slider::PointerAt(Vec2 world) {
    if (!Usable())
        return;
    Rect r = GetNode().WorldRect();
    // A node without width yields Min; with Min 2 and Max 10, a quarter of the way along gives 4.
    float t = r.W <= 0 ? 0 : std::clamp((world.x - r.X) / r.W, 0.0f, 1.0f);
    SetValue(Min + (Max - Min) * t);
}

void Slider::Arrange() {
    // The value starts at 0 even when Min is 5, so the share can fall outside 0..1.
    float t = std::clamp(Normalized(), 0.0f, 1.0f);
    if (FillRect) {
        FillRect->AnchorMin = {0, FillRect->AnchorMin.y};
        FillRect->AnchorMax = {t, FillRect->AnchorMax.y};
    }
    if (HandleRect) {
        HandleRect->AnchorMin = {t, HandleRect->AnchorMin.y};
        HandleRect->AnchorMax = {t, HandleRect->AnchorMax.y};
    }
}

}  // namespace hd
