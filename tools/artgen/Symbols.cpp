/*
 * Paints small emblems from flat shapes in a box of about 24 × 24 pixels. DrawSymbol picks the
 * case for a symbol and takes its colours from the tone, with fixed palette colours for materials
 * such as wood or glass; symbols without a case go on to DrawObject. SymbolIcon calls it on a
 * fresh canvas and adds the ink line once the shape is complete. The moon and the horseshoe set
 * pixels to the clear colour to cut holes, so on a canvas that already has a picture they cut into
 * that as well.
 */
#include "Symbols.h"

namespace hd::art {

namespace {

// The point x, y is the top-left corner of the star's box and r is half its width. Multiplying
// before dividing keeps the rounding below one pixel: with r = 6 the point 15, 8 lands at 7, 4.
void starShape(Canvas& c, int x, int y, int r, Color col) {
    // Five points; coordinates of a unit star scaled by r/12 on a 24 box.
    static const int pts[10][2] = {{12, 0},  {15, 8}, {24, 9}, {17, 14}, {19, 23},
                                   {12, 18}, {5, 23}, {7, 14}, {0, 9},   {9, 8}};
    std::vector<Point> v;
    for (auto& p : pts)
        v.push_back({x + p[0] * r / 12, y + p[1] * r / 12});
    c.Polygon(v, col);
}

// Two overlapping ellipses form the lobes and a triangle the tip. For w = 22 the lobes are 12 wide
// and start at x and x + 10, so they share 2 pixels in the middle, and the tip lies at y + 20.
void heartShape(Canvas& c, int x, int y, int w, Color col) {
    int h = w * 11 / 12;
    c.Ellipse(x, y, w / 2 + 1, w / 2, col);
    c.Ellipse(x + w / 2 - 1, y, w / 2 + 1, w / 2, col);
    c.Polygon({{x, y + w / 4}, {x + w, y + w / 4}, {x + w / 2, y + h}}, col);
}

}  // namespace

// The corner x, y is added to every coordinate, so the cases can be read as plain positions in the
// box. Later shapes cover earlier ones, and each case needs its break, or the next symbol would be
// painted on top.
void DrawSymbol(Canvas& c, Sym s, int x, int y, const Tone& t) {
    switch (s) {
        case Sym::star:
            starShape(c, x, y, 12, t.Base);
            // Half the size and moved by 6, the small star keeps the centre of the large one at
            // 12, 12.
            starShape(c, x + 6, y + 6, 6, t.Light);
            break;
        case Sym::heart:
            heartShape(c, x + 1, y + 2, 22, t.Base);
            c.Rect(x + 5, y + 6, 3, 3, t.Light);
            break;
        case Sym::coin:
            c.Ellipse(x + 2, y + 2, 20, 20, t.Shade);
            // One pixel smaller from the same corner, this disc leaves a shaded rim at the right
            // and bottom.
            c.Ellipse(x + 2, y + 2, 19, 19, t.Base);
            c.Ring(x + 6, y + 6, 11, 11, t.Shade);
            c.Rect(x + 11, y + 8, 2, 7, t.Light);
            break;
        case Sym::coins:
            // Coins are stacked from the bottom up, so each one covers the back of the one below.
            // The base ellipse sits one pixel higher and is one lower in height than its shade,
            // which leaves a dark edge of two rows under each coin.
            for (int k = 0; k < 4; ++k) {
                c.Ellipse(x + 3, y + 14 - k * 4, 18, 8, t.Shade);
                c.Ellipse(x + 3, y + 13 - k * 4, 18, 7, t.Base);
            }
            c.Rect(x + 8, y + 3, 8, 1, t.Light);
            break;
        case Sym::book:
            c.Rect(x + 3, y + 3, 18, 19, t.Shade);
            c.Rect(x + 3, y + 2, 17, 18, t.Base);
            // The pages cover the last two rows of the front cover and leave one row of shade at y
            // + 21 as the back cover.
            c.Rect(x + 6, y + 18, 15, 3, pal::White);
            c.Rect(x + 3, y + 2, 3, 19, t.Shade);
            c.Rect(x + 9, y + 6, 8, 2, t.Light);
            break;
        case Sym::dumbbell:
            // The bar goes first so that the weights cover its ends, with one pixel of overlap on
            // each side.
            c.Rect(x + 6, y + 10, 12, 4, pal::Grey);
            c.RoundRect(x + 1, y + 4, 6, 16, 2, t.Base);
            c.RoundRect(x + 17, y + 4, 6, 16, 2, t.Base);
            c.Rect(x + 2, y + 5, 2, 6, t.Light);
            c.Rect(x + 18, y + 5, 2, 6, t.Light);
            break;
        case Sym::clover:
            // The offsets place a leaf above, right, below and left of the centre. Naming
            // std::pair in the first entry lets the type of the whole list be deduced.
            for (auto [dx, dy] : {std::pair{0, -6}, {6, 0}, {0, 6}, {-6, 0}}) {
                c.Ellipse(x + 7 + dx, y + 6 + dy, 10, 10, t.Base);
            }
            c.Rect(x + 11, y + 15, 2, 9, t.Shade);
            c.Rect(x + 9, y + 3, 2, 2, t.Light);
            break;
        case Sym::mirror:
            // The handle starts three rows inside the frame, which is painted over it and hides
            // the joint.
            c.Rect(x + 10, y + 15, 4, 9, pal::Wood);
            c.Ellipse(x + 4, y, 16, 18, t.Base);
            c.Ellipse(x + 7, y + 3, 10, 12, pal::Sky);
            c.Rect(x + 9, y + 5, 2, 4, pal::Shine);
            break;
        case Sym::bag:
            // Two rings one pixel apart make a thicker handle; the body then hides everything from
            // y + 6 down.
            c.Ring(x + 7, y, 10, 10, t.Shade);
            c.Ring(x + 8, y + 1, 8, 8, t.Shade);
            c.RoundRect(x + 2, y + 6, 20, 17, 4, t.Base);
            c.Rect(x + 2, y + 10, 20, 2, t.Shade);
            c.Rect(x + 10, y + 13, 4, 4, pal::Gold);
            break;
        case Sym::chest:
            c.RoundRect(x + 1, y + 3, 22, 9, 3, t.Base);
            c.Rect(x + 1, y + 11, 22, 11, t.Shade);
            c.Rect(x + 1, y + 11, 22, 2, pal::Gold);
            c.Rect(x + 10, y + 10, 4, 6, pal::Gold);
            c.Rect(x + 4, y + 5, 16, 1, t.Light);
            break;
        case Sym::moon:
            c.Ellipse(x + 2, y + 1, 20, 22, t.Base);
            // Tests each pixel of the box against an ellipse. Coordinates are doubled so that its
            // centre can lie at 16.5, 7 without fractions, and the half axes of 8 and 9 are
            // doubled too. In row 7, column 13 gives 49 * 81 = 3969, below the limit of 5184, and
            // is cut; column 12 gives 81 * 81 = 6561 and stays. The cut spans columns 13 to 20 and
            // rows 3 to 11.
            for (int j = 0; j < 24; ++j)
                for (int i = 0; i < 24; ++i) {
                    int dx = 2 * i - 33, dy = 2 * j - 14;  // the bite
                    if (dx * dx * 81 + dy * dy * 64 <= 64 * 81)
                        c.Set(x + i, y + j, pal::Clear);
                }
            c.Rect(x + 5, y + 8, 2, 6, t.Light);
            break;
        case Sym::brokenSword: {
            // A blade snapped in two over a burst: the boss fight.
            std::vector<Point> burst;
            for (int k = 0; k < 16; ++k) {
                static const int r[2] = {12, 7};
                // Sines of 16 equal steps round a circle, in hundredths, so no floating point is
                // needed.
                static const int dx[16] = {0, 38,  71,  92,  100,  92,  71,  38,
                                           0, -38, -71, -92, -100, -92, -71, -38};
                // Reading the table four steps, a quarter turn, ahead gives the cosine. Radii of
                // 12 and 7 take turns and make eight spikes: k = 0 gives the point 12, 0 at the
                // top, and k = 1 gives 12 + 38 * 7 / 100 = 14 and 12 - 92 * 7 / 100 = 6.
                int a = k, b = (k + 4) % 16;
                burst.push_back({x + 12 + dx[a] * r[k % 2] / 100, y + 12 - dx[b] * r[k % 2] / 100});
            }
            c.Polygon(burst, t.Base);
            c.Ellipse(x + 7, y + 7, 10, 10, t.Light);
            // The two halves carry their own ink line so they read on the burst.
            Canvas blade(24, 24);
            // Points on this canvas leave out x and y, since the blit adds them. The outline has
            // to be made here before the blit, so that it follows the blades and not the burst.
            blade.Polygon({{2, 19}, {9, 12}, {12, 15}, {5, 22}}, pal::Grey);
            blade.Polygon({{13, 9}, {20, 2}, {23, 1}, {22, 4}, {15, 11}}, pal::Grey);
            blade.Line(4, 19, 9, 14, pal::Shine);
            blade.Rect(0, 21, 4, 3, pal::Umber);
            blade.Polygon({{1, 17}, {3, 15}, {8, 20}, {6, 22}}, pal::Gold);
            blade.Outline(pal::Ink);
            c.Blit(blade, x, y);
            break;
        }
        case Sym::key:
            c.Ring(x + 1, y + 1, 11, 11, t.Base);
            c.Ring(x + 2, y + 2, 9, 9, t.Base);
            c.Polygon({{x + 9, y + 9}, {x + 11, y + 7}, {x + 23, y + 19}, {x + 21, y + 21}},
                      t.Base);
            c.Rect(x + 15, y + 16, 3, 5, t.Base);
            c.Rect(x + 19, y + 20, 3, 3, t.Base);
            break;
        case Sym::gem:
            c.Polygon({{x + 5, y + 3},
                       {x + 19, y + 3},
                       {x + 23, y + 9},
                       {x + 12, y + 23},
                       {x + 1, y + 9}},
                      t.Base);
            // Repaints everything below the widest row, y + 9, so only the upper facets keep the
            // base colour.
            c.Polygon({{x + 1, y + 9}, {x + 23, y + 9}, {x + 12, y + 23}}, t.Shade);
            c.Polygon({{x + 7, y + 4}, {x + 12, y + 4}, {x + 9, y + 8}}, t.Light);
            break;
        case Sym::shield:
            c.Polygon({{x + 2, y + 1},
                       {x + 22, y + 1},
                       {x + 22, y + 11},
                       {x + 12, y + 23},
                       {x + 2, y + 11}},
                      t.Base);
            // Darkens the right half along the middle line; the upright of the cross drawn next
            // covers that seam.
            c.Polygon({{x + 12, y + 1}, {x + 22, y + 1}, {x + 22, y + 11}, {x + 12, y + 23}},
                      t.Shade);
            c.Rect(x + 11, y + 4, 2, 14, t.Light);
            c.Rect(x + 6, y + 8, 12, 2, t.Light);
            break;
        case Sym::sword:
            c.Polygon({{x + 9, y + 12},
                       {x + 20, y + 1},
                       {x + 23, y + 1},
                       {x + 23, y + 4},
                       {x + 12, y + 15}},
                      pal::Grey);
            c.Line(x + 11, y + 13, x + 21, y + 3, pal::Shine);
            // The upper edge of this guard follows y = x + 3 within the box, and the foot of the
            // blade at 9, 12 and 12, 15 lies on it. Blade and guard thus meet without a gap, so
            // move them together.
            c.Polygon({{x + 4, y + 13}, {x + 7, y + 10}, {x + 14, y + 17}, {x + 11, y + 20}},
                      t.Base);
            c.Polygon({{x + 2, y + 20}, {x + 7, y + 15}, {x + 9, y + 17}, {x + 4, y + 22}},
                      t.Shade);
            break;
        case Sym::potion:
            c.Rect(x + 9, y, 6, 3, pal::Wood);
            c.Rect(x + 10, y + 3, 4, 5, pal::Sky);
            c.Ellipse(x + 3, y + 6, 18, 18, pal::Sky);
            // The liquid stays one pixel inside the glass at the left, right and bottom but starts
            // five rows lower, which leaves a clear space above it.
            c.Ellipse(x + 4, y + 11, 16, 12, t.Base);
            c.Rect(x + 7, y + 9, 2, 4, pal::Shine);
            break;
        case Sym::ring:
            // The two outer rings form the band; the third, in shade, marks its inner edge. The
            // stone is drawn afterwards and covers the top of the band.
            c.Ring(x + 3, y + 7, 18, 16, t.Base);
            c.Ring(x + 4, y + 8, 16, 14, t.Base);
            c.Ring(x + 5, y + 9, 14, 12, t.Shade);
            c.Polygon({{x + 8, y + 4}, {x + 12, y}, {x + 16, y + 4}, {x + 12, y + 9}}, pal::Sky);
            c.Rect(x + 11, y + 2, 1, 2, pal::Shine);
            break;
        case Sym::crown:
            c.Polygon({{x + 1, y + 6},
                       {x + 7, y + 12},
                       {x + 12, y + 3},
                       {x + 17, y + 12},
                       {x + 23, y + 6},
                       {x + 21, y + 20},
                       {x + 3, y + 20}},
                      t.Base);
            c.Rect(x + 3, y + 17, 18, 3, t.Shade);
            c.Rect(x + 11, y + 12, 3, 3, pal::Red);
            break;
        case Sym::bell:
            c.Ellipse(x + 5, y + 2, 14, 14, t.Base);
            // The skirt begins at y + 9, where the dome reaches its full width of 14, with the
            // same width, so the side runs on without a step.
            c.Polygon({{x + 5, y + 9}, {x + 19, y + 9}, {x + 22, y + 19}, {x + 2, y + 19}}, t.Base);
            c.Rect(x + 2, y + 18, 20, 2, t.Shade);
            c.Ellipse(x + 10, y + 19, 5, 5, t.Shade);
            c.Rect(x + 8, y + 5, 2, 8, t.Light);
            break;
        case Sym::feather:
            c.Polygon({{x + 20, y + 1},
                       {x + 23, y + 3},
                       {x + 10, y + 20},
                       {x + 3, y + 21},
                       {x + 6, y + 13}},
                      t.Base);
            // The shaft starts below and to the left of the vane, so a short bare end shows.
            c.Line(x + 2, y + 23, x + 19, y + 4, t.Shade);
            break;
        case Sym::hourglass:
            c.Rect(x + 3, y + 1, 18, 3, pal::Wood);
            c.Rect(x + 3, y + 20, 18, 3, pal::Wood);
            c.Polygon({{x + 5, y + 4},
                       {x + 19, y + 4},
                       {x + 13, y + 12},
                       {x + 19, y + 20},
                       {x + 5, y + 20},
                       {x + 11, y + 12}},
                      pal::Sky);
            // Both sand triangles must stay inside the glass, whose sides narrow to two pixels at
            // y + 12.
            c.Polygon({{x + 8, y + 20}, {x + 16, y + 20}, {x + 12, y + 15}}, t.Base);
            c.Polygon({{x + 8, y + 6}, {x + 16, y + 6}, {x + 12, y + 10}}, t.Base);
            break;
        case Sym::scroll:
            c.Rect(x + 4, y + 4, 16, 16, pal::Cream);
            c.Ellipse(x + 1, y + 1, 22, 6, t.Base);
            c.Ellipse(x + 1, y + 17, 22, 6, t.Base);
            c.Rect(x + 7, y + 9, 10, 1, pal::Stone);
            c.Rect(x + 7, y + 12, 8, 1, pal::Stone);
            c.Rect(x + 7, y + 15, 10, 1, pal::Stone);
            break;
        case Sym::lantern:
            c.Rect(x + 9, y, 6, 3, pal::Slate);
            c.RoundRect(x + 4, y + 3, 16, 18, 3, t.Base);
            c.Rect(x + 7, y + 6, 10, 12, pal::Lemon);
            c.Ellipse(x + 9, y + 9, 6, 8, pal::Orange);
            c.Rect(x + 6, y + 21, 12, 2, pal::Slate);
            break;
        case Sym::horseshoe:
            c.Ellipse(x + 2, y + 2, 20, 20, t.Base);
            // Cuts a round hole of radius 5 centred between pixels 11 and 12, again in doubled
            // coordinates. Pixel 7, 11 gives 81 + 1 = 82 and is cut, while 7, 9 gives 81 + 25 =
            // 106 and stays.
            for (int j = 7; j < 17; ++j)
                for (int i = 7; i < 17; ++i)
                    if ((2 * i - 23) * (2 * i - 23) + (2 * j - 23) * (2 * j - 23) <= 100)
                        c.Set(x + i, y + j, pal::Clear);
            // Opens the hole downwards through columns 8 to 15, which leaves the two arms.
            for (int j = 12; j < 24; ++j)
                for (int i = 8; i < 16; ++i)
                    c.Set(x + i, y + j, pal::Clear);
            c.Rect(x + 4, y + 8, 2, 2, t.Shade);
            c.Rect(x + 18, y + 8, 2, 2, t.Shade);
            break;
        case Sym::boot:
            c.Rect(x + 6, y + 1, 10, 15, t.Base);
            c.RoundRect(x + 3, y + 14, 20, 8, 3, t.Base);
            c.Rect(x + 3, y + 20, 20, 3, t.Shade);
            c.Rect(x + 6, y + 1, 10, 3, t.Light);
            c.Polygon({{x + 16, y + 4}, {x + 22, y + 1}, {x + 20, y + 9}, {x + 16, y + 10}},
                      pal::White);
            break;
        case Sym::fist:
            c.RoundRect(x + 3, y + 6, 18, 14, 4, pal::Skin);
            // Grooves at columns 5, 9, 13 and 17 suggest the fingers.
            for (int k = 0; k < 4; ++k)
                c.Rect(x + 5 + 4 * k, y + 6, 1, 6, pal::SkinShade);
            c.Rect(x + 3, y + 14, 10, 3, pal::SkinShade);
            c.Rect(x + 5, y + 19, 14, 4, t.Base);
            break;
        case Sym::note:
            c.Rect(x + 8, y + 2, 3, 16, t.Base);
            // The beam climbs two pixels to the right, and the right note head sits two pixels
            // higher to match.
            c.Polygon({{x + 8, y + 2}, {x + 20, y}, {x + 20, y + 6}, {x + 11, y + 8}}, t.Base);
            c.Rect(x + 17, y + 2, 3, 14, t.Base);
            c.Ellipse(x + 2, y + 15, 9, 7, t.Base);
            c.Ellipse(x + 12, y + 13, 9, 7, t.Base);
            break;
        case Sym::flame:
            // All three layers use fixed colours, so the tone has no effect on this symbol.
            c.Polygon({{x + 12, y},
                       {x + 21, y + 12},
                       {x + 19, y + 21},
                       {x + 12, y + 24},
                       {x + 4, y + 21},
                       {x + 3, y + 12},
                       {x + 8, y + 9}},
                      pal::Orange);
            c.Polygon({{x + 12, y + 8}, {x + 17, y + 16}, {x + 12, y + 22}, {x + 7, y + 16}},
                      pal::Gold);
            c.Polygon({{x + 12, y + 14}, {x + 14, y + 18}, {x + 12, y + 21}, {x + 10, y + 18}},
                      pal::Lemon);
            break;
        case Sym::leaf:
            c.Polygon({{x + 2, y + 22},
                       {x + 4, y + 8},
                       {x + 14, y + 2},
                       {x + 23, y + 1},
                       {x + 21, y + 12},
                       {x + 14, y + 20}},
                      t.Base);
            c.Line(x + 3, y + 21, x + 18, y + 6, t.Shade);
            break;
        case Sym::drop:
            c.Ellipse(x + 4, y + 8, 16, 16, t.Base);
            // At its foot, y + 13, the tip is 14 wide, close to the ball's width in that row, so
            // the two read as one curve.
            c.Polygon({{x + 12, y}, {x + 19, y + 13}, {x + 5, y + 13}}, t.Base);
            c.Rect(x + 8, y + 13, 2, 5, t.Light);
            break;
        case Sym::eye:
            c.Ellipse(x, y + 5, 24, 14, pal::White);
            // The iris has the same top and height as the white, so it touches both lids.
            c.Ellipse(x + 7, y + 5, 10, 14, t.Base);
            c.Ellipse(x + 10, y + 9, 4, 6, pal::Ink);
            c.Rect(x + 9, y + 8, 2, 2, pal::Shine);
            break;
        case Sym::sun:
            for (int k = 0; k < 8; ++k) {
                static const int d[8][2] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                            {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
                // The rays stand on a 3 × 3 grid without its middle: 11 + d * 10 gives 1, 11 or
                // 21, and a 3 pixel ray from 21 ends on 23, the last pixel of the box.
                c.Rect(x + 11 + d[k][0] * 10, y + 11 + d[k][1] * 10, 3, 3, t.Base);
            }
            c.Ellipse(x + 5, y + 5, 14, 14, t.Base);
            c.Ellipse(x + 8, y + 8, 5, 5, t.Light);
            break;
        case Sym::bolt:
            c.Polygon({{x + 14, y},
                       {x + 4, y + 13},
                       {x + 11, y + 13},
                       {x + 8, y + 24},
                       {x + 20, y + 9},
                       {x + 13, y + 9},
                       {x + 18, y}},
                      t.Base);
            break;
        case Sym::wing:
            // Each feather starts 2 pixels further right and 4 lower and is 3 shorter than the one
            // before: widths run 20, 17, 14, 11. At 6 pixels high they overlap by two rows, and
            // the changing tone keeps them apart.
            for (int k = 0; k < 4; ++k)
                c.Ellipse(x + 2 + k * 2, y + 4 + k * 4, 20 - k * 3, 6, k % 2 ? t.Shade : t.Base);
            c.Ellipse(x + 1, y + 2, 8, 8, t.Base);
            break;
        case Sym::amulet:
            c.Line(x + 4, y, x + 12, y + 10, pal::Gold);
            c.Line(x + 20, y, x + 12, y + 10, pal::Gold);
            // The stone starts at y + 8 and so covers the point at y + 10 where the two chains
            // meet.
            c.Polygon({{x + 12, y + 8}, {x + 20, y + 15}, {x + 12, y + 24}, {x + 4, y + 15}},
                      t.Base);
            c.Polygon({{x + 12, y + 11}, {x + 16, y + 15}, {x + 12, y + 20}, {x + 8, y + 15}},
                      t.Light);
            break;
        case Sym::cup:
            c.Polygon({{x + 2, y + 2}, {x + 22, y + 2}, {x + 18, y + 13}, {x + 6, y + 13}}, t.Base);
            c.Ellipse(x + 6, y + 8, 12, 8, t.Base);
            c.Rect(x + 11, y + 14, 3, 5, t.Shade);
            c.Rect(x + 6, y + 19, 13, 4, t.Base);
            // The handles reach one pixel beyond the box on either side, so a caller needs some
            // margin around it.
            c.Ring(x - 1, y + 3, 6, 8, t.Shade);
            c.Ring(x + 19, y + 3, 6, 8, t.Shade);
            c.Rect(x + 6, y + 4, 2, 5, t.Light);
            break;
        case Sym::die:
            c.RoundRect(x + 2, y + 2, 20, 20, 3, t.Base);
            c.Rect(x + 4, y + 19, 17, 3, t.Shade);
            // Pips of 3 pixels start at 6, 11 and 16, which puts the middle one at the centre of
            // the face.
            for (auto [i, j] : {std::pair{6, 6}, {11, 11}, {16, 16}})
                c.Rect(x + i, y + j, 3, 3, pal::Red);
            break;
        case Sym::sparkle:
            c.Polygon({{x + 12, y},
                       {x + 15, y + 9},
                       {x + 24, y + 12},
                       {x + 15, y + 15},
                       {x + 12, y + 24},
                       {x + 9, y + 15},
                       {x, y + 12},
                       {x + 9, y + 9}},
                      t.Base);
            c.Polygon({{x + 12, y + 6}, {x + 14, y + 12}, {x + 12, y + 18}, {x + 10, y + 12}},
                      t.Light);
            break;
        case Sym::hammer:
            c.Polygon({{x + 3, y + 20}, {x + 14, y + 9}, {x + 16, y + 11}, {x + 5, y + 22}},
                      pal::Wood);
            // The head follows the handle, whose upper corners at 14, 9 and 16, 11 lie just inside
            // it, so no gap shows.
            c.Polygon({{x + 10, y + 6}, {x + 17, y - 0}, {x + 24, y + 7}, {x + 17, y + 13}},
                      t.Base);
            c.Polygon({{x + 17, y + 13}, {x + 24, y + 7}, {x + 22, y + 5}, {x + 15, y + 11}},
                      t.Shade);
            break;
        // Takes every symbol without a case above, with the same corner and tone. A newly added
        // symbol lands here too until it gets its own case.
        default:
            DrawObject(c, s, x, y, t);
            break;
    }
}

Canvas SymbolIcon(Sym s, const Tone& t) {
    Canvas c(32, 32);
    // The offset of 4 centres the 24 pixel box in 32 and leaves room for the outline and for parts
    // that reach past the box, such as the cup's handles.
    DrawSymbol(c, s, 4, 4, t);
    c.Outline(pal::Ink);
    return c;
}

}  // namespace hd::art
