#pragma once
// A value between Min and Max set by pressing or dragging along the node (left to right).
// It places its fill (anchored from the left edge to the value) and its handle (at the
// value) and raises OnValueChanged when the value changes.
#include "engine/node/Component.h"
#include "engine/Signal.h"

namespace hd {

class Slider : public Component {
public:
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    bool Interactable = true;
    Node* FillRect = nullptr;
    Node* HandleRect = nullptr;
    Signal<float> OnValueChanged;

    float Value() const { return value; }
    // Clamped (and rounded with WholeNumbers); raises the event when it changed and notify.
    void SetValue(float v, bool notify = true);
    float Normalized() const { return Max == Min ? 0 : (value - Min) / (Max - Min); }
    // Interactable here and in every group above.
    bool Usable() const;
    // The input's press and drag, at a point in stage units.
    void PointerAt(Vec2 world);

    void Arrange() override;
    bool CatchesPointer() const override { return true; }

private:
    float value = 0;
};

}  // namespace hd
