#pragma once
// A colour of the master data, written "#RRGGBB". Screens tint by hero with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hd {

struct Color {
    uint8_t R = 0, G = 0, B = 0, A = 255;

    // "#RRGGBB" (either case); nothing for any other text.
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBB" in upper case.
    std::string Hex() const;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace hd
