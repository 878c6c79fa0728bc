#pragma once
// The screen as the layout sees it: its size in pixels, the display density (pixels per
// layout unit, 1.0 on a baseline phone) and the safe area, the part that no notch,
// rounded corner or system bar covers.
#include <functional>
#include <optional>

namespace hd {

// A rectangle in pixels measured from the bottom-left corner, as phones report it.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Widths of the covered edges in pixels.
struct PixelInsets {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const PixelInsets&, const PixelInsets&) = default;
};

struct PixelSize {
    int Width = 0;
    int Height = 0;
};

class Display {
public:
    virtual ~Display() = default;
    virtual PixelSize ScreenSize() const = 0;
    virtual float Density() const = 0;
    virtual PixelRect SafeArea() const = 0;
};

// The desktop: the window is the screen. The density is the --scale value when given,
// else the window's display DPI / 160, else 1; the safe area is the whole window less the
// --safe-area insets, to try notched layouts on a desktop.
class DesktopDisplay : public Display {
public:
    struct Source {
        std::function<PixelSize()> Size;            // the window's size in pixels
        std::function<std::optional<float>()> Dpi;  // the display's DPI, if known
    };

    DesktopDisplay(Source source, std::optional<float> scale = {}, PixelInsets insets = {});
    PixelSize ScreenSize() const override { return source.Size(); }
    float Density() const override;
    PixelRect SafeArea() const override;

private:
    Source source;
    std::optional<float> scale;
    PixelInsets insets;
};

}  // namespace hd
