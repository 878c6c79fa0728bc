/*
 * Percent-encodes a text byte by byte, so a letter of several UTF-8 bytes becomes several escapes.
 */
#include "ui/UrlEscape.h"

namespace hd {

namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string EscapeUrl(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters for a byte is the worst case, so appending never reallocates.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Where char is signed, 0xE3 would be negative and c >> 4 would index outside kHex;
        // unsigned, it gives "%E3".
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace hd
