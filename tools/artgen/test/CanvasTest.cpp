// The rasteriser's edges: shapes cover exactly their box and mirror cleanly, so icons
// drawn from mirrored points stay symmetric and sheets never bleed between frames.
#include <gtest/gtest.h>

#include "Canvas.h"

namespace hd::art {
namespace {

int count(const Canvas& c) {
    int n = 0;
    for (auto& p : c.Pixels())
        n += p.A > 0;
    return n;
}

bool onlyInside(const Canvas& c, int x, int y, int w, int h) {
    for (int j = 0; j < c.Height(); ++j)
        for (int i = 0; i < c.Width(); ++i)
            if (c.Get(i, j).A && (i < x || j < y || i >= x + w || j >= y + h))
                return false;
    return true;
}

TEST(Canvas, PolygonFillsExactlyItsArea) {
    Canvas rect(10, 10);
    rect.Polygon({{2, 3}, {7, 3}, {7, 9}, {2, 9}}, pal::Red);
    EXPECT_EQ(count(rect), 5 * 6);
    EXPECT_TRUE(onlyInside(rect, 2, 3, 5, 6));

    // A triangle symmetric about x = 8 comes out symmetric, whatever the winding.
    for (bool reversed : {false, true}) {
        Canvas tri(16, 16);
        std::vector<Point> pts = {{8, 1}, {15, 14}, {1, 14}};
        if (reversed)
            std::swap(pts[1], pts[2]);
        tri.Polygon(pts, pal::Red);
        EXPECT_EQ(tri, tri.FlippedX()) << reversed;
        EXPECT_GT(count(tri), 60);
    }
}

TEST(Canvas, EllipseStaysInItsBoxAndIsSymmetric) {
    for (auto [w, h] : {std::pair{5, 5}, std::pair{8, 3}, std::pair{1, 1}}) {
        Canvas c(12, 12);
        c.Ellipse(0, 0, w, h, pal::Blue);
        EXPECT_TRUE(onlyInside(c, 0, 0, w, h)) << w << "x" << h;
        EXPECT_EQ(c.Crop(0, 0, w, h), c.Crop(0, 0, w, h).FlippedX()) << w << "x" << h;
        EXPECT_GT(count(c), 0);
    }
}

TEST(Canvas, OutlineRingsOnlyTheOutside) {
    Canvas c(5, 5);
    c.Rect(1, 1, 3, 3, pal::Red);
    c.Outline(pal::Ink);
    EXPECT_EQ(c.Get(2, 2), pal::Red);
    EXPECT_EQ(c.Get(2, 0), pal::Ink);
    EXPECT_EQ(c.Get(0, 0), pal::Clear);  // corners: four neighbours only
}

}  // namespace
}  // namespace hd::art
