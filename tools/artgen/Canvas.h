#pragma once
// An RGBA picture with the few drawing operations the pictures need: rectangles,
// ellipses and polygons sampled at pixel centres with integer arithmetic only, so the
// same source always gives the same pixels, plus pixel maps, outlines and blits.
#include <string>
#include <vector>

#include "Color.h"

namespace hd::art {

struct Point {
    int X = 0, Y = 0;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Color fill = pal::Clear);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<Color>& Pixels() const { return pixels; }
    bool operator==(const Canvas& o) const {
        return width == o.width && height == o.height && pixels == o.pixels;
    }

    // Reading outside the picture gives a clear pixel; drawing outside is ignored.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    // Paints c over the pixel, honouring c's opacity.
    void Blend(int x, int y, Color c);

    // Drawing is limited to this rectangle until ResetClip (Fill and Set ignore it).
    void Clip(int x, int y, int w, int h) { clip = {x, y, w, h}; }
    void ResetClip() { clip = {0, 0, 1 << 20, 1 << 20}; }

    void Fill(Color c);
    void Rect(int x, int y, int w, int h, Color c);
    void Frame(int x, int y, int w, int h, Color c);
    // The ellipse inscribed in the box (x, y, w, h).
    void Ellipse(int x, int y, int w, int h, Color c);
    void Ring(int x, int y, int w, int h, Color c);
    void Line(int x0, int y0, int x1, int y1, Color c);
    // Filled polygon, even-odd rule, vertices at pixel corners.
    void Polygon(const std::vector<Point>& points, Color c);
    // Rounded box with corner radius r (cut corners for r ≤ 2).
    void RoundRect(int x, int y, int w, int h, int r, Color c);

    // Rows of palette letters drawn with their top-left at (x, y).
    void Map(int x, int y, const std::vector<std::string>& rows);
    // Every clear pixel that touches an opaque one (four neighbours) gets c.
    void Outline(Color c);
    // Replaces one colour by another.
    void Recolor(Color from, Color to);

    void Blit(const Canvas& src, int x, int y);
    // Copies src scaled by a whole number, nearest neighbour.
    void BlitScaled(const Canvas& src, int x, int y, int scale);
    Canvas Crop(int x, int y, int w, int h) const;
    Canvas FlippedX() const;
    Canvas Scaled(int scale) const;

private:
    int width = 0, height = 0;
    std::vector<Color> pixels;
    struct {
        int X, Y, W, H;
    } clip = {0, 0, 1 << 20, 1 << 20};
};

}  // namespace hd::art
