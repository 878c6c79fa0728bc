/*
 * Walks UTF-8 bytes and takes each one that is not a continuation byte as the start of a letter.
 */
#include "ui/Letters.h"

namespace hd {

namespace {
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::size_t LetterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !continuation(text[i])) {
            ++count;
        }
    }
    return count;
}

std::string_view FirstLetters(std::string_view text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 0 && continuation(text[i])) {
            continue;
        }
        // Tested before counting, so n = 0 gives an empty view; for "あい" and n = 1 it cuts at byte
        // 3.
        if (seen == n) {
            return text.substr(0, i);
        }
        ++seen;
    }
    return text;
}

}  // namespace hd
