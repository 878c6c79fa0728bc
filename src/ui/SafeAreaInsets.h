#pragma once
// How far the safe area (the part of the screen no notch, rounded corner or system bar
// covers) lies inside each edge of the screen, in whole layout units.
#include "engine/platform/Display.h"

namespace hd {

struct SafeAreaInsets {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;

    // From the screen's size and safe rectangle in pixels (measured from the bottom-left
    // corner) at scale pixels per unit; each inset is rounded down after the division.
    static SafeAreaInsets From(PixelSize screen, PixelRect safe, float scale);
};

}  // namespace hd
