/*
 * Works out density and safe area on demand, so the safe area follows a resized window.
 */
#include "engine/platform/Display.h"

#include <algorithm>

namespace hd {

DesktopDisplay::DesktopDisplay(Source source, std::optional<float> scale, PixelInsets insets)
    : source(std::move(source)), scale(scale), insets(insets) {}

float DesktopDisplay::Density() const {
    if (scale && *scale > 0) {
        return *scale;
    }
    std::optional<float> dpi = source.Dpi ? source.Dpi() : std::nullopt;
    if (dpi && *dpi > 0) {
        return *dpi / 160.0f;  // 160 DPI is the baseline density
    }
    return 1;
}

PixelRect DesktopDisplay::SafeArea() const {
    PixelSize size = source.Size();
    // The opposite edge gets only what is left: in a window 100 wide, insets of 80 and 50 become
    // 80 and 20, and the width 0 instead of negative.
    int left = std::clamp(insets.Left, 0, size.Width);
    int right = std::clamp(insets.Right, 0, size.Width - left);
    int bottom = std::clamp(insets.Bottom, 0, size.Height);
    int top = std::clamp(insets.Top, 0, size.Height - bottom);
    return {left, bottom, size.Width - left - right, size.Height - top - bottom};
}

}  // namespace hd
