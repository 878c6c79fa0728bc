// The portraits: a head-and-shoulders bust drawn at the portrait's own size, so the
// hair, the headwear and the collar each read as a shape of their own at 40 units.
#include <tuple>

#include "Figure.h"
#include "FigureParts.h"

namespace hd::art {

namespace {

constexpr int S = 64;
constexpr int headX = 17, headW = 30, headH = 28;

struct Bust {
    Canvas& c;
    const Look& l;
    int headY;     // top of the face
    int shoulder;  // half the width of the shoulders
    int cx() const { return S / 2; }
    int eyeY() const { return headY + 15; }
};

int shoulderHalf(Build b) {
    switch (b) {
        case Build::tall:
            return 26;
        case Build::small:
            return 17;
        case Build::slim:
            return 18;
        case Build::normal:
            break;
    }
    return 21;
}

// ---- behind the head --------------------------------------------------------------

void hairBehind(const Bust& b) {
    Canvas& c = b.c;
    const Color h = b.l.HairColor, hs = b.l.HairShade;
    const int y = b.headY;
    switch (b.l.HairStyle) {
        case Hair::straightLong:
            // A straight curtain down past the shoulders.
            c.RoundRect(headX - 3, y + 2, headW + 6, 60 - y, 6, hs);
            break;
        case Hair::twinTails:
            // Two full tails, wider than the head, each tied high with a ribbon.
            for (int side : {-1, 1}) {
                const int tx = side < 0 ? 2 : S - 18;
                c.Ellipse(tx, y + 6, 16, 30, h);
                c.Ellipse(tx + 4, y + 10, 8, 22, hs);
                c.Ellipse(tx + 5, y + 8, 6, 16, h);
            }
            break;
        case Hair::ponytail:
            // The tail rises over the crown and falls behind the right shoulder.
            c.Polygon({{b.cx() + 8, y - 6},
                       {b.cx() + 16, y - 12},
                       {S - 6, y + 4},
                       {S - 8, y + 34},
                       {S - 14, y + 38},
                       {b.cx() + 14, y + 6}},
                      h);
            c.Line(S - 12, y + 6, S - 11, y + 32, hs);
            break;
        case Hair::sweptEye:
            // Long at the nape: it shows below the jaw on both sides.
            c.RoundRect(headX - 1, y + 8, headW + 2, headH - 2, 6, hs);
            break;
        default:
            break;
    }
}

// ---- shoulders and clothes ----------------------------------------------------------

void shoulders(const Bust& b) {
    Canvas& c = b.c;
    const Look& l = b.l;
    const int top = b.headY + headH + 4, half = b.shoulder, x = b.cx() - half;
    const bool bare = l.TopStyle == Top::tank;
    // The neck, shaded under the jaw.
    c.Rect(b.cx() - 5, top - 8, 10, 10, l.Skin);
    c.Rect(b.cx() - 5, top - 8, 10, 3, l.SkinShade);
    // Shoulders: a rounded block running off the bottom of the tile.
    c.RoundRect(x, top, 2 * half, S - top + 6, 8, bare ? l.Skin : l.TopColor);
    c.Rect(b.cx() + half - 5, top + 5, 5, S - top, bare ? l.SkinShade : l.TopShade);
    switch (l.TopStyle) {
        case Top::tank:
            c.Polygon({{b.cx() - 11, top + 2},
                       {b.cx() + 11, top + 2},
                       {b.cx() + 13, S},
                       {b.cx() - 13, S}},
                      l.TopColor);
            c.Rect(b.cx() + 7, top + 4, 4, S - top, l.TopShade);
            c.Rect(b.cx() - 8, top, 4, 4, l.TopColor);  // straps
            c.Rect(b.cx() + 4, top, 4, 4, l.TopColor);
            c.Ellipse(b.cx() - 6, top - 1, 12, 6, l.Skin);
            break;
        case Top::jacket:
            // An open zip-up over a white shirt, the collar turned up.
            c.Polygon({{b.cx() - 5, top}, {b.cx() + 5, top}, {b.cx() + 2, S}, {b.cx() - 2, S}},
                      l.Trim);
            c.Polygon({{b.cx() - 11, top - 2}, {b.cx() - 4, top}, {b.cx() - 6, top + 7}},
                      l.TopShade);
            c.Polygon({{b.cx() + 11, top - 2}, {b.cx() + 4, top}, {b.cx() + 6, top + 7}},
                      l.TopShade);
            c.Rect(b.cx() - 7, top + 8, 2, S - top, l.TopShade);
            break;
        case Top::cardigan:
            // A round white collar and a row of buttons.
            c.Ellipse(b.cx() - 9, top - 2, 8, 6, l.Trim);
            c.Ellipse(b.cx() + 1, top - 2, 8, 6, l.Trim);
            for (int by = top + 7; by < S; by += 5)
                c.Rect(b.cx() - 1, by, 2, 2, l.TopShade);
            break;
        case Top::dress:
            c.Ellipse(b.cx() - 7, top - 3, 14, 7, l.Trim);
            c.Ellipse(b.cx() - 5, top - 3, 10, 5, l.Skin);
            c.Rect(b.cx() - half + 2, top + 1, 4, S - top, l.TopShade);
            break;
        case Top::coat:
            // A high standing collar, open at the throat.
            c.Polygon({{b.cx() - 12, top - 7},
                       {b.cx() - 4, top - 1},
                       {b.cx() - 4, top + 6},
                       {b.cx() - 13, top + 2}},
                      l.Trim);
            c.Polygon({{b.cx() + 12, top - 7},
                       {b.cx() + 4, top - 1},
                       {b.cx() + 4, top + 6},
                       {b.cx() + 13, top + 2}},
                      l.Trim);
            c.Rect(b.cx() - 1, top + 2, 2, S - top, l.TopShade);
            c.Rect(b.cx() + 4, top + 10, 2, 2, l.Trim);
            c.Rect(b.cx() + 4, top + 16, 2, 2, l.Trim);
            break;
        case Top::kimono:
        case Top::miko:
            // Crossed white collars, left over right.
            c.Polygon({{b.cx() - 8, top - 1}, {b.cx() - 4, top - 1}, {b.cx() + 4, S}, {b.cx(), S}},
                      l.Trim);
            c.Polygon({{b.cx() + 4, top - 1},
                       {b.cx() + 8, top - 1},
                       {b.cx() + 1, top + 10},
                       {b.cx() - 1, top + 7}},
                      l.Trim);
            break;
        default:
            c.Rect(b.cx() - 4, top, 8, 3, l.Trim);
            break;
    }
    if (l.Clover) {  // the four-leaf pin, on the left of the chest
        const int px = b.cx() + 6, py = top + 8;
        for (auto [dx, dy] : {std::pair{0, -2}, {2, 0}, {0, 2}, {-2, 0}})
            c.Ellipse(px + dx, py + dy, 3, 3, pal::Green);
        c.Rect(px + 1, py + 1, 1, 1, pal::Pine);
        c.Rect(px + 2, py + 4, 1, 3, pal::Pine);
    }
    if (l.Holding == Carry::sword)  // the wooden sword over the right shoulder
        c.Polygon({{b.cx() - 15, S}, {b.cx() - 19, S}, {3, top - 20}, {7, top - 22}}, pal::Wood);
}

void swordGuard(const Bust& b) {
    if (b.l.Holding != Carry::sword)
        return;
    const int top = b.headY + headH + 4;
    b.c.Rect(4, top - 18, 6, 2, pal::Umber);
    b.c.Rect(3, top - 24, 4, 5, pal::Brown);
}

// ---- the face ---------------------------------------------------------------------

void face(const Bust& b) {
    Canvas& c = b.c;
    const Look& l = b.l;
    const int y = b.headY, ey = b.eyeY();
    c.Ellipse(headX, y, headW, headH, l.Skin);
    c.Ellipse(headX - 2, ey - 2, 4, 7, l.Skin);  // ears
    c.Ellipse(headX + headW - 2, ey - 2, 4, 7, l.Skin);
    c.Rect(headX + headW - 1, ey, 1, 3, l.SkinShade);
    // A little shade along the jaw on the far side.
    c.Clip(b.cx() + 6, y, headW, headH);
    c.Ring(headX, y, headW, headH, l.SkinShade);
    c.ResetClip();
    const int lx = b.cx() - 8, rx = b.cx() + 5;
    for (int x : {lx, rx}) {
        c.Rect(x, ey, 3, 5, pal::Ink);
        c.Rect(x + 1, ey + 1, 1, 1, pal::Shine);
        c.Rect(x - 2, ey + 6, 3, 1, pal::Blush);
    }
    c.Rect(rx + 2, ey + 6, 3, 1, pal::Blush);
    c.Rect(lx - 1, ey - 3, 5, 1, l.Body == Build::tall ? l.HairShade : l.SkinShade);  // brows
    c.Rect(rx - 1, ey - 3, 5, 1, l.Body == Build::tall ? l.HairShade : l.SkinShade);
    c.Rect(b.cx() - 2, ey + 8, 4, 1, pal::Rose);
    if (l.Glasses) {
        c.Frame(lx - 3, ey - 2, 9, 9, pal::Slate);
        c.Frame(rx - 3, ey - 2, 9, 9, pal::Slate);
        c.Rect(lx + 6, ey + 1, rx - lx - 6, 1, pal::Slate);
        c.Rect(lx - 2, ey - 1, 2, 1, pal::Shine);
    }
}

// ---- hair over the face -------------------------------------------------------------

void cap(const Bust& b, int depth) {
    // The crown of the head, down to `depth` rows below its top.
    b.c.Clip(0, 0, S, b.headY + depth);
    b.c.Ellipse(headX - 2, b.headY - 3, headW + 4, headH + 4, b.l.HairColor);
    b.c.ResetClip();
}

void gloss(const Bust& b, int x, int y) {
    const Color g = figure::lighter(b.l.HairColor);
    b.c.Rect(x, y, 8, 2, g);
    b.c.Rect(x - 2, y + 2, 4, 2, g);
}

void hairFront(const Bust& b) {
    Canvas& c = b.c;
    const Color h = b.l.HairColor, hs = b.l.HairShade;
    const int y = b.headY, cx = b.cx();
    switch (b.l.HairStyle) {
        case Hair::spiky:
            cap(b, 10);
            // Spikes all round the crown and a jagged fringe.
            for (auto [bx, tip, tx] : {std::tuple{headX - 4, y - 4, headX - 8},
                                       {headX + 2, y - 9, headX - 1},
                                       {headX + 10, y - 12, headX + 9},
                                       std::tuple{headX + 18, y - 11, headX + 21},
                                       std::tuple{headX + 25, y - 7, headX + 33}})
                c.Polygon({{bx, y + 6}, {bx + 10, y + 2}, {tx, tip}}, h);
            for (int x = headX; x < headX + headW; x += 6)
                c.Polygon({{x, y + 6}, {x + 7, y + 6}, {x + 3, y + 13}}, h);
            c.Polygon({{headX - 2, y + 6}, {headX + 3, y + 6}, {headX - 1, y + 18}}, h);
            c.Polygon({{headX + headW - 3, y + 6},
                       {headX + headW + 2, y + 6},
                       {headX + headW + 1, y + 18}},
                      h);
            c.Rect(headX + 8, y + 7, 1, 4, hs);
            c.Rect(headX + 20, y + 7, 1, 4, hs);
            gloss(b, headX + 8, y - 1);
            break;
        case Hair::straightLong:
            cap(b, 11);
            // Straight-cut bangs and a lock falling in front of each shoulder.
            c.Rect(headX, y + 4, headW, 7, h);
            c.Rect(headX - 3, y + 6, 6, 46 - y + 8, h);
            c.Rect(headX + headW - 3, y + 6, 6, 46 - y + 8, h);
            c.Rect(headX + 9, y + 8, 1, 3, hs);
            c.Rect(headX + 20, y + 8, 1, 3, hs);
            gloss(b, headX + 6, y);
            break;
        case Hair::crop:
            cap(b, 8);
            c.Rect(headX + 1, y + 3, 3, 9, h);  // sideburns
            c.Rect(headX + headW - 4, y + 3, 3, 9, h);
            gloss(b, headX + 8, y - 1);
            break;
        case Hair::twinTails:
            cap(b, 9);
            // A fringe in three soft points.
            for (int k = 0; k < 3; ++k)
                c.Polygon({{headX + 2 + 9 * k, y + 5},
                           {headX + 11 + 9 * k, y + 5},
                           {headX + 6 + 9 * k, y + 12}},
                          h);
            // Ribbons where the tails are tied.
            for (int side : {-1, 1}) {
                const int rx = side < 0 ? headX - 6 : headX + headW - 2;
                c.Polygon({{rx, y + 1}, {rx + 4, y + 5}, {rx, y + 9}}, pal::Red);
                c.Polygon({{rx + 8, y + 1}, {rx + 4, y + 5}, {rx + 8, y + 9}}, pal::Red);
                c.Rect(rx + 3, y + 4, 3, 3, pal::Wine);
            }
            gloss(b, headX + 8, y);
            break;
        case Hair::sweptEye:
            cap(b, 8);
            // One long swept fringe over the right eye, to the cheek.
            c.Polygon({{headX + 2, y + 7},
                       {headX + headW + 2, y + 2},
                       {headX + headW + 2, y + 24},
                       {cx + 4, y + 22},
                       {cx - 4, y + 9}},
                      h);
            c.Rect(headX - 2, y + 6, 4, 14, h);
            c.Line(cx, y + 10, cx + 9, y + 21, hs);
            c.Line(cx + 6, y + 7, cx + 13, y + 19, hs);
            gloss(b, headX + 6, y - 1);
            break;
        case Hair::ponytail:
            cap(b, 8);
            // A centre parting, the sides swept back tight.
            c.Polygon({{headX + 1, y + 5}, {cx, y + 3}, {headX + 2, y + 13}}, h);
            c.Polygon({{cx, y + 3}, {headX + headW - 1, y + 5}, {headX + headW - 2, y + 13}}, h);
            c.Rect(cx, y - 2, 1, 5, hs);
            c.Rect(cx + 10, y - 7, 5, 5, pal::Red);  // the tie of the tail
            gloss(b, headX + 5, y);
            break;
        case Hair::bun:
            cap(b, 9);
            c.Ellipse(cx - 6, y - 9, 12, 10, h);
            break;
        case Hair::none:
            break;
    }
}

void headwear(const Bust& b) {
    const int y = b.headY;
    const Color c = b.l.HeadColor;
    switch (b.l.Head) {
        case Headwear::headband:
            // A band tied at the side, its two tails flying out.
            b.c.Rect(headX - 1, y + 6, headW + 2, 5, c);
            b.c.Rect(headX - 1, y + 9, headW + 2, 1, pal::Grey);
            b.c.Polygon({{headX + headW, y + 6}, {S - 2, y + 2}, {S - 4, y + 9}}, c);
            b.c.Polygon({{headX + headW, y + 9}, {S - 3, y + 14}, {S - 7, y + 16}}, c);
            break;
        default:
            break;  // the guests and the staff have no portraits
    }
}

}  // namespace

Canvas Portrait(const Look& look, Color tile, Color tileShade) {
    Canvas bust(S, S);
    // The small sit a little lower in the tile, the tall fill it.
    const int headY = look.Body == Build::small ? 14 : look.Body == Build::tall ? 8 : 11;
    Bust b{bust, look, headY, shoulderHalf(look.Body)};
    hairBehind(b);
    shoulders(b);
    face(b);
    hairFront(b);
    headwear(b);
    swordGuard(b);
    bust.Outline(pal::Ink);

    Canvas out(S, S);
    out.RoundRect(0, 0, S, S, 8, pal::Ink);
    out.RoundRect(1, 1, S - 2, S - 2, 7, tileShade);
    out.RoundRect(2, 2, S - 4, S - 6, 6, tile);
    // A soft light behind the head.
    out.Ellipse(10, 4, 44, 40, WithAlpha(pal::Shine, 60));
    Canvas inner = out;
    inner.Blit(bust, 0, 0);
    // Keep the bust inside the tile's rounded edge.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (out.Get(x, y).A && !(out.Get(x, y) == pal::Ink))
                out.Set(x, y, inner.Get(x, y));
    return out;
}

}  // namespace hd::art
