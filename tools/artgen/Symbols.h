#pragma once
// Small symbols drawn in a 24 × 24 box: the shapes behind the card icons, relics,
// skills and candies. Each symbol is told apart by its outline, not only its colour.
#include "Canvas.h"

namespace hd::art {

enum class Sym {
    star,
    heart,
    coin,
    book,
    dumbbell,
    clover,
    mirror,
    bag,
    chest,
    moon,
    brokenSword,
    key,
    gem,
    shield,
    sword,
    potion,
    ring,
    crown,
    bell,
    feather,
    hourglass,
    scroll,
    lantern,
    horseshoe,
    boot,
    fist,
    note,
    flame,
    leaf,
    drop,
    eye,
    sun,
    bolt,
    wing,
    amulet,
    cup,
    die,
    coins,
    sparkle,
    hammer,
    // Things of everyday life, for the relics (Objects.cpp).
    jar,
    cat,
    candyBag,
    tin,
    map,
    ema,
    omamori,
    sweet,
    piggy,
    wallet,
    card,
    compass,
    crest,
    earrings,
    towel,
    stones,
    foxtail,
    hanky,
    bandage,
    paper,
    tickets,
    blocks,
    chime,
    scale,
    squareCoin,
    pillow,
    banknote,
    bento,
    spotlight,
    sandbag,
    pen,
    whistle,
    abacus,
    clock,
    daruma,
    brooch,
    bow,
    spear,
    staff,
    stick,
    bottle,
    headband,
    greatsword
};
constexpr int SymCount = int(Sym::greatsword) + 1;

// Three shades of one material: the body, its shadow side and a highlight.
struct Tone {
    Color Base, Shade, Light;
};
namespace tone {
constexpr Tone Gold = {pal::Gold, pal::Bronze, pal::Lemon};
constexpr Tone Silver = {pal::Grey, pal::Stone, pal::Shine};
constexpr Tone Red = {pal::Red, pal::Wine, pal::Blush};
constexpr Tone Blue = {pal::Blue, pal::Indigo, pal::Sky};
constexpr Tone Green = {pal::Green, pal::Pine, pal::Leaf};
constexpr Tone Purple = {pal::Purple, pal::Plum, pal::Lilac};
constexpr Tone Pink = {pal::Pink, pal::Rose, pal::Sakura};
constexpr Tone Wood = {pal::Wood, pal::Brown, pal::Straw};
constexpr Tone Teal = {pal::Teal, pal::Pine, pal::Mint};
constexpr Tone Paper = {pal::White, pal::Grey, pal::Shine};
constexpr Tone Orange = {pal::Orange, pal::Rust, pal::Peach};
constexpr Tone Night = {pal::Navy, pal::Night, pal::Indigo};
constexpr Tone Sakura = {pal::Sakura, pal::Pink, pal::Shine};
}  // namespace tone

// Draws the symbol with its box's top-left at (x, y), without outline.
void DrawSymbol(Canvas& c, Sym s, int x, int y, const Tone& t);
// The everyday objects from Sym::jar on; DrawSymbol hands them over.
void DrawObject(Canvas& c, Sym s, int x, int y, const Tone& t);
// A 32 × 32 icon: the symbol centred and outlined in ink.
Canvas SymbolIcon(Sym s, const Tone& t);

}  // namespace hd::art
