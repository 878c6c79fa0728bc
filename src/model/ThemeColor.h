#pragma once
// A hero's theme colour in the master data, written "#RRGGBB". Screens tint by hero with
// it (the engine draws with its own float colour, hd::Color).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hd {

struct ThemeColor {
    uint8_t R = 0, G = 0, B = 0, A = 255;

    // "#RRGGBB" (either case); nothing for any other text.
    static std::optional<ThemeColor> Parse(std::string_view text);
    // "#RRGGBB" in upper case.
    std::string Hex() const;

    friend bool operator==(const ThemeColor&, const ThemeColor&) = default;
};

}  // namespace hd
