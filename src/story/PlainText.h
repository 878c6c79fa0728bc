#pragma once
// Small helpers for the game's plain text resources (story scripts, hero profiles):
// white-space trimming that knows UTF-8, the byte-order mark and line splitting.
#include <string>
#include <string_view>
#include <vector>

namespace hd::PlainText {

// True for the white-space code points (ASCII controls 9-13, space, no-break and
// ideographic spaces and the other Unicode spaces).
bool IsWhiteSpace(char32_t c);

// The text without leading and trailing white space, decoding UTF-8 at both ends.
std::string_view Trim(std::string_view text);

// The text without a UTF-8 byte-order mark at its start.
std::string_view StripBom(std::string_view text);

// Splits at each line feed only; a carriage return stays at the end of its line.
// An empty text gives one empty line, as does a final line feed at the end.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace hd::PlainText
