/*
 * Paints the interface pictures in code and gathers them in one list, each with its path and, for
 * frames that stretch, a border sidecar. Each painter returns a finished canvas built from nested
 * shapes, the largest first, so that every smaller one leaves a rim of the one before. The border
 * sizes in InterfacePictures() depend on the corner shapes drawn here and must change with them.
 */
#include "Interface.h"

#include "SceneKit.h"
#include "Symbols.h"

namespace hd::art {

namespace {

Canvas panel() {
    // Warm paper inside a wooden frame; corners 12 wide so the sides stretch cleanly.
    Canvas c(48, 48);
    c.RoundRect(0, 0, 48, 48, 8, pal::Ink);
    c.RoundRect(1, 1, 46, 46, 7, pal::Brown);
    c.RoundRect(2, 2, 44, 43, 6, pal::Wood);
    c.RoundRect(5, 5, 38, 38, 4, pal::Umber);
    c.RoundRect(6, 6, 36, 36, 3, pal::Cream);
    c.Rect(8, 7, 32, 1, pal::White);
    return c;
}

Canvas button() {
    // Light greys so that a tint gives the button its colour.
    Canvas c(48, 32);
    c.RoundRect(0, 0, 48, 32, 8, pal::Ink);
    c.RoundRect(1, 1, 46, 30, 7, pal::Stone);
    // Four pixels shorter than the stone shape beneath, which stays visible as a darker lower
    // edge.
    c.RoundRect(1, 1, 46, 26, 7, pal::White);
    c.Rect(8, 3, 32, 2, pal::Shine);
    return c;
}

Canvas dialog() {
    Canvas c(64, 64);
    c.RoundRect(0, 0, 64, 64, 10, pal::Ink);
    c.RoundRect(1, 1, 62, 62, 9, pal::White);
    c.RoundRect(5, 5, 54, 54, 6, pal::Straw);
    c.RoundRect(6, 6, 52, 52, 5, pal::White);
    // The studs lie within seven pixels of the edges, inside the 20-pixel borders given to this
    // picture, so stretching leaves them square.
    for (auto [x, y] : {std::pair{3, 3}, std::pair{57, 3}, std::pair{3, 57}, std::pair{57, 57}}) {
        c.Rect(x, y, 4, 4, pal::Gold);
        c.Rect(x + 1, y + 1, 2, 2, pal::Lemon);
    }
    return c;
}

Canvas gauge() {
    Canvas c(64, 12);
    c.RoundRect(0, 0, 64, 12, 5, pal::White);
    c.Rect(4, 2, 56, 2, pal::Shine);
    c.Rect(4, 9, 56, 1, pal::Grey);
    return c;
}

Canvas gaugeTrack() {
    Canvas c(64, 16);
    c.RoundRect(0, 0, 64, 16, 7, pal::Ink);
    c.RoundRect(1, 1, 62, 14, 6, pal::Slate);
    c.Rect(6, 2, 52, 1, pal::Night);
    return c;
}

Canvas scrim() {
    // One even colour, so it can be stretched to any size without borders.
    Canvas c(8, 8, WithAlpha(pal::Night, 160));
    return c;
}

}  // namespace

Canvas AppIcon() {
    Canvas c(64, 64);
    c.RoundRect(0, 0, 64, 64, 14, pal::Ink);
    c.RoundRect(1, 1, 62, 62, 13, pal::Rust);
    c.RoundRect(1, 1, 62, 59, 13, pal::Orange);
    c.Ellipse(8, 6, 48, 48, pal::Peach);
    c.Ellipse(12, 10, 40, 40, pal::Cornsilk);
    DrawSymbol(c, Sym::sparkle, 4, 4, tone::Gold);
    // A tilted die whose one pip is a heart.
    Canvas die(40, 40);
    // The ink hexagon goes first; the three faces leave narrow gaps between them, through which it
    // shows as the die's edges.
    die.Polygon({{20, 1}, {39, 12}, {39, 30}, {20, 39}, {1, 30}, {1, 12}}, pal::Ink);
    die.Polygon({{20, 3}, {37, 13}, {20, 22}, {3, 13}}, pal::White);
    die.Polygon({{3, 14}, {19, 23}, {19, 37}, {3, 29}}, pal::Grey);
    die.Polygon({{21, 23}, {37, 14}, {37, 29}, {21, 37}}, pal::Silver);
    // Two ellipses overlapping by two pixels and a triangle below them form the heart on the top
    // face.
    die.Ellipse(12, 7, 9, 8, pal::Red);
    die.Ellipse(19, 7, 9, 8, pal::Red);
    die.Polygon({{12, 11}, {28, 11}, {20, 19}}, pal::Red);
    die.Rect(15, 9, 2, 2, pal::Blush);
    for (auto [x, y] : {std::pair{8, 20}, std::pair{13, 28}, std::pair{29, 19}, std::pair{33, 27}})
        die.Ellipse(x - 2, y - 2, 4, 4, pal::Ink);
    // The die is drawn in its own 40 × 40 coordinates, so this offset alone moves it; here it
    // covers 12 to 52 across and 14 to 54 down.
    c.Blit(die, 12, 14);
    return c;
}

std::vector<Picture> InterfacePictures() {
    std::vector<Picture> out;
    out.push_back({"UI/panel", panel(), BorderSidecar(48, 48, 12, 12, 12, 12)});
    out.push_back({"UI/button", button(), BorderSidecar(48, 32, 12, 12, 12, 12)});
    out.push_back({"UI/dialog", dialog(), BorderSidecar(64, 64, 20, 20, 20, 20)});
    out.push_back({"UI/scrim", scrim(), {}});
    // Borders of 5 above and below leave two of the twelve rows to stretch; 6 would leave none.
    out.push_back({"UI/gauge", gauge(), BorderSidecar(64, 12, 6, 5, 6, 5)});
    out.push_back({"UI/gauge_track", gaugeTrack(), BorderSidecar(64, 16, 8, 7, 8, 7)});
    out.push_back({"UI/heart", SymbolIcon(Sym::heart, tone::Red), {}});
    out.push_back({"UI/app_icon", AppIcon(), {}});
    out.push_back({"UI/app_icon_256", AppIcon().Scaled(4), {}});
    return out;
}

}  // namespace hd::art
