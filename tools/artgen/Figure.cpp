/*
 * Composes a whole figure by painting its parts from back to front, then finishes it with an ink
 * outline and a floor shadow. Things behind the body come first, then legs, torso, head, headwear
 * and carried items, so each later call may cover earlier ones. The walking sheet repeats this for
 * four directions and three steps.
 */
#include "Figure.h"

#include <algorithm>

#include "FigureParts.h"

namespace hd::art {

namespace {

using namespace figure;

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
    // Hood and veil fill the face area with plain skin, which wipes out the first face, so it is
    // drawn again on top.
    if (!back && (l.Head == Headwear::hood || l.Head == Headwear::veil))
        drawFace(p, l, f, d);
    drawCarryFront(p, l, f, d, pose);
}

}  // namespace

Canvas DrawFigure(const Look& look, Facing facing, int step, int pose) {
    Canvas c(32, 32);
    // No part needs code for facing right: the left view is drawn and flipped at the end, which
    // also swaps one-sided details.
    Facing drawn = facing == Facing::right ? Facing::left : facing;
    drawFigure(Pen{c, 0, 0, 1}, look, drawn, step, pose);
    c.Outline(pal::Ink);
    // A soft shadow on the floor, only where the figure leaves the frame clear.
    Frame f = frameFor(look.Body);
    // Added after the outline, so the shadow gets no ink edge of its own.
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
    // Frame 7 lands in column 1, row 2, at (32, 64).
    for (int i = 0; i < 12; ++i)
        sheet.Blit(frames[i], i % 3 * 32, i / 3 * 32);
    return sheet;
}

}  // namespace hd::art
