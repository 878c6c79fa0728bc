#pragma once
// Where content sits inside a larger box: nine places, as texts and layout groups use
// them. Fractions are measured from the left and from the top.

namespace hd {

enum class Align {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight,
};

// 0 at the left, 0.5 in the middle, 1 at the right.
inline float AlignX(Align a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
// 0 at the top, 0.5 in the middle, 1 at the bottom.
inline float AlignY(Align a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace hd
