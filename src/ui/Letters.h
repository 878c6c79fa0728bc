#pragma once
// Counting and cutting UTF-8 text by letters rather than bytes, so that typing a line of
// Japanese shows whole characters one after another.
#include <cstddef>
#include <string_view>

namespace hd {

// Letters (code points) in the text; a stray continuation byte counts with its letter.
std::size_t LetterCount(std::string_view text);
// The first n letters (all of them when there are fewer).
std::string_view FirstLetters(std::string_view text, std::size_t n);

}  // namespace hd
