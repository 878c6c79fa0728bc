#include "Backgrounds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "SceneKit.h"
#include "Symbols.h"

namespace hd::art {

const std::vector<std::string>& StoryBackgrounds() {
    static const std::vector<std::string> names = {
        "room", "street", "stage", "gym", "library", "shrine", "shop", "cafe", "park", "beach",
        "festival", "festival_night", "forest", "cave", "tower", "castle", "tavern", "ending",
        // Each floor's boss room: the floor's own place with its foe drawn in.
        "forest_boss", "cave_boss", "tower_boss", "castle_boss",
        // The chest's room, found on every floor, and the outdoor dates run into evening.
        "treasure", "park_dusk", "beach_dusk", "street_dusk"};
    return names;
}

namespace {

constexpr int W = BgWidth, H = BgHeight;

void daySky(Canvas& c, int horizon) {
    Gradient(c, 0, 0, W, horizon, pal::Azure, pal::Sky);
    for (auto [x, y, w] :
         {std::tuple{40, 30, 60}, std::tuple{220, 18, 80}, std::tuple{300, 60, 44}}) {
        c.Ellipse(x, y, w, w / 3, pal::White);
        c.Ellipse(x + w / 4, y - w / 8, w / 2, w / 3, pal::White);
    }
}

void nightSky(Canvas& c, int horizon) {
    Gradient(c, 0, 0, W, horizon, pal::Night, pal::Navy);
    Scatter(c, 0, 0, W, horizon * 2 / 3, 70, 3, pal::Lemon);
}

void interiorWall(Canvas& c, int floorY, Color wall, Color stripe) {
    c.Rect(0, 0, W, floorY, wall);
    for (int x = 0; x < W; x += 24)
        c.Rect(x, 0, 8, floorY, stripe);
    c.Rect(0, floorY - 10, W, 10, pal::Brown);
    c.Rect(0, floorY - 10, W, 2, pal::Wood);
}

void woodFloor(Canvas& c, int floorY) {
    Planks(c, 0, floorY, W, H - floorY, 12, pal::Wood, pal::Brown, pal::Straw);
}

void grass(Canvas& c, int y) {
    Gradient(c, 0, y, W, H, pal::Leaf, pal::Green);
    for (int k = 0; k < 160; ++k) {
        unsigned h = Hash(k, y);
        int gx = int(h % W), gy = y + 4 + int(h / W % unsigned(H - y - 4));
        c.Rect(gx, gy, 1, 3, pal::Pine);
        c.Rect(gx + 2, gy + 1, 1, 2, pal::Pine);
    }
}

void room(Canvas& c) {
    interiorWall(c, 150, pal::Cream, pal::Straw);
    woodFloor(c, 150);
    Window(c, 150, 30, 70, 60, pal::Brown, pal::Sky, pal::Azure);
    // Bed with a quilt in the hero's warm red.
    c.Rect(18, 110, 120, 50, pal::Umber);
    c.Rect(22, 118, 112, 30, pal::White);
    c.Rect(60, 118, 74, 34, pal::Orange);
    c.Rect(60, 118, 74, 4, pal::Rust);
    c.Rect(26, 120, 28, 14, pal::Shine);
    // Shelf with a lamp, a plant and books.
    c.Rect(260, 70, 80, 6, pal::Brown);
    BookShelf(c, 264, 46, 40, 28, 5);
    c.Rect(312, 58, 12, 12, pal::Rust);
    c.Ellipse(308, 44, 20, 18, pal::Green);
    c.Rect(240, 120, 90, 8, pal::Brown);  // desk
    c.Rect(246, 128, 6, 40, pal::Umber);
    c.Rect(318, 128, 6, 40, pal::Umber);
    c.Rect(290, 100, 4, 20, pal::Slate);
    c.Polygon({{280, 100}, {304, 100}, {298, 88}, {286, 88}}, pal::Gold);
    c.Ellipse(120, 190, 120, 30, pal::Blush);  // rug
    c.Ellipse(132, 194, 96, 22, pal::Pink);
}

void streetGround(Canvas& c) {
    House(c, 10, 170, 90, 70, pal::Cream, pal::Red, pal::Wine);
    House(c, 130, 170, 100, 84, pal::Straw, pal::Blue, pal::Indigo);
    House(c, 262, 170, 86, 66, pal::Peach, pal::Green, pal::Pine);
    Bricks(c, 0, 170, W, H - 170, 24, 10, pal::Grey, pal::Stone);
    c.Rect(0, 170, W, 3, pal::Stone);
    for (int x : {112, 248}) {
        c.Rect(x, 110, 4, 62, pal::Slate);
        c.Rect(x - 6, 102, 16, 10, pal::Slate);
        c.Rect(x - 4, 104, 12, 6, pal::Lemon);
    }
}

void street(Canvas& c) {
    daySky(c, 150);
    streetGround(c);
}

void stage(Canvas& c) {
    Gradient(c, 0, 0, W, 170, pal::Night, pal::Plum);
    // Spotlight cone onto the boards.
    c.Polygon({{150, 0}, {210, 0}, {270, 175}, {90, 175}}, WithAlpha(pal::Lemon, 60));
    Planks(c, 0, 170, W, H - 170, 10, pal::Wood, pal::Umber, pal::Straw);
    c.Ellipse(100, 170, 160, 26, WithAlpha(pal::Lemon, 90));
    for (int side = 0; side < 2; ++side) {
        int x0 = side ? W - 70 : 0;
        c.Rect(x0, 0, 70, 190, pal::Red);
        for (int k = 0; k < 5; ++k)
            c.Rect(x0 + 6 + k * 14, 0, 3, 190, pal::Wine);
    }
    c.Rect(0, 0, W, 22, pal::Wine);
    for (int x = 0; x < W; x += 30)
        c.Ellipse(x, 12, 30, 20, pal::Red);
    Scatter(c, 80, 30, 200, 120, 30, 9, pal::Gold);
}

void gym(Canvas& c) {
    interiorWall(c, 140, pal::Ice, pal::White);
    for (int k = 0; k < 3; ++k)
        Window(c, 30 + k * 120, 24, 60, 40, pal::Slate, pal::Sky, pal::Azure);
    Planks(c, 0, 140, W, H - 140, 14, pal::Straw, pal::Wood, pal::Cream);
    c.Rect(0, 200, W, 2, pal::Red);
    c.Ellipse(140, 170, 80, 40, pal::Clear);
    c.Ring(130, 160, 100, 50, pal::Red);
    // Rack of dumbbells and a punching bag.
    c.Rect(20, 110, 90, 6, pal::Slate);
    for (int k = 0; k < 4; ++k)
        DrawSymbol(c, Sym::dumbbell, 22 + k * 22, 90, tone::Red);
    c.Rect(298, 40, 2, 40, pal::Slate);
    c.RoundRect(284, 78, 30, 64, 10, pal::Red);
    c.Rect(284, 90, 30, 3, pal::Wine);
    c.Rect(190, 96, 70, 44, pal::Blue);  // mat rolled up against the wall
    c.Rect(190, 96, 70, 4, pal::Indigo);
}

void library(Canvas& c) {
    c.Fill(pal::Umber);
    for (int k = 0; k < 4; ++k)
        BookShelf(c, 8 + k * 88, 8, 80, 140, 11 + k);
    woodFloor(c, 150);
    c.Rect(80, 170, 200, 12, pal::Brown);  // reading table
    c.Rect(80, 170, 200, 3, pal::Wood);
    c.Rect(96, 182, 8, 40, pal::Umber);
    c.Rect(256, 182, 8, 40, pal::Umber);
    DrawSymbol(c, Sym::book, 120, 148, tone::Blue);
    DrawSymbol(c, Sym::lantern, 220, 146, tone::Gold);
}

void shrine(Canvas& c) {
    daySky(c, 160);
    for (int k = 0; k < 6; ++k)
        Tree(c, 20 + k * 68, 168, 34 + int(Hash(k, 4) % 14), pal::Green, pal::Pine, pal::Umber);
    grass(c, 160);
    c.Polygon({{160, 160}, {200, 160}, {260, H}, {100, H}}, pal::Grey);
    for (int y = 166; y < H; y += 14)
        c.Rect(100, y, 160, 1, pal::Stone);
    // The torii.
    c.Rect(118, 52, 10, 112, pal::Hakama);
    c.Rect(232, 52, 10, 112, pal::Hakama);
    c.Rect(98, 44, 164, 10, pal::Hakama);
    c.Rect(92, 38, 176, 8, pal::Night);
    c.Rect(108, 70, 144, 7, pal::Hakama);
    c.Rect(174, 54, 12, 16, pal::Night);
    for (int x : {70, 290}) {  // stone lanterns
        c.Rect(x - 4, 130, 8, 36, pal::Stone);
        c.Rect(x - 12, 120, 24, 12, pal::Grey);
        c.Rect(x - 8, 123, 16, 6, pal::Lemon);
        c.Polygon({{x - 14, 120}, {x + 14, 120}, {x, 108}}, pal::Stone);
    }
}

void shop(Canvas& c) {
    interiorWall(c, 150, pal::Straw, pal::Cream);
    woodFloor(c, 150);
    const std::pair<Sym, Tone> goods[] = {{Sym::potion, tone::Red},  {Sym::potion, tone::Blue},
                                          {Sym::bag, tone::Orange},  {Sym::ring, tone::Gold},
                                          {Sym::scroll, tone::Wood}, {Sym::gem, tone::Teal},
                                          {Sym::shield, tone::Blue}, {Sym::lantern, tone::Gold}};
    for (int r = 0; r < 2; ++r) {
        c.Rect(20, 56 + r * 44, 320, 6, pal::Brown);
        for (int k = 0; k < 8; ++k)
            DrawSymbol(c, goods[(k + r * 3) % 8].first, 28 + k * 40, 32 + r * 44,
                       goods[(k + r * 3) % 8].second);
    }
    c.Rect(40, 150, 280, 50, pal::Brown);  // counter
    c.Rect(36, 146, 288, 8, pal::Wood);
    c.Rect(60, 164, 240, 2, pal::Umber);
    DrawSymbol(c, Sym::coins, 250, 124, tone::Gold);
}

void cafe(Canvas& c) {
    interiorWall(c, 140, pal::Peach, pal::Blush);
    Planks(c, 0, 140, W, H - 140, 10, pal::Brown, pal::Umber, pal::Wood);
    Window(c, 40, 30, 90, 64, pal::Umber, pal::Sky, pal::Azure);
    Window(c, 230, 30, 90, 64, pal::Umber, pal::Sky, pal::Azure);
    for (int x : {60, 180, 300}) {  // hanging lamps
        c.Rect(x, 0, 1, 18, pal::Ink);
        c.Polygon({{x - 10, 28}, {x + 11, 28}, {x + 6, 18}, {x - 5, 18}}, pal::Gold);
        c.Ellipse(x - 16, 20, 34, 24, WithAlpha(pal::Lemon, 50));
    }
    for (int k = 0; k < 2; ++k) {
        int x = 70 + k * 170;
        c.Ellipse(x, 170, 80, 20, pal::White);
        c.Rect(x + 37, 180, 6, 46, pal::Slate);
        DrawSymbol(c, Sym::cup, x + 12, 150, tone::Paper);
        c.Ellipse(x + 46, 166, 16, 6, pal::Pink);  // a cake
        c.Rect(x + 48, 160, 12, 7, pal::Cream);
        c.Rect(x + 52, 157, 3, 3, pal::Red);
    }
}

void parkGround(Canvas& c) {
    for (int k = 0; k < 5; ++k)
        Tree(c, 30 + k * 80, 150, 30 + int(Hash(k, 8) % 16), pal::Green, pal::Pine, pal::Umber);
    grass(c, 140);
    c.Polygon({{0, 200}, {140, 170}, {W, 176}, {W, 206}, {150, 200}, {0, 228}}, pal::Straw);
    // Fountain and a bench.
    c.Ellipse(220, 180, 100, 26, pal::Grey);
    c.Ellipse(226, 184, 88, 18, pal::Azure);
    c.Rect(266, 150, 8, 40, pal::Grey);
    c.Ellipse(256, 142, 28, 14, pal::Sky);
    c.Rect(40, 160, 80, 6, pal::Brown);
    c.Rect(40, 146, 80, 5, pal::Brown);
    c.Rect(46, 166, 4, 14, pal::Slate);
    c.Rect(110, 166, 4, 14, pal::Slate);
}

void park(Canvas& c) {
    daySky(c, 140);
    parkGround(c);
}

void waves(Canvas& c, Color crest) {
    for (int k = 0; k < 30; ++k)
        c.Rect(int(Hash(k, 2) % W), 116 + int(Hash(k, 3) % 40), 10, 1, crest);
}

// The sand and what stands on it, without the sea.
void beachShore(Canvas& c) {
    c.Polygon({{0, 160}, {W, 150}, {W, H}, {0, H}}, pal::Cream);
    c.Polygon({{0, 160}, {W, 150}, {W, 156}, {0, 166}}, pal::White);
    Scatter(c, 0, 170, W, 70, 120, 5, pal::Straw);
    c.Rect(84, 120, 3, 90, pal::White);  // parasol
    c.Polygon({{40, 130}, {86, 100}, {132, 130}}, pal::Red);
    c.Polygon({{62, 130}, {86, 100}, {74, 130}}, pal::White);
    c.Polygon({{98, 130}, {86, 100}, {110, 130}}, pal::White);
    DrawSymbol(c, Sym::star, 250, 196, tone::Orange);
}

void beach(Canvas& c) {
    daySky(c, 110);
    c.Ellipse(280, 20, 40, 40, pal::Lemon);
    Gradient(c, 0, 110, W, 160, pal::Azure, pal::Teal);
    waves(c, pal::White);
    beachShore(c);
}

// The festival grounds; at night the lanterns glow, the stalls are lit from inside and
// the sky is full of fireworks.
void festival(Canvas& c, bool night) {
    if (night)
        nightSky(c, 170);
    else
        daySky(c, 170);
    // The shrine's wood behind the stalls, in the dark a shape against the sky.
    for (int k = 0; k < 7; ++k)
        Tree(c, 10 + k * 56, 150, 34 + int(Hash(k, 21) % 12), pal::Green, pal::Pine, pal::Umber);
    if (night) {
        c.Rect(0, 96, W, 74, WithAlpha(pal::Night, 170));
        for (auto [x, y, col] : {std::tuple{80, 50, pal::Pink}, std::tuple{270, 36, pal::Gold},
                                 std::tuple{190, 70, pal::Sky}}) {
            c.Ellipse(x - 12, y - 12, 25, 25, WithAlpha(col, 50));
            for (int k = 0; k < 12; ++k) {  // fireworks
                static const int d[12][2] = {{0, -3}, {2, -2},  {3, 0},  {2, 2},  {0, 3},  {-2, 2},
                                             {-3, 0}, {-2, -2}, {1, -3}, {3, -1}, {-1, 3}, {-3, 1}};
                c.Line(x + d[k][0] * 4, y + d[k][1] * 4, x + d[k][0] * 8, y + d[k][1] * 8, col);
            }
        }
    }
    c.Rect(0, 150, W, 20, night ? pal::Navy : pal::Pine);
    c.Rect(0, 170, W, H - 170, pal::Umber);
    Planks(c, 0, 200, W, 40, 10, pal::Brown, pal::Umber, pal::Wood);
    for (int k = 0; k < 3; ++k) {  // stalls
        int x = 20 + k * 118;
        c.Rect(x, 130, 90, 70, pal::Wood);
        c.Rect(x + 84, 136, 6, 64, pal::Brown);  // the side in shade
        c.Rect(x + 6, 150, 78, 40, night ? pal::Straw : pal::Slate);
        c.Rect(x + 6, 150, 78, 4, night ? pal::Wood : pal::Night);  // under the awning
        for (int g = 0; g < 5; ++g)                                 // the goods on the counter
            c.Ellipse(x + 10 + g * 15, 178, 10, 10,
                      std::array{pal::Red, pal::Sky, pal::Lemon, pal::Pink, pal::Mint}[g]);
        c.Rect(x + 6, 186, 78, 4, pal::Brown);
        for (int s = 0; s < 6; ++s)
            c.Rect(x + s * 15, 120, 15, 16, s % 2 ? pal::White : pal::Red);
        c.Rect(x, 134, 90, 2, pal::Wine);
    }
    c.Line(0, 90, W, 96, pal::Ink);
    for (int k = 0; k < 9; ++k) {
        const int x = 20 + k * 40, y = 96 + (k % 2) * 6;
        if (night)
            c.Ellipse(x - 14, y - 12, 28, 30, WithAlpha(pal::Gold, 60));
        PaperLantern(c, x, y, pal::Red);
    }
    // Heads of the crowd passing in front.
    const Color crowd = night ? pal::Night : pal::Slate;
    for (int k = 0; k < 9; ++k) {
        const int x = int(Hash(k, 40) % W), y = 222 + int(Hash(k, 41) % 8);
        c.Ellipse(x - 9, y, 18, 18, crowd);
        c.RoundRect(x - 16, y + 12, 32, 30, 8, crowd);
    }
}

void forest(Canvas& c) {
    Gradient(c, 0, 0, W, 120, pal::Mint, pal::Leaf);
    for (int k = 0; k < 12; ++k)  // far row, dark
        PineTree(c, k * 32 + int(Hash(k, 3) % 12), 140, 100, pal::Pine, pal::Night);
    for (int k = 0; k < 9; ++k)  // near row
        PineTree(c, 10 + k * 44, 158, 120, pal::Green, pal::Pine);
    grass(c, 150);
    c.Polygon({{160, 150}, {200, 150}, {270, H}, {90, H}}, pal::Straw);
    c.Polygon({{166, 150}, {194, 150}, {230, H}, {130, H}}, pal::Cream);
    for (int k = 0; k < 5; ++k) {  // bushes along the path
        int x = k < 3 ? 10 + k * 30 : 250 + (k - 3) * 50, y = 196 + int(Hash(k, 9) % 20);
        c.Ellipse(x, y, 44, 26, pal::Pine);
        c.Ellipse(x + 4, y + 2, 36, 18, pal::Green);
        c.Rect(x + 12, y + 6, 3, 3, pal::Red);
    }
    for (auto [x, y] : {std::pair{112, 206}, std::pair{236, 190}}) {  // mushrooms
        c.Rect(x + 3, y + 4, 4, 6, pal::Cream);
        c.Ellipse(x, y, 10, 7, pal::Red);
        c.Rect(x + 2, y + 1, 2, 2, pal::White);
    }
    Scatter(c, 0, 0, W, 140, 40, 7, pal::Lemon);  // light through the leaves
}

void cave(Canvas& c) {
    Gradient(c, 0, 0, W, H, pal::Mauve, pal::Slate);
    // The far wall in rough courses of rock, then a lit opening at the back.
    for (int k = 0; k < 40; ++k) {
        unsigned h = Hash(k, 21);
        c.Ellipse(int(h % W) - 20, 40 + int(h / W % 110), 40 + int(h % 30), 16, pal::Slate);
    }
    c.Ellipse(150, 70, 60, 90, pal::Night);
    c.Ellipse(160, 84, 40, 76, pal::Navy);
    for (int k = 0; k < 14; ++k) {  // stalactites
        int x = k * 27 + int(Hash(k) % 10), len = 20 + int(Hash(k, 5) % 40);
        c.Polygon({{x, 0}, {x + 16, 0}, {x + 8, len}}, pal::Slate);
        c.Polygon({{x + 2, 0}, {x + 8, 0}, {x + 8, len - 6}}, pal::Stone);
    }
    c.Polygon({{0, 180}, {90, 160}, {200, 176}, {W, 156}, {W, H}, {0, H}}, pal::Stone);
    c.Polygon({{0, 200}, {120, 186}, {260, 198}, {W, 184}, {W, H}, {0, H}}, pal::Slate);
    for (auto [x, y] : {std::pair{60, 166}, std::pair{250, 160}, std::pair{316, 182}}) {
        c.Ellipse(x - 14, y - 12, 28, 22, WithAlpha(pal::Mint, 40));  // glowing crystals
        c.Polygon({{x, y - 18}, {x + 7, y}, {x, y + 6}, {x - 7, y}}, pal::Teal);
        c.Polygon({{x, y - 18}, {x + 7, y}, {x, y}}, pal::Mint);
        c.Polygon({{x + 8, y - 8}, {x + 12, y + 2}, {x + 6, y + 4}}, pal::Teal);
    }
    DrawSymbol(c, Sym::chest, 170, 176, tone::Wood);
    Torch(c, 120, 120);
}

void gear(Canvas& c, int cx, int cy, int r, int turn, Color body, Color shade) {
    // Eight teeth around a ring, turned by a few degrees per step.
    static const int dir[8][2] = {{100, 0},  {71, 71},   {0, 100},  {-71, 71},
                                  {-100, 0}, {-71, -71}, {0, -100}, {71, -71}};
    for (int k = 0; k < 8; ++k) {
        int a = (k + turn) % 8;
        int tx = cx + dir[a][0] * r / 100, ty = cy + dir[a][1] * r / 100;
        c.Rect(tx - r / 5, ty - r / 5, r * 2 / 5, r * 2 / 5, shade);
    }
    c.Ellipse(cx - r + r / 8, cy - r + r / 8, 2 * r - r / 4, 2 * r - r / 4, body);
    c.Ellipse(cx - r / 2, cy - r / 2, r, r, shade);
    c.Ellipse(cx - r / 4, cy - r / 4, r / 2, r / 2, body);
}

void tower(Canvas& c) {
    Bricks(c, 0, 0, W, H, 30, 14, pal::Stone, pal::Slate);
    // The clockwork in the walls.
    gear(c, 70, 60, 34, 0, pal::Bronze, pal::Umber);
    gear(c, 118, 96, 20, 1, pal::Gold, pal::Bronze);
    gear(c, 300, 70, 28, 1, pal::Bronze, pal::Umber);
    // A round window on the night and a clock face above it.
    c.Ellipse(150, 30, 60, 60, pal::Slate);
    c.Ellipse(154, 34, 52, 52, pal::Cream);
    c.Ring(156, 36, 48, 48, pal::Bronze);
    for (int k = 0; k < 12; ++k) {
        static const int d[12][2] = {{0, -20},  {10, -17}, {17, -10},  {20, 0},
                                     {17, 10},  {10, 17},  {0, 20},    {-10, 17},
                                     {-17, 10}, {-20, 0},  {-17, -10}, {-10, -17}};
        c.Rect(179 + d[k][0], 59 + d[k][1], 2, 2, pal::Ink);
    }
    c.Line(180, 60, 180, 44, pal::Ink);
    c.Line(180, 60, 190, 66, pal::Ink);
    Window(c, 166, 110, 28, 40, pal::Slate, pal::Navy, pal::Indigo);
    for (int k = 0; k < 7; ++k) {  // stair steps climbing to the right
        int x = 20 + k * 46, y = 220 - k * 20;
        c.Rect(x, y, 60, 10, pal::Grey);
        c.Rect(x, y + 10, 60, H - y - 10, pal::Slate);
        c.Rect(x, y, 60, 2, pal::White);
    }
    Torch(c, 36, 130);
    Torch(c, 324, 130);
}

void castle(Canvas& c) {
    Gradient(c, 0, 0, W, 170, pal::Plum, pal::Night);
    for (int k = 0; k < 4; ++k) {  // pillars and banners
        int x = 20 + k * 96;
        c.Rect(x, 20, 28, 160, pal::Grey);
        c.Rect(x + 20, 20, 8, 160, pal::Stone);
        c.Rect(x - 4, 16, 36, 8, pal::Stone);
        if (k == 1 || k == 2)
            continue;
        c.Polygon({{x + 36, 30}, {x + 64, 30}, {x + 64, 110}, {x + 50, 98}, {x + 36, 110}},
                  pal::Wine);
        DrawSymbol(c, Sym::crown, x + 38, 50, tone::Gold);
    }
    Bricks(c, 0, 170, W, H - 170, 40, 12, pal::Slate, pal::Night);
    c.Polygon({{150, 170}, {210, 170}, {250, H}, {110, H}}, pal::Red);
    c.Rect(156, 170, 48, 2, pal::Gold);
    // The throne.
    c.Rect(160, 90, 40, 80, pal::Gold);
    c.Rect(166, 100, 28, 60, pal::Wine);
    c.Polygon({{160, 90}, {180, 70}, {200, 90}}, pal::Gold);
    c.Rect(152, 140, 56, 10, pal::Gold);
}

// ---- the foes of the four floors, drawn into their floor's place -------------------
// Each stands in the upper middle, above where the heroes stand, and fills a third of
// the width so it reads as the monster the text announces.

void forestLord(Canvas& c) {
    // The great boar: a moss-backed hump, a lowered head, white tusks, a red eye.
    c.Ellipse(96, 168, 180, 20, WithAlpha(pal::Night, 90));  // its shadow
    c.Ellipse(110, 70, 150, 104, pal::Ink);
    c.Ellipse(112, 72, 146, 100, pal::Umber);
    c.Ellipse(120, 76, 130, 60, pal::Brown);
    for (int k = 0; k < 9; ++k) {  // moss on the back
        int x = 124 + k * 14, y = 68 + int(Hash(k, 41) % 10);
        c.Ellipse(x, y, 22, 16, k % 2 ? pal::Pine : pal::Green);
        c.Rect(x + 8, y + 3, 3, 2, pal::Leaf);
    }
    for (int x : {128, 156, 214, 240}) {  // legs
        c.Rect(x - 1, 150, 20, 24, pal::Ink);
        c.Rect(x, 150, 18, 22, pal::Umber);
        c.Rect(x, 168, 18, 4, pal::Night);
    }
    c.Ellipse(82, 100, 74, 62, pal::Ink);  // head, lowered to charge
    c.Ellipse(84, 102, 70, 58, pal::Brown);
    c.Ellipse(70, 128, 32, 26, pal::Ink);  // snout
    c.Ellipse(72, 130, 28, 22, pal::Wood);
    c.Rect(78, 138, 4, 4, pal::Night);
    c.Rect(90, 138, 4, 4, pal::Night);
    c.Polygon({{100, 146}, {90, 132}, {84, 120}, {94, 124}, {106, 142}}, pal::White);  // tusk
    c.Polygon({{116, 148}, {110, 134}, {112, 124}, {118, 132}, {122, 146}}, pal::Cream);
    c.Polygon({{118, 100}, {128, 84}, {136, 104}}, pal::Umber);  // ear
    c.Rect(104, 114, 8, 6, pal::Ink);
    c.Rect(105, 115, 6, 4, pal::Red);
    c.Rect(106, 115, 2, 2, pal::Lemon);
    for (int k = 0; k < 3; ++k)  // breath in the cold air
        c.Ellipse(40 - k * 14, 130 - k * 6, 16 - k * 3, 10 - k * 2, WithAlpha(pal::White, 150));
}

void crystalDragon(Canvas& c) {
    // A dragon grown out of crystal: faceted body, long neck, a glowing chest.
    c.Ellipse(90, 40, 190, 140, WithAlpha(pal::Mint, 36));
    std::vector<std::vector<Point>> facets = {
        {{150, 170}, {170, 96}, {230, 90}, {270, 170}},           // body
        {{170, 110}, {150, 60}, {170, 40}, {196, 96}},            // neck
        {{150, 60}, {110, 50}, {100, 64}, {130, 78}, {166, 76}},  // head
        {{230, 96}, {290, 40}, {300, 70}, {262, 120}},            // wing
        {{262, 160}, {320, 150}, {340, 176}, {270, 176}},         // tail
    };
    for (auto& f : facets) {
        c.Polygon(f, pal::Ink);
        std::vector<Point> inner;
        int cx = 0, cy = 0;
        for (auto p : f)
            cx += p.X, cy += p.Y;
        cx /= int(f.size()), cy /= int(f.size());
        for (auto p : f)
            inner.push_back({cx + (p.X - cx) * 9 / 10, cy + (p.Y - cy) * 9 / 10});
        c.Polygon(inner, pal::Teal);
        c.Polygon({inner[0], inner[1], {cx, cy}}, pal::Mint);
    }
    for (int k = 0; k < 5; ++k) {  // spikes along the back
        int x = 186 + k * 18, y = 96 - (k % 2) * 4;
        c.Polygon({{x, y}, {x + 8, y - 22 + k * 2}, {x + 14, y}}, pal::Ink);
        c.Polygon({{x + 2, y}, {x + 8, y - 18 + k * 2}, {x + 12, y}}, pal::Sky);
    }
    c.Ellipse(196, 120, 30, 30, WithAlpha(pal::Sky, 120));  // the chest light
    c.Ellipse(204, 128, 14, 14, pal::Shine);
    c.Rect(122, 58, 8, 5, pal::Ink);  // eye
    c.Rect(123, 59, 6, 3, pal::Azure);
    c.Polygon({{100, 64}, {84, 70}, {102, 72}}, pal::Silver);  // a breath of frost
    Scatter(c, 80, 30, 260, 150, 30, 17, pal::Shine);
}

void clockworkWarden(Canvas& c) {
    // A tall iron guard: a square head with a gear eye, a chest with a pendulum,
    // long arms ending in hammers.
    c.Ellipse(120, 200, 120, 16, WithAlpha(pal::Night, 110));
    c.Rect(139, 30, 82, 60, pal::Ink);  // head
    c.Rect(141, 32, 78, 56, pal::Grey);
    c.Rect(141, 76, 78, 12, pal::Stone);
    gear(c, 180, 58, 16, 0, pal::Gold, pal::Bronze);
    c.Ellipse(174, 52, 12, 12, pal::Red);
    c.Rect(172, 20, 16, 12, pal::Slate);  // chimney key on the head
    c.Rect(166, 14, 28, 6, pal::Bronze);
    c.Rect(123, 90, 114, 96, pal::Ink);  // body
    c.Rect(125, 92, 110, 92, pal::Stone);
    c.Rect(140, 100, 80, 70, pal::Slate);
    c.Ellipse(150, 104, 60, 60, pal::Cream);  // a clock face in the chest
    c.Ring(150, 104, 60, 60, pal::Bronze);
    c.Line(180, 134, 180, 112, pal::Ink);
    c.Line(180, 134, 194, 140, pal::Ink);
    c.Line(180, 166, 168, 192, pal::Bronze);  // pendulum
    c.Ellipse(160, 186, 16, 16, pal::Gold);
    for (int side : {-1, 1}) {  // arms and hammers
        int ax = side < 0 ? 95 : 237;
        c.Rect(ax, 96, 28, 72, pal::Ink);
        c.Rect(ax + 2, 98, 24, 68, pal::Grey);
        for (int k = 0; k < 4; ++k)
            c.Rect(ax + 2, 104 + k * 16, 24, 2, pal::Stone);
        c.Rect(ax - 8, 166, 44, 26, pal::Ink);
        c.Rect(ax - 6, 168, 40, 22, pal::Bronze);
        c.Rect(ax - 6, 168, 40, 4, pal::Gold);
    }
}

void diceKing(Canvas& c) {
    // The King of Dice on his throne: a dark robe, a tall crown, two great dice in
    // his raised hands.
    c.Polygon({{148, 100}, {212, 100}, {226, 172}, {134, 172}}, pal::Ink);  // robe
    c.Polygon({{150, 102}, {210, 102}, {223, 170}, {137, 170}}, pal::Plum);
    c.Polygon({{174, 102}, {186, 102}, {192, 170}, {168, 170}}, pal::Gold);
    c.Ellipse(160, 64, 40, 42, pal::Ink);  // head
    c.Ellipse(162, 66, 36, 38, pal::Night);
    c.Rect(168, 82, 8, 4, pal::Red);  // eyes glowing out of the shadow
    c.Rect(184, 82, 8, 4, pal::Red);
    c.Polygon({{158, 70}, {160, 40}, {170, 56}, {180, 32}, {190, 56}, {200, 40}, {202, 70}},
              pal::Ink);
    c.Polygon({{161, 68}, {162, 45}, {170, 60}, {180, 37}, {190, 60}, {198, 45}, {199, 68}},
              pal::Gold);
    c.Rect(176, 58, 8, 6, pal::Red);
    for (int side : {-1, 1}) {
        int hx = side < 0 ? 118 : 218;
        c.Line(side < 0 ? 150 : 210, 112, hx + 12, 96, pal::Plum);  // arms up
        c.Line(side < 0 ? 150 : 210, 114, hx + 12, 98, pal::Plum);
        // A die as big as a head, tilted a little, with the pips of a six.
        c.Polygon({{hx, 68}, {hx + 26, 62}, {hx + 32, 88}, {hx + 6, 94}}, pal::Ink);
        c.Polygon({{hx + 2, 70}, {hx + 25, 64}, {hx + 30, 86}, {hx + 7, 92}}, pal::White);
        for (int k = 0; k < 6; ++k)
            c.Rect(hx + 8 + (k % 2) * 12 - k / 2, 70 + (k / 2) * 7 + (k % 2) * -2, 3, 3,
                   side < 0 ? pal::Red : pal::Ink);
    }
    Scatter(c, 100, 20, 160, 60, 14, 29, pal::Lemon);
}

void tavern(Canvas& c) {
    Planks(c, 0, 0, W, 150, 16, pal::Brown, pal::Umber, pal::Wood);
    woodFloor(c, 150);
    c.Rect(0, 140, W, 10, pal::Umber);
    BookShelf(c, 250, 20, 90, 60, 21);
    for (int k = 0; k < 3; ++k) {  // barrels
        int x = 20 + k * 44;
        c.RoundRect(x, 100, 40, 50, 8, pal::Wood);
        c.Rect(x, 110, 40, 3, pal::Slate);
        c.Rect(x, 136, 40, 3, pal::Slate);
        c.Ellipse(x + 12, 118, 16, 16, pal::Brown);
    }
    c.Rect(160, 120, 190, 14, pal::Wood);  // the counter
    c.Rect(160, 134, 190, 40, pal::Brown);
    for (int k = 0; k < 4; ++k)
        DrawSymbol(c, Sym::cup, 176 + k * 44, 98, tone::Gold);
    for (int x : {90, 270}) {
        c.Rect(x, 0, 1, 14, pal::Ink);
        DrawSymbol(c, Sym::lantern, x - 12, 12, tone::Wood);
        c.Ellipse(x - 30, 0, 60, 60, WithAlpha(pal::Lemon, 40));
    }
}

void ending(Canvas& c) {
    Gradient(c, 0, 0, W, 90, pal::Navy, pal::Purple);
    Gradient(c, 0, 90, W, 170, pal::Pink, pal::Peach);
    c.Ellipse(140, 120, 80, 80, pal::Lemon);
    c.Ellipse(150, 130, 60, 60, pal::Shine);
    c.Polygon({{0, 160}, {80, 140}, {170, 156}, {260, 136}, {W, 152}, {W, H}, {0, H}}, pal::Green);
    c.Polygon({{0, 190}, {120, 176}, {240, 192}, {W, 180}, {W, H}, {0, H}}, pal::Pine);
    Scatter(c, 0, 0, W, 80, 50, 13, pal::White);
    for (int k = 0; k < 6; ++k)
        DrawSymbol(c, Sym::sparkle, 20 + k * 60, 20 + int(Hash(k, 6) % 50), tone::Gold);
}

// Light from above and shade towards the near edge and the sides, so the eye settles
// in the middle, where the actors stand.
void depthShade(Canvas& c) {
    for (int y = H - 48; y < H; ++y)
        for (int x = 0; x < W; ++x)
            c.Blend(x, y, WithAlpha(pal::Night, std::uint8_t((y - (H - 48)) * 70 / 48)));
    for (int x = 0; x < 28; ++x)
        for (int y = 0; y < H; ++y) {
            const auto a = std::uint8_t((28 - x) * 40 / 28);
            c.Blend(x, y, WithAlpha(pal::Night, a));
            c.Blend(W - 1 - x, y, WithAlpha(pal::Night, a));
        }
}

// Leaves close to the eye, darker than the scene and cut by the frame: a near layer.
void nearBushes(Canvas& c) {
    for (auto [x, y, w] : {std::tuple{-30, H - 34, 96}, std::tuple{W - 70, H - 40, 110}}) {
        c.Ellipse(x, y, w, 64, pal::Pine);
        c.Ellipse(x + w / 5, y - 10, w / 2, 40, pal::Pine);
        c.Ellipse(x + w / 4, y - 6, w / 3, 14, pal::Green);
        for (int k = 0; k < 6; ++k)
            c.Rect(x + 8 + int(Hash(k, x) % unsigned(w - 16)), y + 6 + int(Hash(k, y) % 20), 3, 1,
                   pal::Green);
    }
}

// An evening sky: violet above, rose and orange down to a gold band at the horizon, the
// first stars, long clouds lit from below and the low sun at sunX, its glow wide.
void duskSky(Canvas& c, int horizon, int sunX) {
    const int high = horizon * 2 / 5, low = horizon * 3 / 4;
    Gradient(c, 0, 0, W, high, pal::Plum, pal::Rose);
    Gradient(c, 0, high, W, low, pal::Rose, pal::Orange);
    Gradient(c, 0, low, W, horizon, pal::Orange, pal::Gold);
    Scatter(c, 0, 0, W, high, 14, 31, pal::Cornsilk);
    c.Ellipse(sunX - 70, horizon - 50, 140, 90, WithAlpha(pal::Lemon, 50));
    c.Ellipse(sunX - 36, horizon - 30, 72, 56, WithAlpha(pal::Lemon, 70));
    for (auto [x, y, w] :
         {std::tuple{16, 34, 110}, std::tuple{190, 22, 140}, std::tuple{270, 62, 76}}) {
        c.Ellipse(x, y, w, w / 9 + 4, pal::Mauve);
        c.Rect(x + w / 6, y + w / 9 + 1, w * 2 / 3, 2, pal::Blush);
    }
    c.Ellipse(sunX - 17, horizon - 17, 34, 34, pal::Lemon);
    c.Ellipse(sunX - 12, horizon - 12, 24, 24, pal::Cornsilk);
}

// Evening light over a scene drawn on a clear canvas: a violet cast over every solid
// pixel, warmer the nearer the low sun.
void duskGrade(Canvas& scene, int sunX) {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (scene.Get(x, y).A != 255)
                continue;
            scene.Blend(x, y, WithAlpha(pal::Plum, 80));
            const int warm = 20 + std::max(0, 80 - std::abs(x - sunX) * 80 / (W * 3 / 4));
            scene.Blend(x, y, WithAlpha(pal::Orange, std::uint8_t(warm)));
        }
}

// A place's ground, drawn without its sky, put over the evening sky in evening light.
void duskGround(Canvas& c, void (*ground)(Canvas&), int sunX) {
    Canvas scene(W, H, pal::Clear);
    ground(scene);
    duskGrade(scene, sunX);
    c.Blit(scene, 0, 0);
}

// The long shadow a thing of width w standing at (x, y) throws away from the low sun:
// len to the side (negative: to the left) and a little towards the eye.
void longShadow(Canvas& c, int x, int y, int w, int len) {
    c.Polygon({{x, y - 2}, {x + w, y - 2}, {x + w + len, y + 6}, {x + len, y + 6}},
              WithAlpha(pal::Night, 90));
}

// A lamp lit for the evening: its glass, a halo and a pool of light on the ground.
void lampLight(Canvas& c, int x, int headY, int groundY) {
    c.Ellipse(x - 30, groundY - 8, 60, 16, WithAlpha(pal::Lemon, 50));
    c.Ellipse(x - 24, headY - 20, 48, 44, WithAlpha(pal::Lemon, 60));
    c.Ellipse(x - 12, headY - 10, 24, 22, WithAlpha(pal::Cornsilk, 90));
    c.Rect(x - 4, headY - 3, 8, 6, pal::Cornsilk);
}

void parkLamp(Canvas& c, int x, int groundY) {
    c.Rect(x - 2, groundY - 56, 4, 56, pal::Slate);
    c.Rect(x - 5, groundY - 4, 10, 4, pal::Slate);
    c.RoundRect(x - 6, groundY - 68, 12, 13, 3, pal::Slate);
    c.Rect(x - 4, groundY - 66, 8, 9, pal::Lemon);
    c.Polygon({{x - 8, groundY - 68}, {x + 8, groundY - 68}, {x, groundY - 76}}, pal::Slate);
    lampLight(c, x, groundY - 62, groundY);
}

void parkNear(Canvas& c) {
    parkGround(c);
    nearBushes(c);
}

void parkDusk(Canvas& c) {
    constexpr int sunX = 300;
    duskSky(c, 140, sunX);
    duskGround(c, parkNear, sunX);
    // The sun is low on the right: everything throws its shadow far to the left.
    for (int k = 0; k < 5; ++k)
        longShadow(c, 24 + k * 80, 152, 12, -70);
    longShadow(c, 40, 182, 80, -50);                         // the bench
    longShadow(c, 220, 204, 100, -60);                       // the fountain
    c.Ellipse(236, 186, 60, 8, WithAlpha(pal::Blush, 120));  // the sky in its water
    c.Rect(262, 152, 2, 36, WithAlpha(pal::Lemon, 120));     // its jet caught by the sun
    for (auto [x, y] : {std::pair{150, 188}, std::pair{336, 190}}) {
        longShadow(c, x - 2, y, 4, -60);
        parkLamp(c, x, y);
    }
    for (int k = 0; k < 4; ++k) {  // birds going home
        const int x = 200 + k * 17, y = 40 + int(Hash(k, 52) % 18);
        c.Line(x - 3, y - 2, x, y, pal::Plum);
        c.Line(x, y, x + 3, y - 2, pal::Plum);
    }
}

void beachDusk(Canvas& c) {
    constexpr int sunX = 196;
    duskSky(c, 110, sunX);
    Gradient(c, 0, 110, W, 160, pal::Rose, pal::Plum);
    waves(c, pal::Blush);
    // The sun's road on the water, narrow at the horizon and wide near the shore.
    for (int y = 112; y < 158; y += 3) {
        const int half = 4 + (y - 110) * 2 / 3, shift = int(Hash(y, 60) % 7) - 3;
        c.Rect(sunX - half + shift, y, half * 2, 1, (y / 3) % 2 ? pal::Lemon : pal::Gold);
    }
    duskGround(c, beachShore, sunX);
    longShadow(c, 84, 212, 3, -80);  // the parasol's pole
    c.Ellipse(10, 210, 70, 14, WithAlpha(pal::Night, 90));
    longShadow(c, 254, 218, 14, -30);
    for (int k = 0; k < 3; ++k) {  // gulls against the glow
        const int x = 150 + k * 28, y = 60 + int(Hash(k, 61) % 20);
        c.Line(x - 4, y - 2, x, y, pal::Plum);
        c.Line(x, y, x + 4, y - 2, pal::Plum);
    }
}

void streetDusk(Canvas& c) {
    // The sun sets behind the first house: the shadows fall to the right.
    constexpr int sunX = 40;
    duskSky(c, 150, sunX);
    duskGround(c, streetGround, sunX);
    // Lights come on in the houses.
    for (auto [x, h, w] :
         {std::tuple{10, 70, 90}, std::tuple{130, 84, 100}, std::tuple{262, 66, 86}})
        for (int k = 0; k < 2; ++k) {
            const int wx = x + 8 + k * (w - 30), wy = 170 - h + 14;
            c.Rect(wx, wy, 14, 14, pal::Lemon);
            c.Rect(wx + 6, wy, 2, 14, pal::Umber);
            c.Rect(wx, wy + 6, 14, 2, pal::Umber);
            c.Ellipse(wx - 8, wy - 8, 30, 30, WithAlpha(pal::Lemon, 50));
        }
    for (int x : {112, 248}) {
        longShadow(c, x, 172, 4, 90);
        lampLight(c, x + 2, 107, 180);
    }
    longShadow(c, 10, 172, 90, 40);  // the houses reach over the cobbles
    longShadow(c, 130, 172, 100, 40);
    longShadow(c, 262, 172, 86, 40);
}

// A room of old wood where a chest has stood a long time: light falls on it from a high
// window, candles burn either side, coins lie about and the lid lets out a gleam.
void treasure(Canvas& c) {
    Planks(c, 0, 0, W, 150, 18, pal::Umber, pal::Night, pal::Brown);
    for (int x : {40, 310})  // beams
        c.Rect(x, 0, 12, 150, pal::Brown), c.Rect(x + 9, 0, 3, 150, pal::Umber);
    c.Rect(0, 20, W, 8, pal::Brown);
    c.Rect(0, 26, W, 2, pal::Umber);
    // The stone floor in big flags.
    Bricks(c, 0, 150, W, H - 150, 40, 18, pal::Stone, pal::Slate);
    c.Rect(0, 150, W, 3, pal::Slate);
    // A high round window and the shaft of light it lets onto the chest.
    c.Ellipse(164, 36, 34, 34, pal::Brown);
    c.Ellipse(168, 40, 26, 26, pal::Cornsilk);
    c.Rect(180, 40, 2, 26, pal::Brown);
    c.Rect(168, 52, 26, 2, pal::Brown);
    c.Polygon({{168, 60}, {194, 60}, {250, 210}, {120, 210}}, WithAlpha(pal::Lemon, 50));
    c.Ellipse(110, 186, 150, 34, WithAlpha(pal::Lemon, 60));
    // Sacks and a rolled rug against the wall, a cobweb in the corner.
    c.RoundRect(62, 118, 34, 38, 10, pal::Wood);
    c.Rect(74, 114, 10, 6, pal::Brown);
    c.RoundRect(270, 130, 50, 24, 10, pal::Rose);
    c.Ellipse(312, 130, 14, 24, pal::Blush);
    c.Ellipse(316, 136, 6, 12, pal::Rose);
    for (int k = 0; k < 4; ++k)
        c.Line(W - 1, k * 9, W - 1 - 30 + k * 6, 0, pal::Grey);
    c.Line(W - 30, 0, W - 1, 30, pal::Grey);
    // The chest, big and old: a rounded lid, iron bands and a gold lock.
    const int cx = 130, top = 130;
    c.Ellipse(cx - 6, top + 60, 112, 16, WithAlpha(pal::Night, 110));  // its shadow
    c.Rect(cx, top + 20, 100, 46, pal::Brown);
    for (int y = top + 30; y < top + 66; y += 10)
        c.Rect(cx, y, 100, 1, pal::Umber);
    c.RoundRect(cx - 2, top, 104, 24, 10, pal::Wood);
    c.Rect(cx - 2, top + 16, 104, 8, pal::Wood);
    c.Rect(cx + 8, top + 4, 84, 3, pal::Straw);  // the lit edge of the lid
    c.Polygon({{cx + 10, top + 22}, {cx + 90, top + 22}, {cx + 84, top + 26}, {cx + 16, top + 26}},
              pal::Lemon);  // the gleam under the lid
    c.Ellipse(cx + 20, top + 8, 60, 30, WithAlpha(pal::Gold, 70));
    for (int x : {cx + 14, cx + 80}) {
        c.Rect(x, top + 2, 6, 64, pal::Slate);
        c.Rect(x + 1, top + 2, 1, 64, pal::Stone);
    }
    c.Rect(cx - 2, top + 22, 104, 3, pal::Slate);
    c.Rect(cx + 42, top + 22, 16, 18, pal::Gold);
    c.Rect(cx + 48, top + 28, 4, 7, pal::Umber);
    c.Rect(cx + 43, top + 23, 14, 2, pal::Lemon);
    c.Rect(cx + 98, top + 20, 2, 46, pal::Umber);  // the side away from the light
    // Coins spilled in front of it.
    for (int k = 0; k < 9; ++k) {
        const int x = 116 + int(Hash(k, 70) % 130), y = 200 + int(Hash(k, 71) % 14);
        c.Ellipse(x, y, 8, 5, pal::Bronze);
        c.Ellipse(x, y - 1, 8, 4, pal::Gold);
    }
    // Candles either side, each with its halo.
    for (auto [x, y] : {std::pair{40, 176}, std::pair{300, 172}}) {
        c.Ellipse(x - 10, y + 22, 28, 8, pal::Slate);
        c.Rect(x, y, 8, 24, pal::Cream);
        c.Rect(x + 6, y, 2, 24, pal::Straw);
        c.Rect(x + 3, y - 3, 2, 3, pal::Ink);
        c.Ellipse(x + 1, y - 12, 6, 10, pal::Orange);
        c.Ellipse(x + 2, y - 9, 4, 6, pal::Lemon);
        c.Ellipse(x - 26, y - 38, 60, 60, WithAlpha(pal::Lemon, 40));
        c.Ellipse(x - 12, y - 24, 32, 32, WithAlpha(pal::Gold, 40));
    }
    Scatter(c, 150, 70, 90, 110, 12, 73, pal::Cornsilk);  // dust in the light
}

}  // namespace

Canvas StoryBackground(const std::string& name) {
    Canvas c(W, H, pal::Night);
    if (name == "room")
        room(c);
    else if (name == "street")
        street(c);
    else if (name == "stage")
        stage(c);
    else if (name == "gym")
        gym(c);
    else if (name == "library")
        library(c);
    else if (name == "shrine")
        shrine(c);
    else if (name == "shop")
        shop(c);
    else if (name == "cafe")
        cafe(c);
    else if (name == "park")
        park(c);
    else if (name == "beach")
        beach(c);
    else if (name == "festival")
        festival(c, false);
    else if (name == "festival_night")
        festival(c, true);
    else if (name == "forest")
        forest(c);
    else if (name == "cave")
        cave(c);
    else if (name == "tower")
        tower(c);
    else if (name == "castle")
        castle(c);
    else if (name == "tavern")
        tavern(c);
    else if (name == "forest_boss")
        forest(c), forestLord(c);
    else if (name == "cave_boss")
        cave(c), crystalDragon(c);
    else if (name == "tower_boss")
        tower(c), clockworkWarden(c);
    else if (name == "castle_boss")
        castle(c), diceKing(c);
    else if (name == "ending")
        ending(c);
    else if (name == "treasure")
        treasure(c);
    else if (name == "park_dusk")
        parkDusk(c);
    else if (name == "beach_dusk")
        beachDusk(c);
    else if (name == "street_dusk")
        streetDusk(c);
    else
        throw std::invalid_argument("artgen: no background named " + name);
    if (name == "park" || name == "shrine" || name.starts_with("forest"))
        nearBushes(c);
    if (name != "ending")
        depthShade(c);
    return c;
}

Canvas ChurchTile() {
    // Stone slabs with a red runner down the middle; tiles seamlessly both ways.
    Canvas c(32, 32, pal::Grey);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool joint = y % 16 == 0 || (x + (y / 16) * 16) % 32 == 0;
            if (joint)
                c.Set(x, y, pal::Stone);
            else if (Hash(x, y, 3) % 23 == 0)
                c.Set(x, y, pal::Silver);
        }
    c.Rect(10, 0, 12, 32, pal::Red);
    c.Rect(10, 0, 1, 32, pal::Gold);
    c.Rect(21, 0, 1, 32, pal::Gold);
    for (int y = 4; y < 32; y += 16)
        c.Rect(15, y, 2, 2, pal::Wine);
    return c;
}

std::vector<Picture> BackgroundPictures() {
    std::vector<Picture> out;
    out.push_back({"Bg/church", ChurchTile(), {}});
    for (auto& name : StoryBackgrounds())
        out.push_back({"Bg/" + name, StoryBackground(name), {}});
    return out;
}

}  // namespace hd::art
