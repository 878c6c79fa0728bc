/*
 * Stores a picture as one row-by-row pixel vector and draws on it with integer arithmetic. Shapes,
 * lines and blits work out which pixels they cover and hand each one to Blend, which applies the
 * clip rectangle and opacity before writing through Set. Map, Outline and the methods that return
 * a new canvas write through Set directly, so they replace pixels and disregard the clip. Get and
 * Set check bounds themselves, which lets the loops run past the picture's edges.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace hd::art {

// Both factors are widened before multiplying, so the pixel count is not computed in int.
Canvas::Canvas(int width, int height, Color fill)
    : width(width), height(height), pixels(std::size_t(width) * std::size_t(height), fill) {}

// Outline and Crop rely on the clear result when they ask for coordinates beyond the edge.
Color Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return pal::Clear;
    return pixels[std::size_t(y) * width + x];
}

void Canvas::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    pixels[std::size_t(y) * width + x] = c;
}

void Canvas::Blend(int x, int y, Color c) {
    if (x < clip.X || y < clip.Y || x >= clip.X + clip.W || y >= clip.Y + clip.H)
        return;
    // Opaque and fully clear colours are settled here, so the mixing below has an opacity from 1
    // to 254.
    if (c.A == 255 || c.A == 0) {
        if (c.A == 255)
            Set(x, y, c);
        return;
    }
    Color d = Get(x, y);
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    // Porter-Duff "over" in integers.
    int sa = c.A, da = d.A * (255 - sa) / 255;
    // oa is at least sa, so mix never divides by zero. White at opacity 128 over opaque black
    // gives da = 127, oa = 255 and a channel of (255 * 128 + 127) / 255 = 128; adding oa / 2
    // rounds to nearest.
    int oa = sa + da;
    auto mix = [&](int s, int t) { return std::uint8_t((s * sa + t * da + oa / 2) / oa); };
    Set(x, y, {mix(c.R, d.R), mix(c.G, d.G), mix(c.B, d.B), std::uint8_t(oa)});
}

void Canvas::Fill(Color c) {
    std::fill(pixels.begin(), pixels.end(), c);
}

void Canvas::Rect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Blend(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, Color c) {
    if (w <= 0 || h <= 0)
        return;
    // The sides leave out the top and bottom rows, and a one-pixel height or width skips the
    // second edge, so a translucent colour is blended once per pixel. With h = 1 the side height
    // is -1 and Rect paints nothing.
    Rect(x, y, w, 1, c);
    if (h > 1)
        Rect(x, y + h - 1, w, 1, c);
    Rect(x, y + 1, 1, h - 2, c);
    if (w > 1)
        Rect(x + w - 1, y + 1, 1, h - 2, c);
}

namespace {
// Is the pixel centre (i + ½, j + ½) inside the ellipse of box (x, y, w, h)?
bool inEllipse(int i, int j, int x, int y, int w, int h) {
    // Distances from the box centre are doubled to stay whole, which makes the doubled half-axes w
    // and h. In a 4 by 4 box, pixel (0, 0) has dx = dy = -3 and 288 > 256, so it is outside; pixel
    // (1, 0) gives 160 and is inside.
    long long dx = 2LL * (i - x) + 1 - w, dy = 2LL * (j - y) + 1 - h;
    long long ww = 1LL * w * w, hh = 1LL * h * h;
    return dx * dx * hh + dy * dy * ww <= ww * hh;
}
}  // namespace

void Canvas::Ellipse(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (inEllipse(i, j, x, y, w, h))
                Blend(i, j, c);
}

void Canvas::Ring(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (!inEllipse(i, j, x, y, w, h))
                continue;
            // An inside pixel belongs to the ring when one of its four direct neighbours lies
            // outside the ellipse.
            bool edge = !inEllipse(i - 1, j, x, y, w, h) || !inEllipse(i + 1, j, x, y, w, h) ||
                        !inEllipse(i, j - 1, x, y, w, h) || !inEllipse(i, j + 1, x, y, w, h);
            if (edge)
                Blend(i, j, c);
        }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Color c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term, with dy kept negative. Both tests below use the same e2, so one pass
    // can step diagonally. From (0, 0) to (3, 1) it paints (0, 0), (1, 0), (2, 1) and (3, 1), both
    // ends included.
    int err = dx + dy;
    for (;;) {
        Blend(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::Polygon(const std::vector<Point>& pts, Color c) {
    if (pts.size() < 3)
        return;
    int minY = pts[0].Y, maxY = pts[0].Y;
    for (auto& p : pts) {
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    // Vertices sit on pixel corners, so the last row of pixels is maxY - 1.
    for (int j = minY; j < maxY; ++j) {
        // Scan line through the pixel centres, in doubled units to stay integral.
        long long sy2 = 2LL * j + 1;
        // Each crossing as (first pixel whose centre is at or right of it, last pixel
        // whose centre is at or left of it): spans include centres on either edge, so a
        // mirrored polygon gives mirrored pixels.
        std::vector<std::pair<long long, long long>> xs;
        for (std::size_t k = 0; k < pts.size(); ++k) {
            Point a = pts[k], b = pts[(k + 1) % pts.size()];
            long long ay = 2LL * a.Y, by = 2LL * b.Y;
            // sy2 is odd and the doubled vertex heights are even, so a scan line never hits a
            // vertex. Horizontal edges are skipped here, which also keeps den from being zero.
            if ((ay <= sy2) == (by <= sy2))
                continue;
            // Crossing, doubled: num / den; the pixel centre, doubled, is 2i + 1.
            long long num = 2LL * a.X * (by - ay) + (sy2 - ay) * (2LL * b.X - 2LL * a.X);
            long long den = by - ay;
            if (den < 0) {
                num = -num;
                den = -den;
            }
            // Solves 2i + 1 = num / den for i. A vertical edge at X = 2 from Y = 0 to 4 has num =
            // 32 and den = 8, so t / d = 24 / 16: a span starting there begins at pixel 2, one
            // ending there stops at pixel 1.
            long long t = num - den, d = 2 * den;
            // C++ division truncates toward zero, so negative values need their own branch to
            // round down; negating the argument and the result turns it into rounding up.
            auto floorDiv = [](long long p, long long q) {
                return p >= 0 ? p / q : -((-p + q - 1) / q);
            };
            xs.push_back({-floorDiv(-t, d), floorDiv(t, d)});  // (2i+1)·den ≥ num, ≤ num
        }
        // A closed outline crosses a scan line an even number of times, so the sorted crossings
        // pair up as entry and exit.
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
            for (long long i = xs[k].first; i <= xs[k + 1].second; ++i)
                Blend(int(i), j, c);
    }
}

void Canvas::RoundRect(int x, int y, int w, int h, int r, Color c) {
    if (r <= 0)
        return Rect(x, y, w, h, c);
    // Small corners are cut as stairs: with r = 2 the outermost column is inset by 2 pixels at top
    // and bottom, the next by 1.
    if (r <= 2) {
        Rect(x + r, y, w - 2 * r, h, c);
        for (int k = 0; k < r; ++k) {
            Rect(x + k, y + r - k, 1, h - 2 * (r - k), c);
            Rect(x + w - 1 - k, y + r - k, 1, h - 2 * (r - k), c);
        }
        return;
    }
    // Three bars cover all but the four r by r corner squares. The pieces stay disjoint, and
    // translucent colours even, as long as w and h are at least 2 * r.
    Rect(x + r, y, w - 2 * r, h, c);
    Rect(x, y + r, r, h - 2 * r, c);
    Rect(x + w - r, y + r, r, h - 2 * r, c);
    for (int j = 0; j < r; ++j)
        for (int i = 0; i < r; ++i) {
            // Tests the top-left quarter of a circle of diameter 2 * r and mirrors each hit into
            // the other corners.
            if (!inEllipse(i, j, 0, 0, 2 * r, 2 * r))
                continue;
            Blend(x + i, y + j, c);
            Blend(x + w - 1 - i, y + j, c);
            Blend(x + i, y + h - 1 - j, c);
            Blend(x + w - 1 - i, y + h - 1 - j, c);
        }
}

void Canvas::Map(int x, int y, const std::vector<std::string>& rows) {
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i) {
            Color c = FromLetter(rows[j][i]);
            if (c.A)
                Set(x + int(i), y + int(j), c);
        }
}

void Canvas::Outline(Color c) {
    // Neighbours are read from the untouched copy; otherwise freshly drawn outline pixels would
    // count as neighbours and the outline would spread right and down.
    Canvas copy = *this;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            if (copy.Get(i, j).A)
                continue;
            if (copy.Get(i - 1, j).A > 128 || copy.Get(i + 1, j).A > 128 ||
                copy.Get(i, j - 1).A > 128 || copy.Get(i, j + 1).A > 128)
                Set(i, j, c);
        }
}

void Canvas::Recolor(Color from, Color to) {
    for (auto& p : pixels)
        if (p == from)
            p = to;
}

void Canvas::Blit(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i)
            Blend(x + i, y + j, src.Get(i, j));
}

// Integer division repeats source pixels: at scale 3, columns 0 to 2 read source column 0. Pixels
// go through Blend, so clear ones leave the target as it was.
void Canvas::BlitScaled(const Canvas& src, int x, int y, int scale) {
    for (int j = 0; j < src.height * scale; ++j)
        for (int i = 0; i < src.width * scale; ++i)
            Blend(x + i, y + j, src.Get(i / scale, j / scale));
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.Set(i, j, Get(x + i, y + j));
    return out;
}

Canvas Canvas::FlippedX() const {
    Canvas out(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            out.Set(width - 1 - i, j, Get(i, j));
    return out;
}

Canvas Canvas::Scaled(int scale) const {
    Canvas out(width * scale, height * scale);
    for (int j = 0; j < out.height; ++j)
        for (int i = 0; i < out.width; ++i)
            out.Set(i, j, Get(i / scale, j / scale));
    return out;
}

}  // namespace hd::art
