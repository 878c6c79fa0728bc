/*
 * Trims, strips and splits text held as UTF-8 bytes. Trim decodes one code point at a time from
 * each end and asks IsWhiteSpace about it. Trim and StripBom return views into the caller's bytes,
 * which must outlive them, while SplitLines returns strings of its own.
 */
#include "story/PlainText.h"

namespace hd::PlainText {
namespace {

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes the code point that starts at text[i]; its length goes to len. A broken
// sequence reads as one byte that is not white space.
char32_t decodeAt(std::string_view text, size_t i, size_t& len) {
    auto b0 = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length; 0 marks a continuation byte or a value that
    // cannot start a sequence.
    size_t n = b0 < 0x80           ? 1
               : (b0 >> 5) == 0x6  ? 2
               : (b0 >> 4) == 0xE  ? 3
               : (b0 >> 3) == 0x1E ? 4
                                   : 0;
    // Tested before the loop below, which would otherwise read past the end of a sequence that is
    // cut short.
    if (n == 0 || i + n > text.size()) {
        len = 1;
        return 0xFFFD;
    }
    char32_t c = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < n; ++k) {
        auto b = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(b)) {
            len = 1;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E3 80 80 starts as 3, becomes 0xC0 and ends as
        // 0x3000.
        c = (c << 6) | (b & 0x3F);
    }
    len = n;
    return c;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string_view Trim(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        size_t len = 1;
        if (!IsWhiteSpace(decodeAt(text, begin, len)))
            break;
        begin += len;
    }
    size_t end = text.size();
    while (end > begin) {
        size_t start = end - 1;
        // Walks back from the last byte to the one that starts its code point, but not into what
        // was trimmed in front.
        while (start > begin && isContinuation(static_cast<unsigned char>(text[start])))
            --start;
        size_t len = 1;
        char32_t c = decodeAt(text, start, len);
        // If the decoded length stops short of end, stray bytes follow. In "a", space, 0x80 the
        // walk back reaches the space, and without this test both it and the stray byte would be
        // cut.
        if (start + len != end || !IsWhiteSpace(c))
            break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string_view StripBom(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    return text.substr(0, bom.size()) == bom ? text.substr(bom.size()) : text;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            // After a final line feed start equals the size, for which substr gives an empty line
            // and does not throw.
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, lf - start));
        start = lf + 1;
    }
}

}  // namespace hd::PlainText
