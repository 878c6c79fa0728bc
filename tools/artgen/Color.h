#pragma once
// The one fixed palette every picture of the game is drawn from, with the letters
// that the small hand-written pixel maps use. Colours are plain 8-bit RGBA values.
#include <cstdint>

namespace hd::art {

struct Color {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), alpha};
}

// The same colour with another opacity.
constexpr Color WithAlpha(Color c, std::uint8_t alpha) {
    return {c.R, c.G, c.B, alpha};
}

namespace pal {
constexpr Color Clear = {0, 0, 0, 0};
constexpr Color Ink = Rgb(0x2a1b22);    // outline of every figure and icon
constexpr Color Night = Rgb(0x1a1220);  // deepest shadow
constexpr Color White = Rgb(0xfff8ee);  // warm paper white
constexpr Color Shine = Rgb(0xffffff);  // highlights only
constexpr Color Grey = Rgb(0xc8c0c0);
constexpr Color Stone = Rgb(0x8a8088);
constexpr Color Slate = Rgb(0x4e4652);
constexpr Color Skin = Rgb(0xf6d0b0);
constexpr Color SkinShade = Rgb(0xe0a888);
constexpr Color Red = Rgb(0xd83a3a);
constexpr Color Wine = Rgb(0x9a2830);
constexpr Color Orange = Rgb(0xe0603a);  // ハル
constexpr Color Rust = Rgb(0xa8402a);
constexpr Color Yellow = Rgb(0xe0b83a);  // リリ
constexpr Color Lemon = Rgb(0xf8e07a);
constexpr Color Blue = Rgb(0x3a78e0);  // ミオ
constexpr Color Indigo = Rgb(0x24488e);
constexpr Color Navy = Rgb(0x2a3060);
constexpr Color Green = Rgb(0x4aa84a);  // ゴウ
constexpr Color Pine = Rgb(0x2e6e36);
constexpr Color Leaf = Rgb(0x8ac850);
constexpr Color Purple = Rgb(0x9a5ad0);  // シオン
constexpr Color Plum = Rgb(0x5e3488);
constexpr Color Pink = Rgb(0xe06a9a);  // ツバキ
constexpr Color Rose = Rgb(0xa84470);
constexpr Color Blush = Rgb(0xf4a0b0);
constexpr Color Brown = Rgb(0x8a5a3a);
constexpr Color Umber = Rgb(0x5a3826);
constexpr Color Wood = Rgb(0xc08a5a);
constexpr Color Straw = Rgb(0xe0b080);
constexpr Color Cream = Rgb(0xf4e4c0);
constexpr Color Sky = Rgb(0xa8d8f0);
constexpr Color Azure = Rgb(0x70b0e0);
constexpr Color Silver = Rgb(0xd8d8e8);
constexpr Color Gold = Rgb(0xf0c030);
constexpr Color Bronze = Rgb(0xb08020);
constexpr Color Teal = Rgb(0x3aa8a0);
constexpr Color Mint = Rgb(0x9ae0c8);
constexpr Color Hakama = Rgb(0xc82838);
constexpr Color Mauve = Rgb(0x7a5a7a);
// Light tints of the six theme colours, for portrait tiles and card faces.
constexpr Color Peach = Rgb(0xf8c8b0);
constexpr Color Ice = Rgb(0xb8d0f8);
constexpr Color Sprout = Rgb(0xc0e8b0);
constexpr Color Cornsilk = Rgb(0xf8e8a8);
constexpr Color Lilac = Rgb(0xdcc8f0);
constexpr Color Sakura = Rgb(0xf8c8dc);
}  // namespace pal

// The colour a pixel-map letter stands for; '.' and ' ' are transparent.
Color FromLetter(char letter);

}  // namespace hd::art
