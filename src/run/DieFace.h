#pragma once
// A die's face as every screen of the run draws it: face value v is frame v - 1 of the
// sheet "Sheet/dice" (values 1 to 12).
#include <cstdint>

#include "engine/widget/Image.h"

namespace hd {

inline constexpr const char* DiceSheet = "Sheet/dice";

inline int DieFrame(int32_t value) {
    return static_cast<int>(value) - 1;
}

inline Image& ShowDieFace(Image& image, int32_t value) {
    return image.LoadFrame(DiceSheet, DieFrame(value));
}

}  // namespace hd
