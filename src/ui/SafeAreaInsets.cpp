/*
 * Turns the pixel margins around the safe rectangle into whole layout units.
 */
#include "ui/SafeAreaInsets.h"

#include <cmath>

namespace hd {

SafeAreaInsets SafeAreaInsets::From(PixelSize screen, PixelRect safe, float scale) {
    auto units = [scale](int pixels) {
        // At scale 3, a margin of 100 pixels gives 33.3 and so 33 units.
        return static_cast<int>(std::floor(static_cast<double>(pixels) / scale));
    };
    SafeAreaInsets insets;
    insets.Left = units(safe.X);
    insets.Right = units(screen.Width - safe.Width - safe.X);
    insets.Top = units(screen.Height - safe.Height - safe.Y);
    insets.Bottom = units(safe.Y);
    return insets;
}

}  // namespace hd
