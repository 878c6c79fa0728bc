/*
 * Draws the balloons and emoticons in code and packs their frames into sheets. Each emoticon is a
 * function of its number and a phase: the looping sheet runs through the phases, while the
 * appearing sheet rescales phase 0. Balloons are drawn once at full size and rescaled for their
 * pop-in. A new entry in the code table also needs a case in the drawing switch, or its frames get
 * no drawing.
 */
#include "Emoticons.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace hd::art {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is also the order in which the sheets are emitted.
const std::vector<EmoticonCode>& EmoticonCodes() {
    static const std::vector<EmoticonCode> codes = {
        {1, "!"},   {2, "?"},    {3, "!?"}, {9, "qp"}, {12, "///"}, {15, "#"}, {21, "..."},
        {22, "@@"}, {29, "|||"}, {38, "U"}, {39, "^"}, {40, "&"},   {41, "+"}};
    return codes;
}

namespace {

// The balloon's inside, where emoticons are drawn, is centred here.
constexpr int CX = 16, CY = 13;

// Scales a frame about the balloon's centre (percent, nearest neighbour).
Canvas scaled(const Canvas& src, int pct) {
    Canvas out(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Works backwards from each target pixel to its source, so enlarging leaves no holes.
            // At 40 percent, x = 20 reads column 16 + 4 * 100 / 40 = 26, while x = 0 reads column
            // -24, so Get has to cope with positions off the canvas. pct must not be zero.
            int sx = CX + (x - CX) * 100 / pct, sy = CY + (y - CY) * 100 / pct;
            out.Set(x, y, src.Get(sx, sy));
        }
    return out;
}

Canvas talkBalloon() {
    Canvas c(32, 32);
    c.Ellipse(2, 2, 28, 23, pal::White);
    c.Polygon({{8, 20}, {15, 22}, {6, 30}}, pal::White);
    c.Ellipse(2, 2, 28, 21, pal::White);
    c.Polygon({{9, 20}, {14, 21}, {7, 28}}, pal::White);
    // The outline comes last, once oval and tail have merged, so that no ink line is drawn between
    // them.
    c.Outline(pal::Ink);
    return c;
}

Canvas thinkBalloon() {
    Canvas c(32, 32);
    // Each puff is left, top and diameter; the last number serves as both width and height.
    static const int puffs[6][3] = {{3, 5, 12},  {10, 2, 13},  {17, 3, 12},
                                    {2, 11, 12}, {18, 10, 12}, {8, 12, 16}};
    for (auto& p : puffs)
        c.Ellipse(p[0], p[1], p[2], p[2], pal::White);
    c.Ellipse(5, 5, 22, 16, pal::White);
    c.Ellipse(7, 24, 5, 4, pal::White);
    c.Ellipse(3, 28, 3, 3, pal::White);
    c.Outline(pal::Ink);
    return c;
}

std::vector<Canvas> balloonFrames(const Canvas& full) {
    // Pops in: small, overshooting, settling.
    return {scaled(full, 40), scaled(full, 80), scaled(full, 106), full};
}

void exclaim(Canvas& c, int x, int y, Color col) {
    c.Polygon({{x, y}, {x + 5, y}, {x + 4, y + 10}, {x + 1, y + 10}}, col);
    c.Rect(x + 1, y + 12, 3, 3, col);
}

void question(Canvas& c, int x, int y, Color col) {
    c.Map(x, y,
          {"..bbbb..", ".bbbbbb.", "bbb..bbb", "bb...bbb", ".....bbb", "....bbb.", "...bbb..",
           "...bb...", "...bb...", "........", "...bb...", "...bb..."});
    // The map is typed in 'b' and then recoloured. Recolor is given no area, so Blue already on
    // the canvas would change too; the "!?" case draws its other mark in Red.
    c.Recolor(pal::Blue, col);
}

void spiral(Canvas& c, int cx, int cy, int turn, Color col) {
    // A square spiral, turned by quarter turns.
    static const int pts[][2] = {{0, 0},  {1, 0}, {1, 1},  {-1, 1},  {-1, -1},
                                 {2, -1}, {2, 2}, {-2, 2}, {-2, -2}, {3, -2}};
    int px = 0, py = 0;
    for (std::size_t k = 0; k < std::size(pts); ++k) {
        int x = pts[k][0], y = pts[k][1];
        for (int t = 0; t < turn; ++t) {
            // One quarter turn maps (x, y) to (-y, x), clockwise on screen because y grows
            // downwards: the point (2, -1) becomes (1, 2).
            int nx = -y, ny = x;
            x = nx;
            y = ny;
        }
        // The first point only sets the start; every later one draws a line from its predecessor,
        // at two pixels per unit.
        if (k)
            c.Line(cx + 2 * px, cy + 2 * py, cx + 2 * x, cy + 2 * y, col);
        px = x;
        py = y;
    }
}

void sparkle(Canvas& c, int cx, int cy, int r, Color col) {
    c.Polygon({{cx, cy - r},
               {cx + 1, cy - 1},
               {cx + r, cy},
               {cx + 1, cy + 1},
               {cx, cy + r},
               {cx - 1, cy + 1},
               {cx - r, cy},
               {cx - 1, cy - 1}},
              col);
    c.Rect(cx - 1, cy - 1, 2, 2, col);
}

// One frame of an emoticon; phase 0 … LoopFrames − 1.
Canvas emoticon(int number, int phase) {
    Canvas c(32, 32);
    // The phase indexes tables of four entries here and in the scribble, so it must stay within 0
    // to 3.
    const int bob[4] = {0, -1, -2, -1};
    switch (number) {
        case 1:
            exclaim(c, CX - 2, CY - 7 + bob[phase], pal::Red);
            break;
        case 2:
            // The comparisons count as 0 or 1, giving sideways offsets of 0, 1, 0 and -1 over the
            // four phases.
            question(c, CX - 4 + (phase == 1) - (phase == 3), CY - 6, pal::Indigo);
            break;
        case 3:
            exclaim(c, CX - 8, CY - 7 + (phase % 2 ? -1 : 0), pal::Red);
            question(c, CX - 1, CY - 6 + (phase % 2 ? 0 : -1), pal::Indigo);
            break;
        case 9:  // crying: shut eyes and running tears
            c.Rect(CX - 8, CY - 3, 5, 2, pal::Ink);
            c.Rect(CX + 3, CY - 3, 5, 2, pal::Ink);
            for (int k = 0; k < 2; ++k) {
                // The tear falls by 0, 2, 4 and 6 pixels and then starts again; the second one
                // runs two phases ahead, so the two are never level.
                int x = k ? CX + 5 : CX - 6, y = CY - 1 + (phase + 2 * k) % 4 * 2;
                c.Rect(x, y, 2, 3, pal::Azure);
                c.Rect(x, y + 1, 1, 1, pal::Sky);
            }
            break;
        case 12:  // blushing: three slashes
            for (int k = 0; k < 3; ++k) {
                int x = CX - 7 + k * 5;
                // The red slash is number 0, 2, 1 and 0 over the four phases, so it stays put for
                // one step when the loop restarts.
                Color col = (k + phase) % 3 == 0 ? pal::Red : pal::Pink;
                c.Polygon({{x + 3, CY - 5}, {x + 5, CY - 5}, {x + 2, CY + 5}, {x, CY + 5}}, col);
            }
            break;
        case 15: {  // anger: the cross-shaped vein, throbbing
            int g = phase % 2 ? 1 : 0;
            for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                int x = CX + dx * (3 + g), y = CY + dy * (3 + g);
                // Left and upper corners are shifted back by the bar's size less one, which
                // mirrors the arms so that all four corners point outwards from the centre.
                c.Rect(x - (dx < 0 ? 3 : 0), y - (dy < 0 ? 1 : 0), 4, 2, pal::Red);
                c.Rect(x - (dx < 0 ? 1 : 0), y - (dy < 0 ? 3 : 0), 2, 4, pal::Red);
            }
            break;
        }
        case 21:  // silence: dots appear one by one
            for (int k = 0; k < std::min(phase + 1, 3); ++k)
                c.Rect(CX - 8 + k * 6, CY, 4, 4, pal::Ink);
            break;
        case 22:  // dizzy: two turning spirals
            spiral(c, CX - 5, CY, phase, pal::Ink);
            spiral(c, CX + 6, CY, (phase + 2) % 4, pal::Ink);
            break;
        case 29:  // gloom: lines hanging down
            for (int k = 0; k < 3; ++k) {
                // Lengths cycle through 6, 8, 10 and 12, each line one step ahead of its left
                // neighbour: phase 3 gives 12, 6 and 8.
                int len = 6 + (phase + k) % 4 * 2;
                c.Rect(CX - 6 + k * 5, CY - 7, 2, len, pal::Plum);
            }
            break;
        case 38:  // sweat drop sliding
            c.Ellipse(CX - 4, CY - 3 + phase, 9, 9, pal::Azure);
            c.Polygon({{CX, CY - 8 + phase}, {CX + 5, CY + 1 + phase}, {CX - 4, CY + 1 + phase}},
                      pal::Azure);
            c.Rect(CX - 2, CY + phase, 2, 3, pal::Shine);
            break;
        case 39:  // joy: happy shut eyes with sparks
            for (int k = 0; k < 2; ++k) {
                int x = k ? CX + 3 : CX - 8;
                c.Line(x, CY + 1, x + 2, CY - 2, pal::Ink);
                c.Line(x + 2, CY - 2, x + 4, CY + 1, pal::Ink);
            }
            sparkle(c, phase % 2 ? CX - 9 : CX + 9, CY - 6, 3, pal::Gold);
            break;
        case 40: {  // frustration: a tangled scribble
            const int seeds[4] = {0, 3, 5, 2};
            int px = CX - 7, py = CY;
            for (int k = 0; k < 10; ++k) {
                // A fixed formula stands in for randomness, so each run draws the same scribble.
                // In phase 0, k = 1 gives a = 7, hence x = 9 + 35 % 15 = 14 and y = 7 + 50 % 12 =
                // 9.
                int a = (k * 7 + seeds[phase]) % 12;
                int x = CX - 7 + (a * 5) % 15, y = CY - 6 + (a * 7 + k) % 12;
                c.Line(px, py, x, y, pal::Ink);
                px = x;
                py = y;
            }
            break;
        }
        case 41:  // glint: a sparkle that swells and fades
            // The radius runs 6, 8, 9, 5 over the phases.
            sparkle(c, CX, CY, 6 + (phase == 1) * 2 + (phase == 2) * 3 - (phase == 3), pal::Gold);
            sparkle(c, CX + 8, CY - 6, phase % 2 ? 3 : 2, pal::Lemon);
            break;
    }
    // Light marks need the ink line to stand out on the white balloon.
    if (number == 38 || number == 39 || number == 41)
        c.Outline(pal::Ink);
    return c;
}

std::string number3(int n) {
    char buf[8];
    // Pads with zeros for the file name: 9 becomes "009".
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

}  // namespace

std::vector<Picture> EmoticonPictures() {
    std::vector<Picture> out;
    out.push_back({"Emoticon/tamsel-emote-t1-fukidashi1_1",
                   PackGrid(balloonFrames(talkBalloon()), 4), GridSidecar(32, 32)});
    out.push_back({"Emoticon/tamsel-emote-t1-fukidashi2_1",
                   PackGrid(balloonFrames(thinkBalloon()), 4), GridSidecar(32, 32)});
    for (auto& code : EmoticonCodes()) {
        Canvas full = emoticon(code.Number, 0);
        // The last appearing frame is the same drawing as the loop's first, so playback can pass
        // from one sheet to the other without a jump.
        std::vector<Canvas> appear = {scaled(full, 50), scaled(full, 125), full};
        std::vector<Canvas> loop;
        for (int k = 0; k < LoopFrames; ++k)
            loop.push_back(emoticon(code.Number, k));
        out.push_back({"Emoticon/tamsel-emote_t1_" + number3(code.Number), PackGrid(appear, 3),
                       GridSidecar(32, 32)});
        out.push_back({"Emoticon/tamsel-emote_t2_" + number3(code.Number), PackGrid(loop, 4),
                       GridSidecar(32, 32)});
    }
    return out;
}

}  // namespace hd::art
