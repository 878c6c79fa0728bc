/*
 * Paints ready-made parts of a scene straight onto the caller's canvas. Shapes go down back to
 * front, so the order of the calls decides what covers what. House builds on Window, which fills
 * its pane through Gradient, while Planks, BookShelf and Scatter draw their variation from Hash.
 * Nothing is remembered between calls, so a different look has to come from different arguments.
 */
#include "SceneKit.h"

#include <algorithm>

namespace hd::art {

// Unsigned arithmetic wraps on overflow, which the mixing relies on. The right shifts carry high
// bits down, because callers take small remainders that depend on the low ones. The order of the
// arguments matters.
unsigned Hash(int a, int b, int c) {
    unsigned h = 2166136261u;
    for (int v : {a, b, c}) {
        h ^= unsigned(v);
        h *= 16777619u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
    }
    return h;
}

void Gradient(Canvas& c, int x, int y0, int w, int y1, Color top, Color bottom) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    int h = y1 - y0;
    for (int y = y0; y < y1; ++y)
        for (int i = x; i < x + w; ++i) {
            // The level counts how many of the 16 thresholds lie below it: with h = 32, row 16
            // gets level 8, so half of each 4 × 4 tile takes the bottom colour. The first row is
            // pure top colour.
            int level = (y - y0) * 16 / std::max(h, 1);  // 0 … 15
            // The pattern is tied to canvas coordinates, not to x and y0, so neighbouring
            // gradients line up.
            c.Set(i, y, bayer[y & 3][i & 3] < level ? bottom : top);
        }
}

void Planks(Canvas& c, int x, int y, int w, int h, int plank, Color base, Color line, Color light) {
    c.Rect(x, y, w, h, base);
    // The last plank may be cut short: h = 50 and plank = 16 start rows at 0, 16, 32 and 48, and
    // the last joint is min(16, 2) = 2 pixels high. A plank height of zero would never end the
    // loop.
    for (int row = 0; row * plank < h; ++row) {
        int py = y + row * plank;
        c.Rect(x, py, w, 1, line);
        c.Rect(x, py + 1, w, 1, light);
        // Joints are 48 to 87 pixels apart and start 0 to 39 pixels in, fixed by the row number
        // alone.
        int step = 48 + int(Hash(row, 7) % 40);
        for (int jx = x + int(Hash(row) % 40); jx < x + w; jx += step)
            c.Rect(jx, py, 1, std::min(plank, y + h - py), line);
    }
}

void Bricks(Canvas& c, int x, int y, int w, int h, int bw, int bh, Color base, Color line) {
    c.Rect(x, y, w, h, base);
    for (int row = 0; row * bh < h; ++row) {
        int py = y + row * bh;
        c.Rect(x, py, w, 1, line);
        // Odd courses shift left by half a brick. With bw = 20 their joints fall at x - 10, which
        // is skipped, then x + 10 and x + 30.
        int off = row % 2 ? bw / 2 : 0;
        for (int jx = x - off; jx < x + w; jx += bw)
            if (jx >= x)
                c.Rect(jx, py, 1, std::min(bh, y + h - py), line);
    }
}

void Window(Canvas& c, int x, int y, int w, int h, Color frame, Color sky, Color skyLow) {
    // The arguments give the pane; the frame adds 3 pixels around it and the sill 5 on each side,
    // so a 14 pixel pane needs 24 in width.
    c.Rect(x - 3, y - 3, w + 6, h + 6, frame);
    Gradient(c, x, y, w, y + h, sky, skyLow);
    c.Rect(x + w / 2 - 1, y, 2, h, frame);
    c.Rect(x, y + h / 2 - 1, w, 2, frame);
    c.Rect(x - 5, y + h + 2, w + 10, 3, frame);
    c.Line(x + 3, y + h / 2 - 4, x + 8, y + 3, pal::Shine);
}

void Tree(Canvas& c, int x, int baseY, int size, Color leaf, Color leafShade, Color trunk) {
    // Size is the trunk's height, and the whole tree is twice as tall. At size 30 the crown covers
    // 60 down to 23 pixels above baseY and so overlaps the trunk by 7.
    int tw = std::max(4, size / 5);
    c.Rect(x - tw / 2, baseY - size, tw, size, trunk);
    c.Ellipse(x - size * 2 / 3, baseY - size * 2, size * 4 / 3, size * 5 / 4, leafShade);
    c.Ellipse(x - size * 2 / 3 + 2, baseY - size * 2, size * 4 / 3 - 4, size * 9 / 8, leaf);
    c.Ellipse(x - size / 3, baseY - size * 2 + 3, size / 2, size / 3, pal::Leaf);
}

void PineTree(Canvas& c, int x, int baseY, int size, Color leaf, Color leafShade) {
    c.Rect(x - 2, baseY - size / 4, 4, size / 4, pal::Umber);
    for (int k = 0; k < 3; ++k) {
        // Each tier starts lower and is wider: at size 40 the tops lie 40, 30 and 20 pixels above
        // baseY with half widths of 8, 12 and 16.
        int top = baseY - size + k * size / 4, half = size / 5 + k * size / 10;
        c.Polygon({{x, top}, {x + half, top + size / 3}, {x - half, top + size / 3}}, leafShade);
        c.Polygon({{x, top}, {x + half - 3, top + size / 3 - 2}, {x - half, top + size / 3 - 2}},
                  leaf);
    }
}

void House(Canvas& c, int x, int baseY, int w, int h, Color wall, Color roof, Color roofShade) {
    // Here h is the wall alone; the roof adds w / 2 above it and 6 pixels on either side.
    c.Rect(x, baseY - h, w, h, wall);
    c.Polygon({{x - 6, baseY - h}, {x + w / 2, baseY - h - w / 2}, {x + w + 6, baseY - h}}, roof);
    c.Rect(x - 6, baseY - h, w + 12, 3, roofShade);
    c.Rect(x + w / 2 - 6, baseY - 22, 12, 22, pal::Umber);
    c.Rect(x + w / 2 + 3, baseY - 12, 2, 2, pal::Gold);
    // The second pane starts at x + w - 22 and ends 8 pixels from the right wall, matching the
    // left margin.
    for (int k = 0; k < 2; ++k)
        Window(c, x + 8 + k * (w - 30), baseY - h + 14, 14, 14, pal::Umber, pal::Lemon, pal::Gold);
}

void BookShelf(Canvas& c, int x, int y, int w, int h, int seed) {
    static const Color spines[] = {pal::Red,    pal::Blue, pal::Green, pal::Gold,
                                   pal::Purple, pal::Teal, pal::Wine,  pal::Cream};
    c.Rect(x, y, w, h, pal::Umber);
    // Only whole 28 pixel rows get books; a height of 90 holds 3 and leaves the rest as plain
    // wood.
    int rows = h / 28;
    for (int r = 0; r < rows; ++r) {
        int sy = y + 4 + r * 28;
        c.Rect(x + 3, sy, w - 6, 22, pal::Night);
        for (int bx = x + 4, k = 0; bx < x + w - 8; ++k) {
            // One hash serves three choices; the different divisors keep width (4 to 7), height
            // (14 to 21) and colour from changing in step.
            unsigned hsh = Hash(seed, r, k);
            int bw = 4 + int(hsh % 4), bh = 14 + int(hsh / 7 % 8);
            Color col = spines[hsh / 61 % 8];
            c.Rect(bx, sy + 22 - bh, bw, bh, col);
            c.Rect(bx, sy + 22 - bh + 3, bw, 1, pal::Gold);
            bx += bw + 1;
        }
        c.Rect(x, sy + 22, w, 3, pal::Brown);
    }
}

void PaperLantern(Canvas& c, int x, int y, Color body) {
    c.Rect(x - 1, y - 6, 2, 6, pal::Ink);
    c.Rect(x - 5, y, 10, 2, pal::Ink);
    c.Ellipse(x - 7, y + 1, 14, 16, body);
    c.Rect(x - 6, y + 6, 12, 1, pal::Wine);
    c.Rect(x - 6, y + 11, 12, 1, pal::Wine);
    c.Ellipse(x - 3, y + 4, 4, 8, pal::Lemon);
    c.Rect(x - 5, y + 16, 10, 2, pal::Ink);
}

// Here x is the middle and y the top of the handle; the flame rises 14 pixels above it and the
// glow 20.
void Torch(Canvas& c, int x, int y) {
    c.Rect(x - 2, y, 4, 14, pal::Umber);
    c.Rect(x - 4, y - 2, 8, 3, pal::Slate);
    c.Polygon({{x, y - 14}, {x + 5, y - 4}, {x, y - 1}, {x - 5, y - 4}}, pal::Orange);
    c.Polygon({{x, y - 9}, {x + 2, y - 4}, {x, y - 2}, {x - 2, y - 4}}, pal::Lemon);
    c.Ellipse(x - 14, y - 20, 28, 28, WithAlpha(pal::Gold, 40));
}

void Scatter(Canvas& c, int x, int y, int w, int h, int count, int seed, Color col) {
    for (int k = 0; k < count; ++k) {
        unsigned hsh = Hash(seed, k);
        // The remainder gives the column and the quotient the row: hash 1234 with w = 100 and h =
        // 50 lands at 34, 12. Both sizes must be above zero.
        int px = x + int(hsh % unsigned(w)), py = y + int(hsh / unsigned(w) % unsigned(h));
        c.Set(px, py, col);
        // About one mark in five grows into a plus, which can reach one pixel outside the area.
        if (hsh % 5 == 0) {
            c.Set(px - 1, py, col);
            c.Set(px + 1, py, col);
            c.Set(px, py - 1, col);
            c.Set(px, py + 1, col);
        }
    }
}

}  // namespace hd::art
