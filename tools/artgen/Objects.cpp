// The everyday things the relics are named after, each in the 24 × 24 symbol box.
// Like the other symbols they are told apart by outline first: a jar is round with a
// lid, a card is a flat slab, a spear is one long line.
#include "Symbols.h"

namespace hd::art {

namespace {

// A small five-pointed star of radius r around (cx, cy).
void littleStar(Canvas& c, int cx, int cy, int r, Color col) {
    c.Polygon({{cx, cy - r},
               {cx + r / 3, cy - r / 3},
               {cx + r, cy - r / 4},
               {cx + r / 2, cy + r / 4},
               {cx + r * 2 / 3, cy + r},
               {cx, cy + r / 2},
               {cx - r * 2 / 3, cy + r},
               {cx - r / 2, cy + r / 4},
               {cx - r, cy - r / 4},
               {cx - r / 3, cy - r / 3}},
              col);
}

// A long shaft from bottom-left to top-right, two pixels thick.
void shaft(Canvas& c, int x0, int y0, int x1, int y1, Color col) {
    c.Line(x0, y0, x1, y1, col);
    c.Line(x0 + 1, y0, x1 + 1, y1, col);
}

}  // namespace

void DrawObject(Canvas& c, Sym s, int x, int y, const Tone& t) {
    switch (s) {
        case Sym::jar:  // a round jar with a cloth lid and a label
            c.Ellipse(x + 3, y + 6, 18, 17, t.Base);
            c.Rect(x + 6, y + 4, 12, 4, t.Shade);
            c.Polygon({{x + 4, y + 4}, {x + 20, y + 4}, {x + 18, y}, {x + 6, y}}, pal::Cream);
            c.Rect(x + 5, y + 3, 14, 1, pal::Red);
            c.Rect(x + 8, y + 12, 8, 6, pal::Cream);
            c.Rect(x + 6, y + 10, 2, 6, t.Light);
            break;
        case Sym::cat:  // a beckoning cat: round head with ears, one paw raised
            c.Ellipse(x + 3, y + 11, 18, 13, t.Base);
            c.Ellipse(x + 4, y + 3, 16, 13, t.Base);
            c.Polygon({{x + 4, y + 7}, {x + 5, y}, {x + 10, y + 4}}, t.Base);
            c.Polygon({{x + 20, y + 7}, {x + 19, y}, {x + 14, y + 4}}, t.Base);
            c.Ellipse(x + 18, y + 1, 5, 7, t.Base);
            c.Rect(x + 8, y + 8, 2, 2, pal::Ink);
            c.Rect(x + 14, y + 8, 2, 2, pal::Ink);
            c.Rect(x + 11, y + 11, 2, 1, pal::Red);
            c.Rect(x + 6, y + 15, 12, 2, pal::Red);
            c.Ellipse(x + 10, y + 16, 4, 4, pal::Gold);
            break;
        case Sym::candyBag:  // a little paper bag, tied, with sweets peeking out
            c.Polygon({{x + 5, y + 8}, {x + 19, y + 8}, {x + 21, y + 23}, {x + 3, y + 23}}, t.Base);
            c.Polygon({{x + 7, y + 2}, {x + 17, y + 2}, {x + 15, y + 7}, {x + 9, y + 7}}, t.Light);
            c.Rect(x + 8, y + 7, 8, 2, pal::Red);
            c.Ellipse(x + 7, y + 12, 5, 5, t.Shade);
            c.Ellipse(x + 13, y + 15, 5, 5, t.Shade);
            c.Ellipse(x + 8, y + 18, 4, 4, pal::White);
            break;
        case Sym::tin:  // a drop tin: a squat cylinder with a round lid
            c.Rect(x + 3, y + 6, 18, 16, t.Base);
            c.Ellipse(x + 3, y + 19, 18, 5, t.Shade);
            c.Ellipse(x + 3, y + 3, 18, 6, pal::Grey);
            c.Ellipse(x + 6, y + 4, 12, 3, pal::Shine);
            c.Ellipse(x + 6, y + 11, 5, 5, pal::Red);
            c.Ellipse(x + 12, y + 13, 5, 5, pal::Gold);
            c.Ellipse(x + 9, y + 16, 4, 4, pal::Green);
            break;
        case Sym::map:  // a folded treasure map with a red cross
            c.Polygon({{x + 1, y + 4}, {x + 8, y + 2}, {x + 8, y + 21}, {x + 1, y + 23}}, t.Base);
            c.Polygon({{x + 8, y + 2}, {x + 16, y + 4}, {x + 16, y + 23}, {x + 8, y + 21}},
                      t.Light);
            c.Polygon({{x + 16, y + 4}, {x + 23, y + 2}, {x + 23, y + 21}, {x + 16, y + 23}},
                      t.Base);
            for (int k = 0; k < 4; ++k)
                c.Rect(x + 4 + k * 3, y + 16 - k * 2, 2, 1, pal::Brown);
            c.Line(x + 16, y + 7, x + 20, y + 11, pal::Red);
            c.Line(x + 20, y + 7, x + 16, y + 11, pal::Red);
            break;
        case Sym::ema:  // a votive plaque: a wooden pentagon on a red cord
            c.Polygon({{x + 12, y + 4},
                       {x + 23, y + 9},
                       {x + 23, y + 22},
                       {x + 1, y + 22},
                       {x + 1, y + 9}},
                      t.Base);
            c.Rect(x + 1, y + 20, 22, 2, t.Shade);
            c.Line(x + 12, y, x + 8, y + 8, pal::Red);
            c.Line(x + 12, y, x + 16, y + 8, pal::Red);
            c.Rect(x + 6, y + 12, 12, 1, t.Shade);
            c.Rect(x + 6, y + 15, 9, 1, t.Shade);
            break;
        case Sym::omamori:  // a charm pouch: a tall rounded bag with a knot on top
            c.RoundRect(x + 5, y + 5, 14, 19, 3, t.Base);
            c.Polygon({{x + 5, y + 8}, {x + 12, y + 4}, {x + 19, y + 8}}, t.Base);
            c.Ellipse(x + 9, y, 6, 5, pal::Gold);
            c.Rect(x + 8, y + 11, 8, 8, t.Light);
            c.Rect(x + 11, y + 12, 2, 6, t.Shade);
            break;
        case Sym::sweet:  // one wrapped sweet
            c.Polygon({{x, y + 6}, {x + 7, y + 10}, {x + 7, y + 14}, {x, y + 18}}, t.Light);
            c.Polygon({{x + 24, y + 6}, {x + 17, y + 10}, {x + 17, y + 14}, {x + 24, y + 18}},
                      t.Light);
            c.Ellipse(x + 5, y + 5, 14, 14, t.Base);
            c.Rect(x + 8, y + 8, 3, 2, pal::Shine);
            break;
        case Sym::piggy:  // a piggy bank with a coin slot
            c.Ellipse(x + 1, y + 6, 21, 15, t.Base);
            c.Ellipse(x + 18, y + 10, 6, 6, t.Shade);
            c.Polygon({{x + 14, y + 8}, {x + 17, y + 2}, {x + 19, y + 8}}, t.Base);
            c.Rect(x + 4, y + 19, 3, 4, t.Shade);
            c.Rect(x + 14, y + 19, 3, 4, t.Shade);
            c.Rect(x + 8, y + 6, 6, 2, pal::Ink);
            c.Rect(x + 15, y + 11, 2, 2, pal::Ink);
            c.Rect(x + 5, y + 10, 3, 3, t.Light);
            break;
        case Sym::wallet:  // a purse with a clasp
            c.RoundRect(x + 2, y + 8, 20, 14, 3, t.Base);
            c.Polygon({{x + 2, y + 12}, {x + 22, y + 12}, {x + 18, y + 8}, {x + 6, y + 8}},
                      t.Shade);
            c.Ring(x + 8, y + 3, 8, 8, pal::Gold);
            c.Rect(x + 10, y + 10, 4, 4, pal::Gold);
            c.Rect(x + 4, y + 15, 3, 4, t.Light);
            break;
        case Sym::card:  // a member's card: a flat slab with a stripe and stamps
            c.RoundRect(x + 1, y + 5, 22, 15, 2, t.Base);
            c.Rect(x + 1, y + 8, 22, 3, t.Shade);
            for (int k = 0; k < 4; ++k)
                c.Ellipse(x + 3 + k * 5, y + 13, 4, 4, k < 3 ? pal::Red : t.Light);
            break;
        case Sym::compass:  // a round compass with a red needle
            c.Ellipse(x + 1, y + 2, 22, 22, t.Shade);
            c.Ellipse(x + 3, y + 4, 18, 18, pal::Cream);
            c.Rect(x + 10, y, 4, 3, t.Shade);
            c.Polygon({{x + 12, y + 5}, {x + 15, y + 13}, {x + 9, y + 13}}, pal::Red);
            c.Polygon({{x + 12, y + 21}, {x + 15, y + 13}, {x + 9, y + 13}}, pal::Stone);
            break;
        case Sym::crest:  // a royal crest: a shield under a small crown
            c.Polygon({{x + 3, y + 7},
                       {x + 21, y + 7},
                       {x + 21, y + 15},
                       {x + 12, y + 24},
                       {x + 3, y + 15}},
                      t.Base);
            c.Rect(x + 11, y + 7, 2, 14, t.Light);
            c.Rect(x + 3, y + 12, 18, 2, t.Light);
            c.Polygon({{x + 5, y + 6},
                       {x + 6, y},
                       {x + 9, y + 3},
                       {x + 12, y},
                       {x + 15, y + 3},
                       {x + 18, y},
                       {x + 19, y + 6}},
                      pal::Gold);
            break;
        case Sym::earrings:  // two drops on hooks
            for (int k = 0; k < 2; ++k) {
                int ex = x + 2 + k * 11;
                c.Ring(ex + 1, y + 1, 6, 8, pal::Gold);
                c.Polygon({{ex + 4, y + 8}, {ex + 9, y + 16}, {ex + 4, y + 23}, {ex - 1, y + 16}},
                          t.Base);
                c.Rect(ex + 2, y + 13, 2, 3, t.Light);
            }
            break;
        case Sym::towel:  // a hand towel hung on a rod, striped at the ends
            c.Rect(x, y + 2, 24, 2, pal::Wood);
            c.Rect(x + 4, y + 4, 16, 19, t.Base);
            c.Rect(x + 4, y + 17, 16, 2, t.Shade);
            c.Rect(x + 4, y + 20, 16, 2, t.Shade);
            c.Rect(x + 6, y + 6, 2, 9, t.Light);
            break;
        case Sym::stones:  // a heap of round pebbles
            c.Ellipse(x + 1, y + 12, 11, 10, t.Shade);
            c.Ellipse(x + 11, y + 13, 12, 10, t.Base);
            c.Ellipse(x + 6, y + 4, 12, 11, t.Base);
            c.Rect(x + 9, y + 7, 3, 2, t.Light);
            c.Rect(x + 14, y + 16, 3, 2, t.Light);
            break;
        case Sym::foxtail:  // a cat teaser: a fluffy ear of grass on a bent stalk
            c.Line(x + 3, y + 23, x + 12, y + 12, pal::Pine);
            c.Ellipse(x + 10, y + 1, 9, 14, t.Base);
            c.Polygon({{x + 12, y}, {x + 23, y + 3}, {x + 17, y + 10}}, t.Base);
            for (int k = 0; k < 4; ++k)
                c.Rect(x + 12 + (k % 2) * 3, y + 3 + k * 3, 2, 1, t.Light);
            break;
        case Sym::hanky:  // a folded handkerchief with a lace edge and a tear drop
            c.Polygon({{x + 1, y + 4}, {x + 23, y + 4}, {x + 23, y + 22}, {x + 1, y + 22}}, t.Base);
            c.Polygon({{x + 1, y + 4}, {x + 23, y + 4}, {x + 12, y + 14}}, t.Light);
            for (int k = 0; k < 6; ++k)
                c.Rect(x + 2 + k * 4, y + 21, 2, 2, pal::White);
            c.Ellipse(x + 15, y + 14, 5, 6, pal::Azure);
            break;
        case Sym::bandage:  // a sticking plaster, tilted, with its pad
            c.Polygon({{x + 2, y + 16}, {x + 16, y + 2}, {x + 22, y + 8}, {x + 8, y + 22}}, t.Base);
            c.Polygon({{x + 8, y + 10}, {x + 12, y + 6}, {x + 18, y + 12}, {x + 14, y + 16}},
                      t.Light);
            for (int k = 0; k < 3; ++k)
                c.Rect(x + 11 + k * 2, y + 10 + (k % 2) * 2, 1, 1, t.Shade);
            break;
        case Sym::paper:  // a spoilt manuscript page, crossed out, its corner folded
            c.Polygon({{x + 3, y + 1},
                       {x + 16, y + 1},
                       {x + 21, y + 6},
                       {x + 21, y + 23},
                       {x + 3, y + 23}},
                      t.Base);
            c.Polygon({{x + 16, y + 1}, {x + 21, y + 6}, {x + 16, y + 6}}, t.Shade);
            for (int k = 0; k < 5; ++k)
                c.Rect(x + 6, y + 8 + k * 3, 12, 1, pal::Stone);
            c.Line(x + 5, y + 19, x + 19, y + 8, pal::Red);
            break;
        case Sym::tickets:  // a bundle of lottery slips, fanned, tied in the middle
            c.Polygon({{x + 1, y + 6}, {x + 17, y + 2}, {x + 19, y + 10}, {x + 3, y + 14}},
                      t.Shade);
            c.Rect(x + 3, y + 9, 19, 9, t.Base);
            c.Rect(x + 5, y + 11, 4, 5, t.Light);
            c.Rect(x + 11, y + 8, 2, 11, pal::Red);
            c.Line(x + 15, y + 11, x + 19, y + 15, pal::Slate);
            c.Line(x + 19, y + 11, x + 15, y + 15, pal::Slate);
            break;
        case Sym::blocks:  // two toy blocks and an arch: a stack of even squares
            c.Rect(x + 1, y + 13, 10, 10, t.Base);
            c.Rect(x + 13, y + 13, 10, 10, pal::Blue);
            c.Rect(x + 7, y + 2, 10, 10, pal::Red);
            c.Rect(x + 3, y + 15, 2, 2, t.Light);
            c.Rect(x + 9, y + 4, 2, 2, pal::Blush);
            c.Rect(x + 15, y + 15, 2, 2, pal::Sky);
            break;
        case Sym::chime:  // a glass wind bell with its paper strip
            c.Rect(x + 11, y, 2, 3, pal::Slate);
            c.Ellipse(x + 4, y + 2, 16, 14, t.Base);
            c.Rect(x + 4, y + 9, 16, 3, t.Base);
            c.Rect(x + 6, y + 5, 3, 4, pal::Shine);
            c.Rect(x + 11, y + 12, 1, 4, pal::Slate);
            c.Rect(x + 9, y + 16, 5, 8, pal::Cream);
            c.Rect(x + 4, y + 10, 16, 1, pal::Red);
            break;
        case Sym::scale:  // a dragon's scale: a pointed shield shape with ridges
            c.Polygon({{x + 12, y + 1},
                       {x + 22, y + 8},
                       {x + 19, y + 18},
                       {x + 12, y + 23},
                       {x + 5, y + 18},
                       {x + 2, y + 8}},
                      t.Base);
            c.Polygon({{x + 12, y + 1}, {x + 22, y + 8}, {x + 19, y + 18}, {x + 12, y + 23}},
                      t.Shade);
            c.Line(x + 6, y + 9, x + 11, y + 19, t.Light);
            c.Line(x + 9, y + 6, x + 12, y + 12, t.Light);
            break;
        case Sym::squareCoin:  // a square gold coin with a square hole
            c.Rect(x + 2, y + 2, 20, 20, t.Shade);
            c.Rect(x + 2, y + 2, 19, 19, t.Base);
            c.Frame(x + 5, y + 5, 13, 13, t.Light);
            for (int j = 9; j < 14; ++j)
                for (int i = 9; i < 14; ++i)
                    c.Set(x + i, y + j, pal::Clear);
            break;
        case Sym::pillow:  // a soft pillow with a crescent moon on it
            c.RoundRect(x, y + 6, 24, 15, 6, t.Base);
            c.Rect(x + 2, y + 18, 20, 2, t.Shade);
            c.Ellipse(x + 8, y + 8, 10, 10, pal::Gold);
            c.Ellipse(x + 11, y + 7, 9, 9, t.Base);
            break;
        case Sym::banknote:  // a bill folded in two
            c.Rect(x + 1, y + 5, 22, 14, t.Base);
            c.Polygon({{x + 1, y + 5}, {x + 12, y + 2}, {x + 12, y + 16}, {x + 1, y + 19}},
                      t.Light);
            c.Ellipse(x + 15, y + 8, 6, 7, t.Shade);
            c.Rect(x + 3, y + 7, 6, 1, t.Shade);
            break;
        case Sym::bento:  // a lunch box seen from above: rice, egg, shrimp, greens
            c.Rect(x + 1, y + 4, 22, 17, t.Base);
            c.Rect(x + 3, y + 6, 18, 13, pal::White);
            c.Rect(x + 12, y + 6, 1, 13, t.Base);
            c.Rect(x + 4, y + 8, 4, 3, pal::Gold);
            c.Rect(x + 8, y + 13, 3, 3, pal::Orange);
            c.Rect(x + 5, y + 15, 2, 2, pal::Green);
            c.Ellipse(x + 14, y + 8, 6, 5, pal::Orange);
            c.Rect(x + 15, y + 14, 5, 4, pal::Leaf);
            break;
        case Sym::spotlight:  // a stage lamp on a stand, its beam widening
            c.Polygon({{x + 11, y + 8}, {x + 24, y + 2}, {x + 24, y + 16}}, pal::Lemon);
            c.Polygon({{x + 2, y + 4}, {x + 12, y + 6}, {x + 12, y + 12}, {x + 2, y + 14}}, t.Base);
            c.Rect(x + 5, y + 13, 2, 8, t.Shade);
            c.Rect(x + 1, y + 21, 10, 2, t.Shade);
            break;
        case Sym::sandbag:  // a heavy sack tied at the neck
            c.Ellipse(x + 2, y + 7, 20, 17, t.Base);
            c.Polygon({{x + 7, y + 1}, {x + 17, y + 1}, {x + 14, y + 8}, {x + 10, y + 8}}, t.Base);
            c.Rect(x + 9, y + 7, 6, 2, pal::Umber);
            c.Rect(x + 6, y + 13, 3, 5, t.Light);
            c.Rect(x + 4, y + 20, 16, 2, t.Shade);
            break;
        case Sym::pen:  // a red pen lying across, its cap and nib
            c.Polygon({{x + 2, y + 18}, {x + 18, y + 2}, {x + 22, y + 6}, {x + 6, y + 22}}, t.Base);
            c.Polygon({{x + 14, y + 6}, {x + 18, y + 2}, {x + 22, y + 6}, {x + 18, y + 10}},
                      t.Shade);
            c.Polygon({{x, y + 24}, {x + 2, y + 18}, {x + 6, y + 22}}, pal::Ink);
            c.Line(x + 7, y + 15, x + 15, y + 7, t.Light);
            break;
        case Sym::whistle:  // a whistle on a cord
            c.Ellipse(x + 2, y + 9, 13, 13, t.Base);
            c.Rect(x + 8, y + 9, 15, 6, t.Base);
            c.Rect(x + 19, y + 9, 4, 2, t.Shade);
            c.Ellipse(x + 6, y + 13, 5, 5, t.Shade);
            c.Line(x + 4, y + 10, x + 10, y + 1, pal::Red);
            c.Line(x + 10, y + 1, x + 16, y + 9, pal::Red);
            break;
        case Sym::abacus:  // a wooden frame with rows of beads
            c.Frame(x + 1, y + 3, 22, 18, t.Base);
            c.Frame(x + 2, y + 4, 20, 16, t.Base);
            c.Rect(x + 3, y + 9, 18, 1, t.Shade);
            for (int col = 0; col < 4; ++col) {
                c.Rect(x + 5 + col * 4, y + 5, 1, 14, pal::Slate);
                c.Ellipse(x + 4 + col * 4, y + 5, 4, 3, pal::Umber);
                for (int k = 0; k < 2; ++k)
                    c.Ellipse(x + 4 + col * 4, y + 11 + k * 3 + (col % 2) * 2, 4, 3, pal::Umber);
            }
            break;
        case Sym::clock:  // a round clock with twelve marks
            c.Ellipse(x + 1, y + 1, 22, 22, t.Base);
            c.Ellipse(x + 3, y + 3, 18, 18, pal::Cream);
            for (auto [dx, dy] :
                 {std::pair{0, -7}, {7, 0}, {0, 7}, {-7, 0}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}})
                c.Rect(x + 11 + dx, y + 11 + dy, 2, 2, pal::Slate);
            c.Rect(x + 11, y + 6, 2, 6, pal::Ink);
            c.Rect(x + 11, y + 11, 6, 2, pal::Ink);
            break;
        case Sym::daruma:  // a round roly-poly doll: a red egg with a white face
            c.Ellipse(x + 2, y + 2, 20, 22, t.Base);
            c.Ellipse(x + 6, y + 5, 12, 10, pal::Skin);
            c.Rect(x + 8, y + 8, 2, 2, pal::Ink);
            c.Rect(x + 14, y + 8, 2, 2, pal::Ink);
            c.Rect(x + 10, y + 12, 4, 1, pal::Ink);
            c.Rect(x + 7, y + 17, 10, 2, pal::Gold);
            break;
        case Sym::brooch:  // twin stars on an oval brooch
            c.Ellipse(x, y + 4, 24, 17, t.Shade);
            c.Ellipse(x + 1, y + 5, 22, 15, t.Base);
            littleStar(c, x + 7, y + 12, 5, pal::Shine);
            littleStar(c, x + 16, y + 12, 5, pal::Shine);
            break;
        case Sym::bow:  // a bow with its string and an arrow
            for (int j = 0; j < 24; ++j) {
                int d = (j - 12) * (j - 12) / 14;
                c.Rect(x + 5 + d, y + j, 3, 1, t.Base);
            }
            c.Rect(x + 15, y, 1, 24, pal::White);
            c.Rect(x + 4, y + 11, 19, 2, pal::Slate);
            c.Polygon({{x + 20, y + 8}, {x + 24, y + 12}, {x + 20, y + 16}}, pal::Grey);
            break;
        case Sym::spear:  // a long shaft with a leaf blade
            shaft(c, x + 1, y + 23, x + 16, y + 8, pal::Wood);
            c.Polygon({{x + 14, y + 7}, {x + 24, y}, {x + 17, y + 10}}, t.Base);
            c.Polygon({{x + 14, y + 7}, {x + 24, y}, {x + 16, y + 6}}, t.Light);
            c.Rect(x + 13, y + 9, 3, 3, pal::Red);
            break;
        case Sym::staff:  // a crooked walking staff with a small orb
            shaft(c, x + 4, y + 23, x + 14, y + 6, t.Base);
            c.Ring(x + 11, y, 10, 9, t.Base);
            c.Ellipse(x + 13, y + 2, 6, 5, pal::Sky);
            break;
        case Sym::stick:  // a plain stick with a twig and a leaf
            shaft(c, x + 2, y + 23, x + 20, y + 1, t.Base);
            c.Line(x + 12, y + 11, x + 6, y + 6, t.Base);
            c.Ellipse(x + 3, y + 3, 5, 4, pal::Leaf);
            break;
        case Sym::bottle:  // a hot-water bottle: a flat flask with a screw cap and ribs
            c.RoundRect(x + 3, y + 6, 18, 17, 4, t.Base);
            c.Rect(x + 9, y + 1, 6, 6, pal::Slate);
            for (int k = 0; k < 4; ++k)
                c.Rect(x + 6, y + 10 + k * 3, 12, 1, t.Shade);
            c.Rect(x + 5, y + 9, 2, 6, t.Light);
            break;
        case Sym::headband:  // a tied headband: a band with two flying ends
            c.Ring(x + 1, y + 6, 20, 12, t.Base);
            c.Ring(x + 2, y + 7, 18, 10, t.Base);
            c.Ring(x + 3, y + 8, 16, 8, t.Shade);
            c.Polygon({{x + 17, y + 12}, {x + 24, y + 16}, {x + 22, y + 23}}, t.Base);
            c.Polygon({{x + 16, y + 14}, {x + 18, y + 23}, {x + 14, y + 22}}, t.Shade);
            c.Ellipse(x + 15, y + 10, 5, 5, t.Shade);
            break;
        case Sym::greatsword:  // a broad two-handed blade, longer than the sword
            c.Polygon(
                {{x + 1, y + 17}, {x + 17, y + 1}, {x + 23, y}, {x + 22, y + 6}, {x + 6, y + 22}},
                t.Base);
            c.Line(x + 5, y + 17, x + 20, y + 2, t.Light);
            c.Polygon({{x, y + 14}, {x + 3, y + 11}, {x + 12, y + 20}, {x + 9, y + 23}}, pal::Gold);
            c.Polygon({{x, y + 24}, {x + 1, y + 19}, {x + 4, y + 22}}, pal::Umber);
            break;
        default:
            break;
    }
}

}  // namespace hd::art
