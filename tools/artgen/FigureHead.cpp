// Face, hair and headwear of a figure, and the things it carries.
#include <algorithm>

#include "FigureParts.h"

namespace hd::art::figure {

// ---- head, face and hair -----------------------------------------------------------

namespace {
void drawEye(const Pen& p, int x, int y) {
    p.rect(x, y, 1, 2, pal::Ink);
    if (p.s > 1) {
        p.pixel(x * p.s + p.s - 1, y * p.s + 1, pal::Shine);
        p.pixel(x * p.s + p.s - 2, y * p.s + 1, pal::Shine);
    }
}

}  // namespace

// Handles the front and left views and draws nothing for the others: the back shows no face, and
// DrawFigure turns right into left beforehand. Hair and headwear painted later may cover parts of
// it.
void drawFace(const Pen& p, const Look& l, const Frame& f, Facing d) {
    int ey = f.eyeY();
    if (d == Facing::down) {
        // Both eyes stand four columns in from their edge of the head. For hx = 9 and hw = 14 they
        // are at 13 and 18, within a head spanning 9 to 22.
        int lx = f.hx + 4, rx = f.hx + f.hw - 5;
        drawEye(p, lx, ey);
        drawEye(p, rx, ey);
        p.rect(lx - 1, ey + 2, 1, 1, pal::Blush);
        p.rect(rx + 1, ey + 2, 1, 1, pal::Blush);
        if (p.s > 1) {
            int mx = (f.hx + f.hw / 2) * p.s, my = (ey + 3) * p.s;
            // Gives a mouth exactly p.s pixels wide around the middle: -1 and 0 for a scale of 2,
            // and -1, 0 and 1 for 3.
            for (int i = -p.s / 2; i < p.s / 2 + p.s % 2; ++i)
                p.pixel(mx + i, my, pal::Rose);
        }
        if (l.Glasses) {
            // Frame is called on the canvas itself, so offset and scale are applied by hand here.
            // Each lens starts one unit up and left of its eye, which puts the eye in the middle
            // of its three columns.
            p.c.Frame(p.ox + (lx - 1) * p.s, p.oy + (ey - 1) * p.s, 3 * p.s, 4 * p.s, pal::Slate);
            p.c.Frame(p.ox + (rx - 1) * p.s, p.oy + (ey - 1) * p.s, 3 * p.s, 4 * p.s, pal::Slate);
            // Fills just the gap between the lenses: with eyes at 13 and 18 it covers columns 15
            // and 16, and the right lens begins at 17.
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
    // Only the styles that hang down need something here, painted before the head so that their
    // roots vanish under it. Twin tails and the bun are added for the back view by drawFigure.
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
    // In the back view drawFigure paints no skin oval, so this ellipse is the head itself.
    p.ellipse(f.hx - 1, f.hy - 1, f.hw + 2, f.hh + 1, h);
    p.rect(f.hx + 1, f.hy + f.hh - 3, f.hw - 2, 1, hs);
    // The limit keeps the last spike on the head: with hx = 9 and hw = 14 the spikes start at 10,
    // 14 and 18, and the last base ends at 22.
    if (l.HairStyle == Hair::spiky)
        for (int x = f.hx + 1; x < f.hx + f.hw - 3; x += 4)
            p.poly({{x, f.hy + 1}, {x + 4, f.hy + 1}, {x + 1, f.hy - 3}}, h);
}

// The hair that falls behind the body (drawn before it) in the front and side views.
void drawHairBehind(const Pen& p, const Look& l, const Frame& f, Facing d) {
    Color h = l.HairColor, hs = l.HairShade;
    bool side = d == Facing::left || d == Facing::right;
    if (l.HairStyle == Hair::straightLong) {
        // In profile the hair covers only the rear half and reaches one pixel past the back of the
        // head.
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
    // From the front the body hides a hanging tail; drawHairFront shows a tuft above the crown
    // instead.
    if (l.HairStyle == Hair::ponytail && side) {
        p.ellipse(f.hx + f.hw - 3, f.hy + 2, 6, 12, h);
    }
}

// Lays the hair over a finished head and face: first a cap common to all styles, then the back of
// the head in profile, then the shapes of the style. It must follow drawFace, since fringes are
// meant to overlap the brow.
void drawHairFront(const Pen& p, const Look& l, const Frame& f, Facing d) {
    if (l.HairStyle == Hair::none)
        return;
    Color h = l.HairColor, hs = l.HairShade;
    int hx = f.hx, hy = f.hy, hw = f.hw;
    bool side = d != Facing::down;  // left (right is mirrored)
    int fringe = l.HairStyle == Hair::crop ? 3 : 4;
    // Cap over the top of the head.
    p.clip(hx - 2, hy - 3, hw + 4, fringe + 3);
    // The ellipse is nearly as tall as the head, and only the clip keeps it off the face. The clip
    // starts at hy - 3 and is fringe + 3 rows high, so the cap ends above hy + fringe: three rows
    // into the head for a crop, four for the others.
    p.ellipse(hx - 1, hy - 1, hw + 2, f.hh, h);
    // Without this, the shapes that follow would be cut to the cap as well.
    p.unclip();
    if (side) {
        // The back half of the head is hair down to the nape.
        bool shortHair = l.HairStyle == Hair::crop || l.HairStyle == Hair::spiky;
        // Hair starts three fifths of the way back, at hx + 8 for a width of 14, which leaves the
        // front of the profile free for the face. Short styles stop at a fixed depth; the others
        // follow the height of the head.
        p.clip(hx + hw * 3 / 5, hy - 2, hw, shortHair ? 10 : f.hh - 3);
        p.ellipse(hx - 1, hy - 1, hw + 2, f.hh + 1, h);
        p.unclip();
    }
    // A gloss on the crown.
    Color gloss = lighter(h);
    // Painted before the style's own shapes, so a spike or bun may cover part of the gloss.
    p.rect(side ? hx + 4 : hx + 3, hy, 4, 1, gloss);
    p.rect(side ? hx + 3 : hx + 2, hy + 1, 2, 1, gloss);
    switch (l.HairStyle) {
        case Hair::spiky:
            for (int x = hx; x < hx + hw - 1; x += 3)
                p.poly({{x, hy + 3}, {x + 3, hy + 3}, {x + 1, hy + 6}}, h);
            // These upward spikes use the same positions as those in drawBackHair, so the outline
            // of the head matches when the figure turns round. Change both together.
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
                // The shade bands lie across the side locks and therefore have to come after them.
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
                // The ties sit where drawHairBehind starts the tails, and drawFigure repeats them
                // at the same places for the back view.
                p.rect(hx - 2, hy + 3, 3, 2, pal::Red);
                p.rect(hx + hw - 1, hy + 3, 3, 2, pal::Red);
            } else {
                p.rect(hx + hw - 3, hy + 3, 3, 2, pal::Red);
            }
            break;
        case Hair::sweptEye:
            if (!side) {
                // Hangs over the right of the picture, across the columns of the eye at hx + hw -
                // 5. As the face is already painted, the fringe hides whatever lies under it.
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
                // Marks the root of the tail that drawHairBehind has already hung at the back of
                // the head.
                p.rect(hx + hw - 3, hy + 1, 3, 2, pal::Red);
            }
            break;
        case Hair::bun:
            // The bun is seven pixels wide. Moving it three to the left centres it in the front
            // view; without the shift it sits over the rear half in profile.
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

// Runs after the hair so that hats and cloth cover it. Hood and veil also cover the face, which
// the caller must then draw again.
void drawHeadwear(const Pen& p, const Look& l, const Frame& f, Facing d) {
    int hx = f.hx, hy = f.hy, hw = f.hw;
    Color c = l.HeadColor;
    switch (l.Head) {
        case Headwear::headband:
            p.rect(hx - 1, hy + 3, hw + 2, 2, c);
            // The loose ends of the band show only where the knot is in view: trailing behind in
            // profile, hanging down from the middle at the back.
            if (d == Facing::left)
                p.poly({{hx + hw, hy + 4}, {hx + hw + 4, hy + 6}, {hx + hw + 3, hy + 8}}, c);
            if (d == Facing::up)
                p.poly({{f.cx(), hy + 4}, {f.cx() + 3, hy + 9}, {f.cx() - 1, hy + 8}}, c);
            break;
        case Headwear::strawHat:
            p.ellipse(hx - 4, hy + 1, hw + 8, 6, pal::Straw);
            // The crown goes over the brim, and the red band over both; any other order would bury
            // the band.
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
                // From behind the cloth covers the whole head, so the face opening below must not
                // be cut.
                break;
            }
            p.ellipse(hx - 2, hy - 2, hw + 4, f.hh + 4, c);
            if (!veil)
                p.poly({{hx + 3, hy - 1}, {hx + hw - 3, hy - 1}, {f.cx(), hy - 4}}, c);
            // From the front the opening leaves two columns of cloth on either side. In profile it
            // starts at the front edge and is five narrower than the head, so the cloth stays at
            // the back: nine open columns for a width of 14.
            int fx = d == Facing::down ? hx + 2 : hx, fw = d == Facing::down ? hw - 4 : hw - 5;
            // A hood fills the opening with the shaded skin tone, a veil with the normal one.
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
    // Seen from behind, the pack is in front of its bearer, so that view is left to
    // drawCarryFront.
    if (l.Holding == Carry::backpack && d != Facing::up) {
        // A pack taller than its bearer's head, with a rolled blanket on top.
        int x = d == Facing::down ? f.hx - 2 : f.hx + f.hw - 4;
        int w = d == Facing::down ? f.hw + 4 : 8;
        p.rect(x, f.hy, w, f.ly - f.hy - 2, pal::Wood);
        p.rect(x, f.hy - 2, w, 3, pal::Red);
    }
    // In the left view the sword is on the far hip, so it is painted before the body, which then
    // covers part of it.
    if (l.Holding == Carry::sword && d == Facing::left)
        p.poly({{f.bx + f.bw, f.by + 1},
                {f.bx + f.bw + 2, f.by},
                {f.bx + f.bw - 5, f.ly + 4},
                {f.bx + f.bw - 6, f.ly + 3}},
               pal::Wood);
}

// Paints last of all, over clothes, arms and hair. Only the book and the gohei react to the pose.
void drawCarryFront(const Pen& p, const Look& l, const Frame& f, Facing d, int pose) {
    int bx = f.bx, by = f.by, bw = f.bw;
    switch (l.Holding) {
        case Carry::backpack:
            if (d == Facing::up) {
                // Same size and place as the pack that drawCarryBehind paints for the front view,
                // so it does not jump when the figure turns.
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
                // Covers the lower end of the neck drawn just before, so that neck and body join;
                // the sound hole then goes on top.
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
            // In the second pose the book lies open across the chest with a fold in the middle;
            // otherwise it is a closed book at the side.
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
            // The raised position belongs with the raised arm in drawTorso, which tests the same
            // pose, so the two must change together.
            bool raised = pose == 1 && d == Facing::down;
            int hx = d == Facing::down ? bx + bw + (raised ? 3 : 1) : f.cx() - 1;
            // When lowered this comes to f.ly - 1, the row where a normal arm's hand ends. For by
            // = 16 and ly = 24 the stick runs from row 23 up to 14; raised, it runs from 12 up to
            // 4.
            int hy = raised ? by - 4 : by + f.ly - by - 1;
            int top = raised ? hy - 8 : hy - 9;
            p.rect(hx, top, 1, hy - top + 1, pal::Wood);
            for (int k = 0; k < 3; ++k) {
                // k % 2 moves the middle pair one pixel further out than the first and third,
                // which gives the paper strips their zigzag on both sides of the stick.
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
                // The sword changes sides in the picture between front and back views, which keeps
                // it on the same hip of the figure.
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

}  // namespace hd::art::figure
