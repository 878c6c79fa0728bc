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
    Color pip = v == 1 ? pal::Red : big ? pal::Wine : pal::Ink;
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
    // 7 … 12: the number itself in thick pixel digits, readable at a glance on a phone
    // where a dozen pips would have to be counted.
    static const char* digits[10][5] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
        {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
        {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
        {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"}};
    std::string number = std::to_string(v);
    const int cell = 3, glyph = 3 * cell, gap = 2;
    int width = int(number.size()) * glyph + (int(number.size()) - 1) * gap;
    int x0 = 16 - width / 2, y0 = 7;
    for (size_t k = 0; k < number.size(); ++k) {
        const auto& rows = digits[number[k] - '0'];
        int gx = x0 + int(k) * (glyph + gap);
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 3; ++i)
                if (rows[j][i] == '#') {
                    c.Rect(gx + i * cell, y0 + j * cell, cell, cell, pal::Ink);
                    c.Rect(gx + i * cell, y0 + j * cell, cell - 1, cell - 1, pip);
                }
    }
    return c;
}

// ---- relics: each drawn as the thing its name says ------------------------------------

namespace {

struct RelicLook {
    Sym Object;
    Tone Material;
};

// By relic ID, in the order of the relic names; the names are what the player reads
// beside the picture, so a honey jar must look like a honey jar.
const RelicLook relicLooks[] = {
    {Sym::coin, tone::Wood},          // 0 迷子の銅貨
    {Sym::clover, tone::Green},       // 1 四つ葉のしおり
    {Sym::jar, tone::Gold},           // 2 はちみつの小瓶
    {Sym::dumbbell, tone::Silver},    // 3 鉄アレイ
    {Sym::book, tone::Pink},          // 4 舞台のメモ帳
    {Sym::book, tone::Red},           // 5 特訓ノート
    {Sym::book, tone::Night},         // 6 徹夜の参考書
    {Sym::ema, tone::Wood},           // 7 願かけの絵馬
    {Sym::mirror, tone::Pink},        // 8 手鏡
    {Sym::book, tone::Gold},          // 9 分厚い辞書
    {Sym::cat, tone::Paper},          // 10 招き猫
    {Sym::candyBag, tone::Red},       // 11 いちご飴の袋
    {Sym::candyBag, tone::Teal},      // 12 ハッカ飴の袋
    {Sym::candyBag, tone::Paper},     // 13 ミルク飴の袋
    {Sym::tin, tone::Red},            // 14 ドロップ缶
    {Sym::map, tone::Wood},           // 15 宝の地図
    {Sym::omamori, tone::Orange},     // 16 朝日のお守り
    {Sym::coins, tone::Wood},         // 17 六文銭
    {Sym::sweet, tone::Pink},         // 18 なぐさめの飴玉
    {Sym::paper, tone::Silver},       // 19 失敗ノート
    {Sym::headband, tone::Red},       // 20 捨て身のハチマキ
    {Sym::bottle, tone::Orange},      // 21 湯たんぽ
    {Sym::piggy, tone::Pink},         // 22 貯金箱
    {Sym::wallet, tone::Blue},        // 23 双子の財布
    {Sym::bell, tone::Gold},          // 24 三毛猫の鈴
    {Sym::ring, tone::Silver},        // 25 三つ星の指輪
    {Sym::hourglass, tone::Purple},   // 26 奇数の砂時計
    {Sym::feather, tone::Paper},      // 27 偶数の羽根
    {Sym::hammer, tone::Wood},        // 28 貧乏神の小槌
    {Sym::card, tone::Teal},          // 29 常連カード
    {Sym::compass, tone::Wood},       // 30 古びた羅針盤
    {Sym::book, tone::Wood},          // 31 行商人の帳簿
    {Sym::crest, tone::Purple},       // 32 王家の紋章
    {Sym::book, tone::Sakura},        // 33 日記帳
    {Sym::earrings, tone::Pink},      // 34 ペアのイヤリング
    {Sym::towel, tone::Blue},         // 35 お揃いの手ぬぐい
    {Sym::stones, tone::Silver},      // 36 揃い石
    {Sym::coin, tone::Gold},          // 37 賭け師のコイン
    {Sym::foxtail, tone::Green},      // 38 ねこじゃらし
    {Sym::hanky, tone::Pink},         // 39 泣き虫のハンカチ
    {Sym::bandage, tone::Orange},     // 40 すり傷の絆創膏
    {Sym::paper, tone::Paper},        // 41 書き損じの原稿
    {Sym::tickets, tone::Paper},      // 42 はずれくじの束
    {Sym::blocks, tone::Gold},        // 43 偶数の積み木
    {Sym::sword, tone::Wood},         // 44 鍛えの木刀
    {Sym::chime, tone::Blue},         // 45 奇数の風鈴
    {Sym::sun, tone::Orange},         // 46 太陽のかけら
    {Sym::drop, tone::Purple},        // 47 月のしずく
    {Sym::scale, tone::Teal},         // 48 竜のうろこ
    {Sym::squareCoin, tone::Gold},    // 49 四角い金貨
    {Sym::pillow, tone::Blue},        // 50 三日月の枕
    {Sym::banknote, tone::Green},     // 51 ふたつ折りの紙幣
    {Sym::bento, tone::Red},          // 52 五目ずし弁当
    {Sym::spotlight, tone::Silver},   // 53 スポットライト
    {Sym::sandbag, tone::Wood},       // 54 砂袋
    {Sym::pen, tone::Red},            // 55 赤ペン
    {Sym::omamori, tone::Paper},      // 56 サイコロ柄のお守り
    {Sym::whistle, tone::Silver},     // 57 鬼コーチの笛
    {Sym::lantern, tone::Orange},     // 58 夜ふかしのランプ
    {Sym::abacus, tone::Wood},        // 59 そろばん
    {Sym::clock, tone::Gold},         // 60 十二刻の時計
    {Sym::book, tone::Teal},          // 61 日雇いの手帳
    {Sym::potion, tone::Orange},      // 62 栄養ドリンク
    {Sym::cat, tone::Gold},           // 63 金の招き猫
    {Sym::crown, tone::Silver},       // 64 ひとつ星の冠
    {Sym::daruma, tone::Red},         // 65 起き上がりこぼし
    {Sym::brooch, tone::Purple},      // 66 双子星のブローチ
    {Sym::boot, tone::Red},           // 67 はじめの一歩の靴
    {Sym::shield, tone::Silver},      // 68 鏡写しの盾
    {Sym::bow, tone::Wood},           // 69 奇数の弓
    {Sym::spear, tone::Silver},       // 70 偶数の槍
    {Sym::staff, tone::Wood},         // 71 弱者の杖
    {Sym::greatsword, tone::Silver},  // 72 ゾロ目の大剣
    {Sym::stick, tone::Wood},         // 73 木の棒
    {Sym::stones, tone::Wood},        // 74 石つぶて
};
constexpr int relicLookCount = int(sizeof(relicLooks) / sizeof(relicLooks[0]));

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
    // Frames past the named relics are spares, kept apart like the others.
    static const Sym spares[] = {Sym::sparkle, Sym::star, Sym::gem, Sym::key, Sym::ring};
    RelicLook look = id < relicLookCount ? relicLooks[id]
                                         : RelicLook{spares[(id - relicLookCount) % 5], tone::Gold};
    int setting = id / 20 % 4;
    Canvas c(32, 32);
    relicSetting(c, setting);
    Canvas symbol(32, 32);
    // Plated objects shrink a little so the plate shows around them.
    if (setting == 0) {
        DrawSymbol(symbol, look.Object, 4, 4, look.Material);
        symbol.Outline(pal::Ink);
        c.Blit(symbol, 0, 0);
    } else {
        Canvas small(24, 24);
        DrawSymbol(small, look.Object, 0, 0, look.Material);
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

// ---- candies: each the colour and shape of its flavour ------------------------------

namespace {

enum class Form {
    cube,
    wrapped,
    lollipop,
    drop,
    star,
    heart,
    stick,
    caramel,
    berry,
    grapes,
    cotton,
    apple,
    hexagon,
    lozenge,
    lemon
};
enum class Mark { none, stripes, dots, rings };

struct CandyLook {
    Form Shape;
    Tone Flavour;
    Mark Pattern;
};

namespace flavour {
constexpr Tone Milk = {pal::White, pal::Cream, pal::Shine};
constexpr Tone Mint = {pal::Mint, pal::Teal, pal::Shine};
constexpr Tone Soda = {pal::Sky, pal::Azure, pal::Shine};
constexpr Tone Lemon = {pal::Lemon, pal::Gold, pal::Shine};
constexpr Tone Kinako = {pal::Straw, pal::Wood, pal::Cream};
constexpr Tone Cocoa = {pal::Brown, pal::Umber, pal::Wood};
constexpr Tone Plum = {pal::Wine, pal::Umber, pal::Blush};
}  // namespace flavour

// By candy ID, in the order of the candy names: strawberry is red, lemon yellow.
const CandyLook candyLooks[] = {
    {Form::cube, tone::Paper, Mark::none},         // 0 プレーン飴 (the plain die)
    {Form::wrapped, flavour::Milk, Mark::none},    // 1 ミルク飴
    {Form::drop, flavour::Mint, Mark::stripes},    // 2 ハッカ飴
    {Form::drop, flavour::Soda, Mark::dots},       // 3 ソーダ飴
    {Form::lemon, flavour::Lemon, Mark::rings},    // 4 レモン飴
    {Form::berry, tone::Red, Mark::dots},          // 5 いちご飴
    {Form::lollipop, tone::Purple, Mark::rings},   // 6 虹色キャンディ
    {Form::caramel, flavour::Kinako, Mark::dots},  // 7 きなこ飴
    {Form::hexagon, flavour::Cocoa, Mark::none},   // 8 黒糖飴
    {Form::grapes, tone::Purple, Mark::none},      // 9 ぶどう飴
    {Form::drop, tone::Orange, Mark::none},        // 10 みかん飴
    {Form::wrapped, tone::Gold, Mark::stripes},    // 11 福引き飴
    {Form::caramel, tone::Green, Mark::stripes},   // 12 抹茶飴
    {Form::lollipop, tone::Gold, Mark::none},      // 13 べっこう飴
    {Form::cotton, tone::Pink, Mark::none},        // 14 わたあめ
    {Form::apple, tone::Red, Mark::none},          // 15 りんご飴
    {Form::lemon, flavour::Lemon, Mark::dots},     // 16 ゆず飴
    {Form::drop, flavour::Plum, Mark::none},       // 17 梅干し飴
    {Form::lozenge, tone::Paper, Mark::dots},      // 18 塩飴
    {Form::wrapped, flavour::Cocoa, Mark::none},   // 19 ココア飴
    {Form::caramel, tone::Wood, Mark::none},       // 20 キャラメル
    {Form::drop, flavour::Soda, Mark::rings},      // 21 ラムネ
    {Form::star, tone::Teal, Mark::none},          // 22 素数ドロップ
    {Form::star, tone::Gold, Mark::none},          // 23 金色の飴
    {Form::hexagon, tone::Gold, Mark::none},       // 24 ハチミツ飴
    {Form::lozenge, tone::Green, Mark::stripes},   // 25 のど飴
    {Form::drop, tone::Red, Mark::dots},           // 26 ざくろ飴
    {Form::drop, flavour::Cocoa, Mark::rings},     // 27 チョコ玉
};
constexpr int candyLookCount = int(sizeof(candyLooks) / sizeof(candyLooks[0]));

// The body's shape as a mask on a 32 box, drawn in tone.Base so the pattern finds it.
void candyBody(Canvas& c, Form form, const Tone& t) {
    switch (form) {
        case Form::cube:  // a die-like sugar cube
            c.RoundRect(6, 6, 20, 20, 4, t.Base);
            c.Rect(8, 23, 17, 3, t.Shade);
            break;
        case Form::wrapped:  // wrapped sweet with twisted ends
            c.Polygon({{1, 9}, {9, 14}, {9, 18}, {1, 23}}, t.Light);
            c.Polygon({{31, 9}, {23, 14}, {23, 18}, {31, 23}}, t.Light);
            c.Ellipse(7, 8, 18, 16, t.Base);
            break;
        case Form::lollipop:
            c.Rect(15, 18, 2, 13, pal::White);
            c.Ellipse(6, 2, 20, 20, t.Base);
            break;
        case Form::drop:
            c.Ellipse(5, 5, 22, 22, t.Base);
            break;
        case Form::star: {
            std::vector<Point> pts;
            static const int s[10][2] = {{16, 2},  {20, 12}, {30, 12}, {22, 18}, {26, 29},
                                         {16, 22}, {6, 29},  {10, 18}, {2, 12},  {12, 12}};
            for (auto& p : s)
                pts.push_back({p[0], p[1]});
            c.Polygon(pts, t.Base);
            break;
        }
        case Form::heart:
            c.Ellipse(4, 6, 13, 12, t.Base);
            c.Ellipse(15, 6, 13, 12, t.Base);
            c.Polygon({{4, 12}, {28, 12}, {16, 28}}, t.Base);
            break;
        case Form::stick:
            c.Polygon({{8, 28}, {22, 4}, {26, 6}, {12, 30}}, t.Base);
            c.Ellipse(18, 2, 10, 8, t.Base);
            break;
        case Form::caramel:  // a square in a paper twist
            c.Polygon({{16, 1}, {20, 7}, {12, 7}}, pal::White);
            c.Polygon({{16, 31}, {20, 25}, {12, 25}}, pal::White);
            c.Rect(7, 7, 18, 18, t.Base);
            break;
        case Form::berry:  // a strawberry: round shoulders, a pointed tip, green leaves
            c.Ellipse(5, 7, 22, 16, t.Base);
            c.Polygon({{6, 15}, {26, 15}, {16, 30}}, t.Base);
            break;
        case Form::grapes:  // a bunch of round grapes under a stem
            for (auto [gx, gy] : {std::pair{6, 7}, {14, 7}, {22, 7}, {10, 14}, {18, 14}, {14, 21}})
                c.Ellipse(gx - 1, gy, 9, 9, t.Base);
            break;
        case Form::cotton:  // cotton candy: a puffy cloud on a stick
            c.Rect(15, 20, 2, 11, pal::White);
            c.Ellipse(4, 6, 14, 14, t.Base);
            c.Ellipse(14, 4, 14, 14, t.Base);
            c.Ellipse(8, 1, 16, 14, t.Base);
            c.Ellipse(9, 10, 14, 12, t.Base);
            break;
        case Form::apple:  // a candy apple on a stick
            c.Rect(15, 1, 2, 8, pal::Wood);
            c.Ellipse(5, 7, 12, 18, t.Base);
            c.Ellipse(15, 7, 12, 18, t.Base);
            c.Rect(10, 25, 12, 3, pal::White);
            break;
        case Form::hexagon:  // a honeycomb cell
            c.Polygon({{9, 3}, {23, 3}, {30, 16}, {23, 29}, {9, 29}, {2, 16}}, t.Base);
            break;
        case Form::lozenge:  // a flat lozenge tablet
            c.Polygon({{16, 3}, {29, 16}, {16, 29}, {3, 16}}, t.Base);
            break;
        case Form::lemon:  // a lemon: an oval with a nub at each end
            c.Ellipse(4, 8, 24, 17, t.Base);
            c.Rect(2, 15, 3, 3, t.Base);
            c.Rect(27, 15, 3, 3, t.Base);
            break;
    }
}

// What a flavour grows on top of its body after the pattern: leaves and stems.
void candyTrim(Canvas& c, Form form) {
    switch (form) {
        case Form::berry:
            c.Polygon({{9, 7}, {16, 4}, {23, 7}, {19, 10}, {16, 8}, {13, 10}}, pal::Green);
            c.Rect(15, 1, 2, 4, pal::Pine);
            break;
        case Form::grapes:
            c.Rect(15, 1, 2, 6, pal::Brown);
            c.Ellipse(17, 1, 8, 5, pal::Green);
            break;
        case Form::apple:
            c.Ellipse(18, 4, 7, 4, pal::Green);
            break;
        default:
            break;
    }
}

}  // namespace

Canvas CandyIcon(int id) {
    // Frames past the named candies are spares, kept apart like the others.
    static const Form spares[] = {Form::heart, Form::stick, Form::grapes, Form::cotton};
    CandyLook look = id < candyLookCount
                         ? candyLooks[id]
                         : CandyLook{spares[(id - candyLookCount) % 4], tone::Paper, Mark::none};
    const Tone& t = look.Flavour;
    Canvas body(32, 32);
    candyBody(body, look.Shape, t);
    // Patterns only touch the body's own colour, so the silhouette stays the form's.
    // Marks contrast with the body in lightness, not only in hue.
    auto luma = [](Color c) { return (299 * c.R + 587 * c.G + 114 * c.B) / 1000; };
    Color markColor =
        luma(t.Base) >= 160 ? (luma(t.Shade) < 160 ? t.Shade : pal::Stone) : pal::White;
    // The rainbow lollipop swirls through the hero colours instead of one mark.
    static const Color rainbow[5] = {pal::Red, pal::Gold, pal::Green, pal::Blue, pal::Purple};
    Canvas shaded = body;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!(body.Get(x, y) == t.Base))
                continue;
            int ring = ((x - 16) * (x - 16) + (y - 16) * (y - 16)) / 12;
            if (id == 6) {
                shaded.Set(x, y, rainbow[(ring + (x > 16 ? 1 : 0)) % 5]);
                continue;
            }
            bool mark = false;
            switch (look.Pattern) {
                case Mark::stripes:
                    mark = (x + y) / 3 % 3 == 0;
                    break;
                case Mark::dots:
                    mark = x % 5 < 2 && y % 5 < 2 && (x / 5 + y / 5) % 2 == 0;
                    break;
                case Mark::rings:
                    mark = ring % 3 == 0;
                    break;
                case Mark::none:
                    break;
            }
            if (mark)
                shaded.Set(x, y, markColor);
        }
    if (id == 0) {
        // The plain die shows five pips, the first one red.
        static const int spots[5][2] = {{10, 10}, {19, 19}, {19, 10}, {10, 19}, {15, 15}};
        for (int k = 0; k < 5; ++k)
            shaded.Rect(spots[k][0], spots[k][1], 3, 3, k == 0 ? pal::Red : pal::Ink);
    }
    candyTrim(shaded, look.Shape);
    // A glint where the body catches the light, never off its edge.
    int gx = look.Shape == Form::stick ? 20 : 10, gy = look.Shape == Form::stick ? 4 : 10;
    if (body.Get(gx, gy).A && body.Get(gx + 2, gy + 1).A)
        shaded.Rect(gx, gy, 3, 2, pal::Shine);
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
