/*
 * Converts between "#RRGGBB" text and byte channels; the text has no alpha, so Parse sets it to
 * 255 and Hex leaves it out.
 */
#include "model/ThemeColor.h"

namespace hd {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Real digits give 0 to 15, so a negative result marks a bad character.
    return -1;
}

}  // namespace

std::optional<ThemeColor> ThemeColor::Parse(std::string_view text) {
    // Checking the length first keeps the indexes below, up to 6, inside the text.
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    uint8_t channel[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = hexDigit(text[1 + 2 * i]);
        const int lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // "8F" gives 8 * 16 + 15 = 143.
        channel[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return ThemeColor{channel[0], channel[1], channel[2], 255};
}

std::string ThemeColor::Hex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (uint8_t c : {R, G, B}) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace hd
