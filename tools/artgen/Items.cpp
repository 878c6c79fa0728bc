#include "Items.h"

#include <string>

#include "Cast.h"
#include "Symbols.h"

namespace hd::art {

// ---- dice -----------------------------------------------------------------------------

Canvas DieFace(int v) {
    // Faces above six are gold so a big roll reads before its pips are counted.
    bool big = v > 6;
    Canvas c(32, 32);
    c.RoundRect(2, 2, 28, 28, 5, pal::Ink);
    c.RoundRect(3, 3, 26, 26, 4, big ? pal::Bronze : pal::Grey);
    c.RoundRect(3, 3, 26, 24, 4, big ? pal::Gold : pal::White);
    c.Rect(6, 5, 8, 1, big ? pal::Lemon : pal::Shine);
    Color pip = v == 1 ? pal::Red : pal::Ink;
    // Pip cells: a 3 × 3 grid up to six, a 3 × 4 grid beyond.
    std::vector<std::pair<int, int>> at;
    switch (v) {
        case 1:
            at = {{1, 1}};
            break;
        case 2:
            at = {{0, 0}, {2, 2}};
            break;
        case 3:
            at = {{0, 0}, {1, 1}, {2, 2}};
            break;
        case 4:
            at = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
            break;
        case 5:
            at = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
            break;
        case 6:
            at = {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}};
            break;
        default:
            break;
    }
    if (v <= 6) {
        int size = v == 1 ? 6 : 4;
        for (auto [i, j] : at) {
            int cx = 9 + i * 7, cy = 9 + j * 7;
            c.Ellipse(cx - size / 2 + 1, cy - size / 2, size, size, pip);
        }
        return c;
    }
    // 7 … 12: rows of three, filled from the top; a lone remainder sits in the middle.
    int rows[4] = {0, 0, 0, 0};
    for (int k = 0; k < v; ++k)
        rows[k / 3] += 1;
    for (int r = 0; r < 4; ++r) {
        int n = rows[r];
        for (int k = 0; k < n; ++k) {
            int col = n == 3 ? k : n == 2 ? k * 2 : 1;
            c.Rect(8 + col * 6, 6 + r * 5, 3, 3, pip);
        }
    }
    return c;
}

// ---- relics: twenty objects, each in four settings ---------------------------------

namespace {

const Sym relicObjects[20] = {Sym::ring,      Sym::amulet, Sym::sword,     Sym::shield, Sym::potion,
                              Sym::book,      Sym::crown,  Sym::key,       Sym::gem,    Sym::coin,
                              Sym::horseshoe, Sym::clover, Sym::feather,   Sym::mirror, Sym::bell,
                              Sym::lantern,   Sym::scroll, Sym::hourglass, Sym::boot,   Sym::cup};
const Tone relicTones[20] = {tone::Gold,   tone::Purple, tone::Red,   tone::Blue,   tone::Pink,
                             tone::Green,  tone::Gold,   tone::Gold,  tone::Teal,   tone::Gold,
                             tone::Silver, tone::Green,  tone::Paper, tone::Silver, tone::Gold,
                             tone::Red,    tone::Wood,   tone::Gold,  tone::Wood,   tone::Silver};

// Settings differ in outline first: none, a round plate, a diamond plate, a burst.
void relicSetting(Canvas& c, int setting) {
    switch (setting) {
        case 1:
            c.Ellipse(1, 1, 30, 30, pal::Ink);
            c.Ellipse(2, 2, 28, 28, pal::Cream);
            c.Ring(4, 4, 24, 24, pal::Straw);
            break;
        case 2:
            c.Polygon({{16, 0}, {32, 16}, {16, 32}, {0, 16}}, pal::Ink);
            c.Polygon({{16, 2}, {30, 16}, {16, 30}, {2, 16}}, pal::Sky);
            break;
        case 3: {
            std::vector<Point> outer, inner;
            static const int burst[16][2] = {
                {16, 0},  {20, 8},  {28, 4}, {24, 12}, {32, 16}, {24, 20}, {28, 28}, {20, 24},
                {16, 32}, {12, 24}, {4, 28}, {8, 20},  {0, 16},  {8, 12},  {4, 4},   {12, 8}};
            for (auto& b : burst)
                outer.push_back({b[0], b[1]});
            for (auto& b : burst)
                inner.push_back({16 + (b[0] - 16) * 7 / 8, 16 + (b[1] - 16) * 7 / 8});
            c.Polygon(outer, pal::Ink);
            c.Polygon(inner, pal::Lilac);
            break;
        }
        default:
            break;
    }
}

}  // namespace

Canvas RelicIcon(int id) {
    int object = id % 20, setting = id / 20 % 4;
    Canvas c(32, 32);
    relicSetting(c, setting);
    Canvas symbol(32, 32);
    // Plated objects shrink a little so the plate shows around them.
    if (setting == 0) {
        DrawSymbol(symbol, relicObjects[object], 4, 4, relicTones[object]);
        symbol.Outline(pal::Ink);
        c.Blit(symbol, 0, 0);
    } else {
        Canvas small(24, 24);
        DrawSymbol(small, relicObjects[object], 0, 0, relicTones[object]);
        Canvas framed(26, 26);
        framed.Blit(small, 1, 1);
        framed.Outline(pal::Ink);
        // 24 → 20: drop every sixth row and column for a compact copy.
        Canvas shrunk(22, 22);
        for (int j = 0, sj = 0; sj < 26 && j < 22; ++sj) {
            if (sj % 6 == 5)
                continue;
            for (int i = 0, si = 0; si < 26 && i < 22; ++si) {
                if (si % 6 == 5)
                    continue;
                shrunk.Set(i++, j, framed.Get(si, sj));
            }
            ++j;
        }
        c.Blit(shrunk, 5, 5);
    }
    return c;
}

// ---- candies: eight sweets, four patterns --------------------------------------------

namespace {

const Tone candyTones[8] = {tone::Paper, tone::Pink,   tone::Orange, tone::Blue,
                            tone::Green, tone::Purple, tone::Gold,   tone::Teal};

// The body's shape as a mask on a 32 box (drawn in tone.Base), form by form.
void candyBody(Canvas& c, int form, const Tone& t) {
    switch (form) {
        case 0:  // a die-like sugar cube
            c.RoundRect(6, 6, 20, 20, 4, t.Base);
            c.Rect(8, 23, 17, 3, t.Shade);
            break;
        case 1:  // wrapped sweet with twisted ends
            c.Polygon({{1, 9}, {9, 14}, {9, 18}, {1, 23}}, t.Light);
            c.Polygon({{31, 9}, {23, 14}, {23, 18}, {31, 23}}, t.Light);
            c.Ellipse(7, 8, 18, 16, t.Base);
            break;
        case 2:  // lollipop
            c.Rect(15, 18, 2, 13, pal::White);
            c.Ellipse(6, 2, 20, 20, t.Base);
            break;
        case 3:  // round drop
            c.Ellipse(5, 5, 22, 22, t.Base);
            break;
        case 4: {  // star candy
            std::vector<Point> pts;
            static const int s[10][2] = {{16, 2},  {20, 12}, {30, 12}, {22, 18}, {26, 29},
                                         {16, 22}, {6, 29},  {10, 18}, {2, 12},  {12, 12}};
            for (auto& p : s)
                pts.push_back({p[0], p[1]});
            c.Polygon(pts, t.Base);
            break;
        }
        case 5:  // heart sweet
            c.Ellipse(4, 6, 13, 12, t.Base);
            c.Ellipse(15, 6, 13, 12, t.Base);
            c.Polygon({{4, 12}, {28, 12}, {16, 28}}, t.Base);
            break;
        case 6:  // candy stick
            c.Polygon({{8, 28}, {22, 4}, {26, 6}, {12, 30}}, t.Base);
            c.Ellipse(18, 2, 10, 8, t.Base);
            break;
        default:  // caramel square in a paper twist
            c.Polygon({{16, 1}, {20, 7}, {12, 7}}, t.Light);
            c.Polygon({{16, 31}, {20, 25}, {12, 25}}, t.Light);
            c.Rect(7, 7, 18, 18, t.Base);
            break;
    }
}

}  // namespace

Canvas CandyIcon(int id) {
    int form = id % 8, pattern = id / 8 % 4;
    Tone t = candyTones[(form + pattern * 3) % 8];
    if (id == 0)
        t = tone::Paper;  // the plain die
    Canvas body(32, 32);
    candyBody(body, form, t);
    // Patterns only touch the body's own colour, so the silhouette stays the form's.
    // Marks contrast with the body in lightness, not only in hue.
    auto luma = [](Color c) { return (299 * c.R + 587 * c.G + 114 * c.B) / 1000; };
    Color markColor =
        luma(t.Base) >= 160 ? (luma(t.Shade) < 160 ? t.Shade : pal::Stone) : pal::White;
    Canvas shaded = body;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!(body.Get(x, y) == t.Base))
                continue;
            bool mark = false;
            switch (pattern) {
                case 1:
                    mark = (x + y) / 3 % 3 == 0;
                    break;  // stripes
                case 2:
                    mark = x % 5 < 2 && y % 5 < 2;
                    break;  // dots
                case 3:
                    mark = ((x - 16) * (x - 16) + (y - 16) * (y - 16)) / 12 % 3 == 0;
                    break;
                default:
                    break;
            }
            if (mark)
                shaded.Set(x, y, markColor);
        }
    if (form == 0) {
        // Pips on the cube: one to four by pattern; candy 0, the plain die, shows five.
        int pips = id == 0 ? 5 : pattern + 1;
        static const int spots[5][2] = {{10, 10}, {19, 19}, {19, 10}, {10, 19}, {15, 15}};
        for (int k = 0; k < pips && k < 5; ++k)
            shaded.Rect(spots[k][0], spots[k][1], 3, 3, id == 0 && k == 0 ? pal::Red : pal::Ink);
    }
    shaded.Rect(form == 6 ? 20 : 10, form == 6 ? 4 : 9, 3, 2, pal::Shine);
    shaded.Outline(pal::Ink);
    return shaded;
}

// ---- skills: one badge shape per hero, one symbol per skill --------------------------

namespace {

const Sym skillSymbols[HeroCount][4] = {
    {Sym::bolt, Sym::fist, Sym::sun, Sym::star},           // ハル
    {Sym::book, Sym::eye, Sym::hourglass, Sym::key},       // ミオ
    {Sym::dumbbell, Sym::flame, Sym::shield, Sym::heart},  // ゴウ
    {Sym::clover, Sym::coins, Sym::die, Sym::bell},        // リリ
    {Sym::crown, Sym::gem, Sym::moon, Sym::mirror},        // シオン
    {Sym::sword, Sym::leaf, Sym::drop, Sym::wing},         // ツバキ
};

void badge(Canvas& c, int hero, Color fill, int inset) {
    int a = inset, b = 32 - inset;
    switch (hero) {
        case 0:
            c.Ellipse(a, a, b - a, b - a, fill);
            break;
        case 1:
            c.RoundRect(a, a, b - a, b - a, 5, fill);
            break;
        case 2:
            c.Polygon({{a + 8, a},
                       {b - 8, a},
                       {b, a + 8},
                       {b, b - 8},
                       {b - 8, b},
                       {a + 8, b},
                       {a, b - 8},
                       {a, a + 8}},
                      fill);
            break;
        case 3:
            c.Polygon({{16, a}, {b, 16}, {16, b}, {a, 16}}, fill);
            break;
        case 4:
            c.Polygon({{a, a}, {b, a}, {b, 18}, {16, b}, {a, 18}}, fill);
            break;
        default:
            c.Polygon({{16, a}, {b, a + 8}, {b, b - 8}, {16, b}, {a, b - 8}, {a, a + 8}}, fill);
            break;
    }
}

}  // namespace

Canvas SkillIcon(int hero, int skill) {
    Canvas c(32, 32);
    badge(c, hero, pal::Ink, 0);
    badge(c, hero, HeroTheme(hero), 1);
    Canvas symbol(24, 24);
    Tone light = {pal::White, HeroTint(hero), pal::Shine};
    DrawSymbol(symbol, skillSymbols[hero][skill], 0, 0, light);
    Canvas framed(26, 26);
    framed.Blit(symbol, 1, 1);
    framed.Outline(pal::Ink);
    // Three quarters of the symbol, centred on the badge.
    Canvas small(20, 20);
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 20; ++i)
            small.Set(i, j, framed.Get(i * 26 / 20, j * 26 / 20));
    c.Blit(small, 6, 6);
    return c;
}

// ---- badges and markers -------------------------------------------------------------

namespace {

Canvas rarityBadge(int r) {
    // r stars on a plate whose metal rises with r: bronze, silver, gold, rose, prism.
    static const Tone metal[5] = {tone::Wood, tone::Silver, tone::Gold, tone::Pink, tone::Purple};
    Canvas c(48, 16);
    c.RoundRect(0, 0, 48, 16, 4, pal::Ink);
    c.RoundRect(1, 1, 46, 14, 3, metal[r - 1].Shade);
    c.RoundRect(1, 1, 46, 12, 3, metal[r - 1].Base);
    int width = r * 9 - 1, x0 = 24 - width / 2;
    for (int k = 0; k < r; ++k) {
        int x = x0 + k * 9;
        c.Polygon({{x + 4, 2},
                   {x + 5, 6},
                   {x + 8, 6},
                   {x + 6, 9},
                   {x + 7, 13},
                   {x + 4, 10},
                   {x + 1, 13},
                   {x + 2, 9},
                   {x, 6},
                   {x + 3, 6}},
                  pal::Shine);
    }
    return c;
}

}  // namespace

namespace {

Canvas lockIcon() {
    Canvas c(32, 32);
    c.Ring(9, 3, 14, 16, pal::Stone);
    c.Ring(10, 4, 12, 14, pal::Stone);
    c.Ring(11, 5, 10, 12, pal::Grey);
    c.RoundRect(6, 13, 20, 16, 3, pal::Gold);
    c.Rect(6, 25, 20, 4, pal::Bronze);
    c.Rect(14, 17, 4, 4, pal::Umber);
    c.Rect(15, 20, 2, 4, pal::Umber);
    c.Rect(8, 15, 2, 6, pal::Lemon);
    c.Outline(pal::Ink);
    return c;
}

Canvas arrowIcon(bool up) {
    Canvas c(32, 32);
    c.Polygon({{16, 6}, {28, 20}, {20, 20}, {20, 26}, {12, 26}, {12, 20}, {4, 20}}, pal::White);
    c.Polygon({{16, 10}, {24, 19}, {16, 19}}, pal::Grey);
    c.Outline(pal::Ink);
    if (up)
        return c;
    Canvas down(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            down.Set(x, 31 - y, c.Get(x, y));
    return down;
}

// Card faces: one pattern per kind, so the hand reads by texture as well as colour.
Canvas cardFace(const std::string& kind) {
    struct Style {
        Color edge, base, mark;
    };
    Style s = {pal::Rust, pal::Peach, pal::Orange};
    if (kind == "body")
        s = {pal::Wine, pal::Blush, pal::Red};
    if (kind == "intel")
        s = {pal::Indigo, pal::Ice, pal::Azure};
    if (kind == "luck")
        s = {pal::Pine, pal::Sprout, pal::Leaf};
    if (kind == "visual")
        s = {pal::Rose, pal::Sakura, pal::Pink};
    if (kind == "shop")
        s = {pal::Bronze, pal::Cornsilk, pal::Gold};
    if (kind == "rest")
        s = {pal::Navy, pal::Lilac, pal::Purple};
    if (kind == "tavern")
        s = {pal::Umber, pal::Straw, pal::Wood};
    if (kind == "grass")
        s = {pal::Pine, pal::Leaf, pal::Green};
    const int w = 64, h = 80;
    Canvas c(w, h);
    c.RoundRect(0, 0, w, h, 6, pal::Ink);
    c.RoundRect(1, 1, w - 2, h - 2, 5, s.edge);
    c.RoundRect(4, 4, w - 8, h - 8, 3, s.base);
    for (int y = 5; y < h - 5; ++y)
        for (int x = 5; x < w - 5; ++x) {
            bool mark = false;
            if (kind == "visual")
                mark = (x % 12 == 6 && y % 12 >= 4 && y % 12 <= 8) ||
                       (y % 12 == 6 && x % 12 >= 4 && x % 12 <= 8);
            if (kind == "body")
                mark = (x + y) % 10 < 2;
            if (kind == "intel")
                mark = y % 8 == 0 || x == 14;
            if (kind == "luck")
                mark = (x % 14 < 3 && y % 14 < 3) && ((x / 14 + y / 14) % 2 == 0);
            if (kind == "shop")
                mark = (x / 8) % 2 == 0 && y < 20;
            if (kind == "rest")
                mark = (x * 7 + y * 13) % 53 == 0 || (x * 11 + y * 5) % 97 == 0;
            if (kind == "tavern")
                mark = y % 10 == 0 || (x + (y / 10) * 17) % 24 == 0;
            if (kind == "grass")
                mark = (x % 8 == 3 && y % 9 > 5) || (x % 8 == 4 && y % 9 > 3 && y % 9 < 7);
            if (mark)
                c.Set(x, y, s.mark);
        }
    if (kind == "shop")
        c.Rect(4, 20, w - 8, 2, s.edge);
    // The picture window where the icon sits.
    c.Ellipse(12, 14, 40, 40, pal::Ink);
    c.Ellipse(13, 15, 38, 38, pal::White);
    c.Ring(15, 17, 34, 34, s.base);
    return c;
}

}  // namespace

std::vector<Picture> ItemPictures() {
    std::vector<Picture> out;
    std::vector<Canvas> frames;
    for (int v = 1; v <= DiceFrames; ++v)
        frames.push_back(DieFace(v));
    out.push_back({"Sheet/dice", PackGrid(frames, 6), GridSidecar(32, 32)});

    frames.clear();
    for (int id = 0; id < RelicFrames; ++id)
        frames.push_back(RelicIcon(id));
    out.push_back({"Sheet/relic", PackGrid(frames, 10), GridSidecar(32, 32)});

    frames.clear();
    for (int id = 0; id < CandyFrames; ++id)
        frames.push_back(CandyIcon(id));
    out.push_back({"Sheet/candy", PackGrid(frames, 8), GridSidecar(32, 32)});

    frames.clear();
    for (int hero = 0; hero < HeroCount; ++hero)
        for (int k = 0; k < 4; ++k)
            frames.push_back(SkillIcon(hero, k));
    out.push_back({"Sheet/skill", PackGrid(frames, 4), GridSidecar(32, 32)});

    frames.clear();
    for (int r = 1; r <= 5; ++r)
        frames.push_back(rarityBadge(r));
    out.push_back({"Sheet/rare", PackGrid(frames, 1), GridSidecar(48, 16)});

    out.push_back({"UI/lock", lockIcon(), {}});
    out.push_back({"UI/arrow_up", arrowIcon(true), {}});
    out.push_back({"UI/arrow_down", arrowIcon(false), {}});

    for (const char* kind : {"visual", "body", "intel", "luck", "shop", "rest", "tavern", "grass"})
        out.push_back({std::string("Card/") + kind + "_bg", cardFace(kind), {}});
    const std::pair<const char*, std::pair<Sym, Tone>> icons[] = {
        {"visual", {Sym::mirror, tone::Pink}}, {"body", {Sym::dumbbell, tone::Red}},
        {"intel", {Sym::book, tone::Blue}},    {"luck", {Sym::clover, tone::Green}},
        {"gold", {Sym::coins, tone::Gold}},    {"shop", {Sym::bag, tone::Orange}},
        {"heart", {Sym::heart, tone::Pink}},   {"chest", {Sym::chest, tone::Wood}},
        {"rest", {Sym::moon, tone::Gold}},     {"break", {Sym::brokenSword, tone::Red}},
    };
    for (auto& [name, icon] : icons)
        out.push_back({std::string("Card/") + name, SymbolIcon(icon.first, icon.second), {}});
    return out;
}

}  // namespace hd::art
