#pragma once
// The pieces a figure is drawn from, shared by the body, head and composing files:
// a pen that draws in figure units at any whole scale, the body frame of each build,
// and the drawing steps for legs, torso, head, hair and carried things.
#include "Figure.h"

namespace hd::art::figure {

struct Pen {
    Canvas& c;
    int ox, oy, s;
    void rect(int x, int y, int w, int h, Color col) const {
        c.Rect(ox + x * s, oy + y * s, w * s, h * s, col);
    }
    void ellipse(int x, int y, int w, int h, Color col) const {
        c.Ellipse(ox + x * s, oy + y * s, w * s, h * s, col);
    }
    void poly(std::vector<Point> pts, Color col) const {
        for (auto& p : pts)
            p = {ox + p.X * s, oy + p.Y * s};
        c.Polygon(pts, col);
    }
    // Limits drawing to the units [x, x + w) × [y, y + h).
    void clip(int x, int y, int w, int h) const { c.Clip(ox + x * s, oy + y * s, w * s, h * s); }
    void unclip() const { c.ResetClip(); }
    // A single pixel, whatever the scale (for highlights).
    void pixel(int x, int y, Color col) const { c.Set(ox + x, oy + y, col); }
};

struct Frame {
    int hx, hy, hw, hh;  // head box
    int bx, by, bw;      // torso: left, top, width
    int ly;              // top of the legs
    int cx() const { return bx + bw / 2; }
    int eyeY() const { return hy + hh * 11 / 20; }
};

inline Frame frameFor(Build b) {
    switch (b) {
        case Build::small:
            return {9, 6, 14, 13, 12, 18, 8, 25};
        case Build::slim:
            return {9, 2, 14, 14, 12, 15, 8, 23};
        case Build::tall:
            return {8, 0, 16, 12, 9, 12, 14, 20};  // a head above the rest, long legs
        case Build::normal:
            break;
    }
    return {8, 3, 16, 14, 11, 16, 10, 24};
}

// The highlight of a hair colour: one step lighter in the palette.
inline Color lighter(Color c) {
    const std::pair<Color, Color> steps[] = {{pal::Rust, pal::Orange},  {pal::Night, pal::Slate},
                                             {pal::Umber, pal::Brown},  {pal::Lemon, pal::White},
                                             {pal::Silver, pal::Shine}, {pal::Grey, pal::Silver},
                                             {pal::Brown, pal::Wood},   {pal::Straw, pal::Cream}};
    for (auto& [from, to] : steps)
        if (from == c)
            return to;
    return c;
}

inline bool longBody(Top t) {
    return t == Top::coat || t == Top::robe || t == Top::habit || t == Top::cloak;
}

void drawLegs(const Pen& p, const Look& l, const Frame& f, Facing d, int step);
void drawTorso(const Pen& p, const Look& l, const Frame& f, Facing d, int step, int pose);
void drawFace(const Pen& p, const Look& l, const Frame& f, Facing d);
void drawBackHair(const Pen& p, const Look& l, const Frame& f);
void drawHairBehind(const Pen& p, const Look& l, const Frame& f, Facing d);
void drawHairFront(const Pen& p, const Look& l, const Frame& f, Facing d);
void drawHeadwear(const Pen& p, const Look& l, const Frame& f, Facing d);
void drawCarryBehind(const Pen& p, const Look& l, const Frame& f, Facing d);
void drawCarryFront(const Pen& p, const Look& l, const Frame& f, Facing d, int pose);

}  // namespace hd::art::figure
