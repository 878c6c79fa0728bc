#include "Figure.h"

#include <algorithm>

namespace hd::art {

namespace {

// Drawing in figure units: a unit is s × s pixels, offset by (ox, oy).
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

Frame frameFor(Build b) {
    switch (b) {
        case Build::small:
            return {9, 6, 14, 13, 12, 18, 8, 25};
        case Build::slim:
            return {9, 2, 14, 14, 12, 15, 8, 23};
        case Build::tall:
            return {8, 1, 16, 13, 9, 13, 14, 23};
        case Build::normal:
            break;
    }
    return {8, 3, 16, 14, 11, 16, 10, 24};
}

// The highlight of a hair colour: one step lighter in the palette.
Color lighter(Color c) {
    const std::pair<Color, Color> steps[] = {{pal::Rust, pal::Orange},  {pal::Night, pal::Slate},
                                             {pal::Umber, pal::Brown},  {pal::Lemon, pal::White},
                                             {pal::Silver, pal::Shine}, {pal::Grey, pal::Silver},
                                             {pal::Brown, pal::Wood},   {pal::Straw, pal::Cream}};
    for (auto& [from, to] : steps)
        if (from == c)
            return to;
    return c;
}

bool longBody(Top t) {
    return t == Top::coat || t == Top::robe || t == Top::habit || t == Top::cloak;
}

// ---- legs and lower clothes -------------------------------------------------------

void drawLegs(const Pen& p, const Look& l, const Frame& f, Facing d, int step) {
    bool bareLegs = l.BottomStyle == Bottom::skirt;
    Color leg = bareLegs ? l.Skin : l.BottomColor;
    Color legShade = bareLegs ? l.SkinShade : l.BottomShade;
    const int foot = 29;
    if (d == Facing::down || d == Facing::up) {
        int lw = std::max(3, f.bw / 2 - 1);
        int lx = f.bx + 1, rx = f.bx + f.bw - 1 - lw;
        int liftL = step == 0 ? 1 : 0, liftR = step == 2 ? 1 : 0;
        p.rect(lx, f.ly, lw, foot + 1 - f.ly - liftL, leg);
        p.rect(rx, f.ly, lw, foot + 1 - f.ly - liftR, legShade);
        p.rect(lx, foot - 1 - liftL, lw, 2, l.Shoes);
        p.rect(rx, foot - 1 - liftR, lw, 2, l.Shoes);
    } else {
        int cx = f.cx();
        if (step == 1) {
            p.rect(cx - 2, f.ly, 4, foot + 1 - f.ly, leg);
            p.rect(cx - 3, foot - 1, 5, 2, l.Shoes);
        } else {
            p.rect(cx + 1, f.ly, 3, foot - f.ly, legShade);
            p.rect(cx + 1, foot - 2, 4, 2, l.Shoes);
            p.rect(cx - 4, f.ly, 3, foot + 1 - f.ly, leg);
            p.rect(cx - 5, foot - 1, 4, 2, l.Shoes);
        }
    }
    if (l.BottomStyle == Bottom::pants && !longBody(l.TopStyle))
        p.rect(f.bx, f.ly - 1, f.bw, 2, l.BottomColor);
    if (l.BottomStyle == Bottom::skirt) {
        int flare = d == Facing::left || d == Facing::right ? 1 : 2;
        p.poly({{f.bx, f.ly - 2},
                {f.bx + f.bw, f.ly - 2},
                {f.bx + f.bw + flare, f.ly + 3},
                {f.bx - flare, f.ly + 3}},
               l.BottomColor);
        p.rect(f.bx - flare, f.ly + 2, f.bw + 2 * flare, 1, l.BottomShade);
    }
    if (l.BottomStyle == Bottom::hakama) {
        int spread = step == 1 ? 2 : 3;
        p.poly({{f.bx, f.ly - 3},
                {f.bx + f.bw, f.ly - 3},
                {f.bx + f.bw + spread, foot},
                {f.bx - spread, foot}},
               l.BottomColor);
        if (d == Facing::down || d == Facing::up)
            p.rect(f.cx(), f.ly, 1, foot - f.ly, l.BottomShade);
        else
            p.rect(f.bx + f.bw - 2, f.ly - 2, 2, foot - f.ly + 2, l.BottomShade);
    }
}

// ---- torso, arms and long clothes ----------------------------------------------------

void drawArm(const Pen& p, const Look& l, int x, int y, int len, int w) {
    bool bare = l.TopStyle == Top::tank;
    p.rect(x, y, w, len, bare ? l.Skin : l.TopColor);
    p.rect(x, y + len, w, 2, l.Skin);
    if (l.TopStyle == Top::robe || l.TopStyle == Top::habit || l.TopStyle == Top::miko ||
        l.TopStyle == Top::kimono)
        p.rect(x - (w > 2 ? 0 : 1), y + len - 2, w + 1, 2, l.TopColor);  // wide sleeve
}

void drawTorso(const Pen& p, const Look& l, const Frame& f, Facing d, int step, int pose) {
    bool side = d == Facing::left || d == Facing::right;
    int bx = side ? f.bx + 1 : f.bx, bw = side ? f.bw - 2 : f.bw;
    int bottom = f.ly;
    if (longBody(l.TopStyle)) {
        int hem = l.TopStyle == Top::coat ? 27 : 28;
        int flare = l.TopStyle == Top::coat ? 2 : 1;
        p.poly({{bx, f.by}, {bx + bw, f.by}, {bx + bw + flare, hem}, {bx - flare, hem}},
               l.TopColor);
        p.rect(bx - flare, hem - 1, bw + 2 * flare, 1, l.TopShade);
        if (l.TopStyle == Top::coat && d == Facing::down)
            p.poly({{f.cx() - 1, f.ly - 2},
                    {f.cx() + 1, f.ly - 2},
                    {f.cx() + 2, hem},
                    {f.cx() - 2, hem}},
                   l.BottomColor);  // the coat opens over the legs
    }
    p.rect(bx, f.by, bw, bottom - f.by, l.TopColor);
    if (!side)
        p.rect(bx + bw - 2, f.by + 1, 2, bottom - f.by - 1, l.TopShade);

    // Fronts: what makes each outfit read.
    if (d == Facing::down) {
        int cx = f.cx();
        switch (l.TopStyle) {
            case Top::jacket:
                p.rect(cx - 1, f.by, 2, bottom - f.by, l.Trim);
                p.rect(cx - 2, f.by, 1, 2, l.TopShade);
                p.rect(cx + 1, f.by, 1, 2, l.TopShade);
                break;
            case Top::cardigan:
                p.rect(cx - 1, f.by, 2, 2, l.Trim);
                p.rect(cx, f.by + 3, 1, 1, l.TopShade);
                p.rect(cx, f.by + 5, 1, 1, l.TopShade);
                break;
            case Top::tank:
                p.rect(bx + 2, f.by, 1, 2, l.Skin);
                p.rect(bx + bw - 3, f.by, 1, 2, l.Skin);
                p.rect(cx - 2, f.by, 4, 1, l.Skin);
                break;
            case Top::dress:
                p.rect(cx - 2, f.by, 4, 1, l.Trim);
                break;
            case Top::kimono:
            case Top::miko:
                p.poly({{cx - 3, f.by}, {cx - 1, f.by}, {cx + 1, f.by + 4}, {cx, f.by + 5}},
                       l.Trim);
                p.poly({{cx + 1, f.by}, {cx + 3, f.by}, {cx, f.by + 5}, {cx - 1, f.by + 4}},
                       l.Trim);
                break;
            case Top::habit:
                p.rect(cx - 3, f.by, 6, 3, l.Trim);
                if (pose == 0) {  // a small gold cross on a cord
                    p.rect(cx - 1, f.by + 3, 1, 4, pal::Gold);
                    p.rect(cx - 2, f.by + 4, 3, 1, pal::Gold);
                }
                break;
            case Top::robe:
                p.rect(cx - 1, f.by, 2, 10, l.TopShade);
                break;
            case Top::coat:
                p.rect(cx - 2, f.by, 4, 2, l.Trim);
                break;
            case Top::cloak:
                p.rect(cx - 1, f.by, 2, 1, l.Trim);
                break;
            case Top::tunic:
                p.rect(bx, bottom - 2, bw, 1, l.TopShade);
                break;
        }
        if (l.Clover) {
            p.rect(cx + 1, f.by + 2, 2, 2, pal::Green);
            p.rect(cx + 2, f.by + 4, 1, 1, pal::Pine);
        }
    }
    if (d == Facing::up && (l.TopStyle == Top::kimono || l.TopStyle == Top::miko))
        p.rect(bx, f.ly - 3, bw, 1, l.BottomColor);  // the hakama's back band

    // Arms.
    int len = std::max(5, f.ly - f.by - 3);
    int aw = l.Body == Build::tall ? 3 : 2;
    if (!side) {
        int swing = step == 1 ? 0 : 1;
        int lDown = step == 0 ? swing : 0, rDown = step == 2 ? swing : 0;
        if (pose == 1 && l.TopStyle == Top::habit) {
            // Arms folded in prayer: sleeves meeting in front, hands raised together.
            p.rect(bx - 1, f.by + 1, 2, 5, l.TopColor);
            p.rect(bx + bw - 1, f.by + 1, 2, 5, l.TopColor);
            p.rect(f.cx() - 4, f.by + 4, 8, 3, l.TopColor);
            p.rect(f.cx() - 4, f.by + 6, 8, 1, l.Trim);
            p.rect(f.cx() - 1, f.by + 1, 2, 4, l.Skin);
            return;
        }
        drawArm(p, l, bx - aw, f.by + 1 + lDown, len, aw);
        if (pose == 1 && l.Holding == Carry::gohei)
            drawArm(p, l, bx + bw, f.by - 4, 4, aw);  // raised
        else
            drawArm(p, l, bx + bw, f.by + 1 + rDown, len, aw);
    } else {
        int swing = step == 0 ? -1 : step == 2 ? 1 : 0;
        drawArm(p, l, f.cx() - 1 + swing, f.by + 1, len, aw);
    }
}

// ---- head, face and hair -----------------------------------------------------------

void drawEye(const Pen& p, int x, int y) {
    p.rect(x, y, 1, 2, pal::Ink);
    if (p.s > 1) {
        p.pixel(x * p.s + p.s - 1, y * p.s + 1, pal::Shine);
        p.pixel(x * p.s + p.s - 2, y * p.s + 1, pal::Shine);
    }
}

void drawFace(const Pen& p, const Look& l, const Frame& f, Facing d) {
    int ey = f.eyeY();
    if (d == Facing::down) {
        int lx = f.hx + 4, rx = f.hx + f.hw - 5;
        drawEye(p, lx, ey);
        drawEye(p, rx, ey);
        p.rect(lx - 1, ey + 2, 1, 1, pal::Blush);
        p.rect(rx + 1, ey + 2, 1, 1, pal::Blush);
        if (p.s > 1) {
            int mx = (f.hx + f.hw / 2) * p.s, my = (ey + 3) * p.s;
            for (int i = -p.s / 2; i < p.s / 2 + p.s % 2; ++i)
                p.pixel(mx + i, my, pal::Rose);
        }
        if (l.Glasses) {
            p.c.Frame(p.ox + (lx - 1) * p.s, p.oy + (ey - 1) * p.s, 3 * p.s, 4 * p.s, pal::Slate);
            p.c.Frame(p.ox + (rx - 1) * p.s, p.oy + (ey - 1) * p.s, 3 * p.s, 4 * p.s, pal::Slate);
            p.rect(lx + 2, ey, rx - lx - 3, 1, pal::Slate);
        }
        if (l.Beard)
            p.ellipse(f.hx + 3, f.hy + f.hh - 5, f.hw - 6, 6, pal::Grey);
    } else if (d == Facing::left) {
        drawEye(p, f.hx + 3, ey);
        p.rect(f.hx + 3, ey + 2, 1, 1, pal::Blush);
        if (l.Glasses) {
            p.c.Frame(p.ox + (f.hx + 2) * p.s, p.oy + (ey - 1) * p.s, 3 * p.s, 4 * p.s, pal::Slate);
            p.rect(f.hx + 5, ey, 3, 1, pal::Slate);
        }
        if (l.Beard)
            p.ellipse(f.hx + 1, f.hy + f.hh - 5, 7, 6, pal::Grey);
    }
}

// Hair seen from behind: the whole head.
void drawBackHair(const Pen& p, const Look& l, const Frame& f) {
    Color h = l.HairColor, hs = l.HairShade;
    switch (l.HairStyle) {
        case Hair::straightLong:
            p.rect(f.hx - 1, f.hy + 4, f.hw + 2, 14, h);
            break;
        case Hair::ponytail:
            p.ellipse(f.cx() - 2, f.hy + 6, 5, 11, h);
            p.rect(f.cx() - 1, f.hy + 5, 2, 2, pal::Red);
            break;
        default:
            break;
    }
    p.ellipse(f.hx - 1, f.hy - 1, f.hw + 2, f.hh + 1, h);
    p.rect(f.hx + 1, f.hy + f.hh - 3, f.hw - 2, 1, hs);
    if (l.HairStyle == Hair::spiky)
        for (int x = f.hx + 1; x < f.hx + f.hw - 3; x += 4)
            p.poly({{x, f.hy + 1}, {x + 4, f.hy + 1}, {x + 1, f.hy - 3}}, h);
}

// The hair that falls behind the body (drawn before it) in the front and side views.
void drawHairBehind(const Pen& p, const Look& l, const Frame& f, Facing d) {
    Color h = l.HairColor, hs = l.HairShade;
    bool side = d == Facing::left || d == Facing::right;
    if (l.HairStyle == Hair::straightLong) {
        if (side)
            p.rect(f.hx + f.hw / 2 - 1, f.hy + 4, f.hw / 2 + 2, 15, hs);
        else
            p.rect(f.hx - 1, f.hy + 4, f.hw + 2, 14, hs);
    }
    if (l.HairStyle == Hair::twinTails) {
        if (side) {
            p.ellipse(f.hx + f.hw - 3, f.hy + 4, 6, 10, h);
        } else {
            p.ellipse(f.hx - 5, f.hy + 3, 6, 11, h);
            p.ellipse(f.hx + f.hw - 1, f.hy + 3, 6, 11, h);
        }
    }
    if (l.HairStyle == Hair::ponytail && side) {
        p.ellipse(f.hx + f.hw - 3, f.hy + 2, 6, 12, h);
    }
}

void drawHairFront(const Pen& p, const Look& l, const Frame& f, Facing d) {
    if (l.HairStyle == Hair::none)
        return;
    Color h = l.HairColor, hs = l.HairShade;
    int hx = f.hx, hy = f.hy, hw = f.hw;
    bool side = d != Facing::down;  // left (right is mirrored)
    int fringe = l.HairStyle == Hair::crop ? 3 : 4;
    // Cap over the top of the head.
    p.clip(hx - 2, hy - 3, hw + 4, fringe + 3);
    p.ellipse(hx - 1, hy - 1, hw + 2, f.hh, h);
    p.unclip();
    if (side) {
        // The back half of the head is hair down to the nape.
        bool shortHair = l.HairStyle == Hair::crop || l.HairStyle == Hair::spiky;
        p.clip(hx + hw * 3 / 5, hy - 2, hw, shortHair ? 10 : f.hh - 3);
        p.ellipse(hx - 1, hy - 1, hw + 2, f.hh + 1, h);
        p.unclip();
    }
    // A gloss on the crown.
    Color gloss = lighter(h);
    p.rect(side ? hx + 4 : hx + 3, hy, 4, 1, gloss);
    p.rect(side ? hx + 3 : hx + 2, hy + 1, 2, 1, gloss);
    switch (l.HairStyle) {
        case Hair::spiky:
            for (int x = hx; x < hx + hw - 1; x += 3)
                p.poly({{x, hy + 3}, {x + 3, hy + 3}, {x + 1, hy + 6}}, h);
            for (int x = hx + 1; x < hx + hw - 3; x += 4)
                p.poly({{x, hy + 1}, {x + 4, hy + 1}, {x + 1, hy - 3}}, h);
            if (!side) {
                p.rect(hx - 1, hy + 3, 2, 5, h);
                p.rect(hx + hw - 1, hy + 3, 2, 5, h);
            }
            break;
        case Hair::straightLong:
            p.rect(side ? hx + 2 : hx + 1, hy + 3, side ? hw - 4 : hw - 2, 2, h);
            if (!side) {
                p.rect(hx - 1, hy + 3, 3, 15, h);
                p.rect(hx + hw - 2, hy + 3, 3, 15, h);
                p.rect(hx - 1, hy + 14, 3, 1, hs);
                p.rect(hx + hw - 2, hy + 14, 3, 1, hs);
            }
            break;
        case Hair::crop:
            if (!side) {
                p.rect(hx, hy + 3, 2, 3, h);
                p.rect(hx + hw - 2, hy + 3, 2, 3, h);
            }
            break;
        case Hair::twinTails:
            if (!side) {
                p.poly({{hx + 1, hy + 3}, {hx + hw / 2, hy + 3}, {hx + 2, hy + 7}}, h);
                p.poly({{hx + hw / 2, hy + 3}, {hx + hw - 1, hy + 3}, {hx + hw - 2, hy + 7}}, h);
                p.rect(hx - 2, hy + 3, 3, 2, pal::Red);
                p.rect(hx + hw - 1, hy + 3, 3, 2, pal::Red);
            } else {
                p.rect(hx + hw - 3, hy + 3, 3, 2, pal::Red);
            }
            break;
        case Hair::sweptEye:
            if (!side) {
                p.poly({{hx + 3, hy + 2},
                        {hx + hw + 1, hy + 1},
                        {hx + hw + 1, hy + 11},
                        {hx + hw - 7, hy + 9}},
                       h);
                p.rect(hx - 1, hy + 3, 2, 6, h);
                p.rect(hx + hw - 4, hy + 4, 1, 5, hs);  // a strand line across the fringe
                p.rect(hx + hw - 2, hy + 5, 1, 5, hs);
            } else {
                p.poly({{hx, hy + 2}, {hx + hw / 2, hy + 2}, {hx + 2, hy + 10}, {hx - 1, hy + 8}},
                       h);
            }
            break;
        case Hair::ponytail:
            if (!side) {
                p.poly({{hx + 1, hy + 3}, {hx + hw / 2, hy + 3}, {hx + 1, hy + 8}}, h);
                p.poly({{hx + hw / 2, hy + 3}, {hx + hw - 1, hy + 3}, {hx + hw - 1, hy + 8}}, h);
                p.rect(hx, hy + 3, 1, 9, h);
                p.rect(hx + hw - 1, hy + 3, 1, 9, h);
                p.ellipse(hx + hw - 4, hy - 3, 5, 5, h);  // the tail rises over the crown
            } else {
                p.rect(hx + hw - 3, hy + 1, 3, 2, pal::Red);
            }
            break;
        case Hair::bun:
            p.ellipse(side ? hx + hw / 2 : hx + hw / 2 - 3, hy - 2, 7, 5, h);
            p.rect(side ? hx + hw / 2 + 2 : hx + hw / 2 - 1, hy - 2, 2, 1, hs);
            if (!side) {
                p.rect(hx, hy + 3, 2, 5, h);
                p.rect(hx + hw - 2, hy + 3, 2, 5, h);
            }
            break;
        case Hair::none:
            break;
    }
}

void drawHeadwear(const Pen& p, const Look& l, const Frame& f, Facing d) {
    int hx = f.hx, hy = f.hy, hw = f.hw;
    Color c = l.HeadColor;
    switch (l.Head) {
        case Headwear::headband:
            p.rect(hx - 1, hy + 3, hw + 2, 2, c);
            if (d == Facing::left)
                p.poly({{hx + hw, hy + 4}, {hx + hw + 4, hy + 6}, {hx + hw + 3, hy + 8}}, c);
            if (d == Facing::up)
                p.poly({{f.cx(), hy + 4}, {f.cx() + 3, hy + 9}, {f.cx() - 1, hy + 8}}, c);
            break;
        case Headwear::strawHat:
            p.ellipse(hx - 4, hy + 1, hw + 8, 6, pal::Straw);
            p.ellipse(hx + 2, hy - 3, hw - 4, 8, pal::Straw);
            p.rect(hx + 2, hy + 2, hw - 4, 1, pal::Red);
            p.rect(hx - 3, hy + 5, hw + 6, 1, pal::Wood);
            break;
        case Headwear::feather:
            p.ellipse(hx, hy - 2, hw, 7, c);
            p.poly({{hx + hw - 3, hy}, {hx + hw + 3, hy - 6}, {hx + hw + 1, hy + 1}}, pal::White);
            break;
        case Headwear::hood:
        case Headwear::veil: {
            bool veil = l.Head == Headwear::veil;
            if (d == Facing::up) {
                p.ellipse(hx - 2, hy - 2, hw + 4, f.hh + 4, c);
                if (veil)
                    p.rect(hx - 1, hy + f.hh - 2, hw + 2, 3, c);
                break;
            }
            p.ellipse(hx - 2, hy - 2, hw + 4, f.hh + 4, c);
            if (!veil)
                p.poly({{hx + 3, hy - 1}, {hx + hw - 3, hy - 1}, {f.cx(), hy - 4}}, c);
            int fx = d == Facing::down ? hx + 2 : hx, fw = d == Facing::down ? hw - 4 : hw - 5;
            p.ellipse(fx, hy + 3, fw, f.hh - 3, veil ? l.Skin : l.SkinShade);
            if (veil)
                p.rect(fx, hy + 2, fw, 2, pal::White);
            break;
        }
        case Headwear::nothing:
            break;
    }
}

// ---- carried things ----------------------------------------------------------------

void drawCarryBehind(const Pen& p, const Look& l, const Frame& f, Facing d) {
    if (l.Holding == Carry::backpack && d != Facing::up) {
        // A pack taller than its bearer's head, with a rolled blanket on top.
        int x = d == Facing::down ? f.hx - 2 : f.hx + f.hw - 4;
        int w = d == Facing::down ? f.hw + 4 : 8;
        p.rect(x, f.hy, w, f.ly - f.hy - 2, pal::Wood);
        p.rect(x, f.hy - 2, w, 3, pal::Red);
    }
    if (l.Holding == Carry::sword && d == Facing::left)
        p.poly({{f.bx + f.bw, f.by + 1},
                {f.bx + f.bw + 2, f.by},
                {f.bx + f.bw - 5, f.ly + 4},
                {f.bx + f.bw - 6, f.ly + 3}},
               pal::Wood);
}

void drawCarryFront(const Pen& p, const Look& l, const Frame& f, Facing d, int pose) {
    int bx = f.bx, by = f.by, bw = f.bw;
    switch (l.Holding) {
        case Carry::backpack:
            if (d == Facing::up) {
                p.rect(f.hx - 2, f.hy, f.hw + 4, f.ly - f.hy - 2, pal::Wood);
                p.rect(f.hx - 2, f.hy - 2, f.hw + 4, 3, pal::Red);
                p.rect(f.hx + 1, f.hy + 6, f.hw - 2, 7, pal::Brown);
                p.rect(f.hx + 1, f.hy + 8, f.hw - 2, 1, pal::Umber);
            } else if (d == Facing::down) {
                p.rect(bx + 1, by, 1, 6, pal::Umber);
                p.rect(bx + bw - 2, by, 1, 6, pal::Umber);
            }
            break;
        case Carry::lute:
            if (d == Facing::down) {
                p.rect(bx - 1, by, 1, 1, pal::Umber);
                p.poly(
                    {{bx - 2, by - 1}, {bx, by - 2}, {bx + bw - 3, by + 4}, {bx + bw - 5, by + 5}},
                    pal::Umber);
                p.ellipse(bx + bw - 6, by + 3, 8, 6, pal::Wood);
                p.rect(bx + bw - 3, by + 5, 2, 2, pal::Umber);
            } else if (d == Facing::left) {
                p.ellipse(bx - 3, by + 3, 6, 6, pal::Wood);
                p.rect(bx - 2, by + 5, 2, 2, pal::Umber);
            } else {
                p.poly({{bx + bw, by - 2}, {bx + bw + 2, by - 1}, {bx + 2, by + 8}, {bx, by + 7}},
                       pal::Wood);
            }
            break;
        case Carry::book:
            if (d != Facing::down)
                break;
            if (pose == 1) {
                p.rect(bx, by + 3, bw, 5, pal::White);
                p.rect(f.cx(), by + 3, 1, 5, pal::Grey);
                p.rect(bx, by + 7, bw, 1, pal::Wine);
            } else {
                p.rect(bx + bw - 1, by + 3, 3, 6, pal::Wine);
                p.rect(bx + bw - 1, by + 4, 3, 1, pal::Gold);
            }
            break;
        case Carry::gohei: {
            if (d == Facing::up)
                break;
            bool raised = pose == 1 && d == Facing::down;
            int hx = d == Facing::down ? bx + bw + (raised ? 3 : 1) : f.cx() - 1;
            int hy = raised ? by - 4 : by + f.ly - by - 1;
            int top = raised ? hy - 8 : hy - 9;
            p.rect(hx, top, 1, hy - top + 1, pal::Wood);
            for (int k = 0; k < 3; ++k) {
                p.rect(hx - 2 - k % 2, top + 1 + 2 * k, 2, 2, pal::White);
                p.rect(hx + 1 + k % 2, top + 1 + 2 * k, 2, 2, pal::White);
            }
            break;
        }
        case Carry::sword:
            if (d == Facing::down) {
                p.poly({{bx - 3, by + 3}, {bx - 1, by + 3}, {bx - 2, 29}, {bx - 4, 29}}, pal::Wood);
                p.rect(bx - 4, by + 6, 4, 1, pal::Umber);
            } else if (d == Facing::up) {
                p.poly({{bx + bw + 1, by + 3},
                        {bx + bw + 3, by + 3},
                        {bx + bw + 4, 29},
                        {bx + bw + 2, 29}},
                       pal::Wood);
            }
            break;
        case Carry::nothing:
            break;
    }
}

void drawFigure(const Pen& p, const Look& l, Facing d, int step, int pose) {
    Frame f = frameFor(l.Body);
    bool back = d == Facing::up;
    drawCarryBehind(p, l, f, d);
    if (!back)
        drawHairBehind(p, l, f, d);
    if (back && l.Holding == Carry::lute)
        p.poly({{f.bx - 1, f.by - 2},
                {f.bx + f.bw + 1, f.by + 7},
                {f.bx + f.bw - 1, f.by + 9},
                {f.bx - 3, f.by}},
               pal::Wood);
    drawLegs(p, l, f, d, step);
    drawTorso(p, l, f, d, step, pose);
    if (back) {
        drawBackHair(p, l, f);
    } else {
        p.ellipse(f.hx, f.hy, f.hw, f.hh, l.Skin);
        drawFace(p, l, f, d);
        drawHairFront(p, l, f, d);
    }
    if (back && l.HairStyle == Hair::twinTails) {
        p.ellipse(f.hx - 4, f.hy + 3, 6, 11, l.HairShade);
        p.ellipse(f.hx + f.hw - 2, f.hy + 3, 6, 11, l.HairShade);
        p.rect(f.hx - 2, f.hy + 3, 3, 2, pal::Red);
        p.rect(f.hx + f.hw - 1, f.hy + 3, 3, 2, pal::Red);
        p.rect(f.cx(), f.hy + 1, 1, f.hh - 4, l.HairShade);  // the parting
    }
    if (back && l.HairStyle == Hair::bun)
        p.ellipse(f.cx() - 3, f.hy - 3, 7, 6, l.HairColor);
    drawHeadwear(p, l, f, d);
    if (!back && (l.Head == Headwear::hood || l.Head == Headwear::veil))
        drawFace(p, l, f, d);
    drawCarryFront(p, l, f, d, pose);
}

}  // namespace

Canvas DrawFigure(const Look& look, Facing facing, int step, int pose) {
    Canvas c(32, 32);
    Facing drawn = facing == Facing::right ? Facing::left : facing;
    drawFigure(Pen{c, 0, 0, 1}, look, drawn, step, pose);
    c.Outline(pal::Ink);
    // A soft shadow on the floor, only where the figure leaves the frame clear.
    Frame f = frameFor(look.Body);
    Canvas shadow(32, 32);
    shadow.Ellipse(f.bx - 3, 28, f.bw + 6, 4, WithAlpha(pal::Night, 70));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!c.Get(x, y).A)
                c.Set(x, y, shadow.Get(x, y));
    return facing == Facing::right ? c.FlippedX() : c;
}

Canvas WalkSheet(const Look& look) {
    std::vector<Canvas> frames;
    for (Facing d : {Facing::down, Facing::left, Facing::right, Facing::up})
        for (int step = 0; step < 3; ++step)
            frames.push_back(DrawFigure(look, d, step));
    Canvas sheet(96, 128);
    for (int i = 0; i < 12; ++i)
        sheet.Blit(frames[i], i % 3 * 32, i / 3 * 32);
    return sheet;
}

Canvas Portrait(const Look& look, Color tile, Color tileShade) {
    Canvas bust(64, 64);
    Frame f = frameFor(look.Body);
    // Twice the figure, with the head's centre in the tile's upper middle.
    int s = 2;
    int ox = 32 - (f.hx + f.hw / 2) * s, oy = 27 - (f.hy + f.hh / 2) * s;
    drawFigure(Pen{bust, ox, oy, s}, look, Facing::down, 1, 0);
    bust.Outline(pal::Ink);

    Canvas out(64, 64);
    out.RoundRect(0, 0, 64, 64, 8, pal::Ink);
    out.RoundRect(1, 1, 62, 62, 7, tileShade);
    out.RoundRect(2, 2, 60, 58, 6, tile);
    Canvas inner = out;
    inner.Blit(bust, 0, 0);
    // Keep the bust inside the tile's rounded edge.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (out.Get(x, y).A && !(out.Get(x, y) == pal::Ink))
                out.Set(x, y, inner.Get(x, y));
    return out;
}

}  // namespace hd::art
