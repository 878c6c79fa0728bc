// Legs, lower clothes, torso and arms of a figure.
#include <algorithm>

#include "FigureParts.h"

namespace hd::art::figure {

// ---- legs and lower clothes -------------------------------------------------------

void drawLegs(const Pen& p, const Look& l, const Frame& f, Facing d, int step) {
    // Only a skirt shows skin on the legs; the other styles, hidden included, paint them in the
    // bottom colour.
    bool bareLegs = l.BottomStyle == Bottom::skirt;
    Color leg = bareLegs ? l.Skin : l.BottomColor;
    Color legShade = bareLegs ? l.SkinShade : l.BottomShade;
    const int foot = 29;
    if (d == Facing::down || d == Facing::up) {
        // Mid-stride the leading leg steps out and down, the other lifts its heel.
        int lw = std::max(3, f.bw / 2 - 1);
        // The legs sit one pixel inside the body on both sides, and the leading one moves a pixel
        // outwards. With a bw of 10, lw is 4 and the standing legs meet in the middle.
        int lx = f.bx + 1 - (step == 0 ? 1 : 0), rx = f.bx + f.bw - 1 - lw + (step == 2 ? 1 : 0);
        // A standing leg ends on row 29. In step 0 the left one reaches row 30 and the right one
        // stops at row 27; step 2 swaps them. The shoes use the same offsets, so they stay on the
        // ends of the legs.
        int dropL = step == 0 ? 1 : step == 2 ? -2 : 0;
        int dropR = step == 2 ? 1 : step == 0 ? -2 : 0;
        p.rect(lx, f.ly, lw, foot + 1 - f.ly + dropL, leg);
        p.rect(rx, f.ly, lw, foot + 1 - f.ly + dropR, legShade);
        p.rect(lx, foot - 1 + dropL, lw, 2, l.Shoes);
        p.rect(rx, foot - 1 + dropR, lw, 2, l.Shoes);
    } else {
        int cx = f.cx();
        if (step == 1) {
            p.rect(cx - 2, f.ly, 4, foot + 1 - f.ly, leg);
            p.rect(cx - 3, foot - 1, 5, 2, l.Shoes);
        } else {
            // Legs apart: the far leg leads on one stride, the near leg on the other.
            const int ahead = cx - 5, behind = cx + 2;
            const bool nearLeads = step == 0;
            const int farX = nearLeads ? behind : ahead, nearX = nearLeads ? ahead : behind;
            for (auto [x, col] : {std::pair{farX, legShade}, std::pair{nearX, leg}}) {
                // The test goes by position, not by leg, so whichever leg trails is one row
                // shorter with its shoe raised to match. The front shoe starts a pixel further
                // left to form a toe.
                const bool back = x == behind;  // the trailing foot is on its toes
                p.rect(x, f.ly, 3, foot + 1 - f.ly - (back ? 1 : 0), col);
                p.rect(back ? x : x - 1, foot - 1 - (back ? 1 : 0), 4, 2, l.Shoes);
            }
        }
    }
    // Joins the two legs into hips. Long garments skip it, since drawTorso lays its panel over
    // this area afterwards.
    if (l.BottomStyle == Bottom::pants && !longBody(l.TopStyle))
        p.rect(f.bx, f.ly - 1, f.bw, 2, l.BottomColor);
    if (l.BottomStyle == Bottom::skirt) {
        int flare = d == Facing::left || d == Facing::right ? 1 : 2;
        p.poly({{f.bx, f.ly - 2},
                {f.bx + f.bw, f.ly - 2},
                {f.bx + f.bw + flare, f.ly + 3},
                {f.bx - flare, f.ly + 3}},
               l.BottomColor);
        // Repeats the flare of the polygon above, so the hem line spans the full lower edge;
        // change both together.
        p.rect(f.bx - flare, f.ly + 2, f.bw + 2 * flare, 1, l.BottomShade);
    }
    if (l.BottomStyle == Bottom::hakama) {
        // The cloth spreads a pixel wider on each side in a stride. It is painted after the legs
        // and so hides them down to the foot line.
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

namespace {
// The sleeve takes len rows and the hand two more below it, so an arm occupies len + 2 rows. A
// tank top leaves the whole arm in skin colour.
void drawArm(const Pen& p, const Look& l, int x, int y, int len, int w) {
    bool bare = l.TopStyle == Top::tank;
    p.rect(x, y, w, len, bare ? l.Skin : l.TopColor);
    p.rect(x, y + len, w, 2, l.Skin);
    // The cuff is one pixel wider than the arm. A thin arm grows to the left, a thick one to the
    // right: at x = 10, a width of 2 covers columns 9 to 11 and a width of 3 covers 10 to 13.
    if (l.TopStyle == Top::robe || l.TopStyle == Top::habit || l.TopStyle == Top::miko ||
        l.TopStyle == Top::kimono)
        p.rect(x - (w > 2 ? 0 : 1), y + len - 2, w + 1, 2, l.TopColor);  // wide sleeve
}

}  // namespace

// Paints the long skirt of the garment first, then the chest block, the front details and finally
// the arms, each over the last. It has to run after drawLegs, because long clothes are meant to
// cover the legs.
void drawTorso(const Pen& p, const Look& l, const Frame& f, Facing d, int step, int pose) {
    bool side = d == Facing::left || d == Facing::right;
    // Seen from the side the body is one pixel narrower at each edge; the code below uses these
    // values where the profile matters, not f.bx and f.bw.
    int bx = side ? f.bx + 1 : f.bx, bw = side ? f.bw - 2 : f.bw;
    int bottom = f.ly;
    if (longBody(l.TopStyle)) {
        // The hem ends above the standing shoes, which start on row 28, or level with their first
        // row; a coat stops one row higher than the rest and flares more.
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
    // Covers everything down to the waist again, so of the coat's opening only the part from f.ly
    // downwards stays visible.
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
                // Left out in the second pose, where the joined hands and sleeves take up this
                // part of the chest.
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
        // Sits outside the switch, so the clover can go on any outfit, but only in the front view.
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
        // The arm drops by one pixel on the side whose leg leads: left in step 0, right in step 2.
        int lDown = step == 0 ? swing : 0, rDown = step == 2 ? swing : 0;
        if (pose == 1 && l.TopStyle == Top::habit) {
            // Arms folded in prayer: sleeves meeting in front, hands raised together.
            p.rect(bx - 1, f.by + 1, 2, 5, l.TopColor);
            p.rect(bx + bw - 1, f.by + 1, 2, 5, l.TopColor);
            p.rect(f.cx() - 4, f.by + 4, 8, 3, l.TopColor);
            p.rect(f.cx() - 4, f.by + 6, 8, 1, l.Trim);
            // The hands go on last so that they show in front of the sleeves. The return then
            // skips the ordinary arms, which would otherwise be added as a second pair.
            p.rect(f.cx() - 1, f.by + 1, 2, 4, l.Skin);
            return;
        }
        drawArm(p, l, bx - aw, f.by + 1 + lDown, len, aw);
        if (pose == 1 && l.Holding == Carry::gohei)
            drawArm(p, l, bx + bw, f.by - 4, 4, aw);  // raised
        else
            drawArm(p, l, bx + bw, f.by + 1 + rDown, len, aw);
    } else {
        // Only the near arm is drawn in profile. It moves a pixel forward in step 0, together with
        // the near leg, and a pixel back in step 2.
        int swing = step == 0 ? -1 : step == 2 ? 1 : 0;
        drawArm(p, l, f.cx() - 1 + swing, f.by + 1, len, aw);
    }
}

}  // namespace hd::art::figure
