#pragma once
// Percent-encoding for the links the game builds from its own texts (the hashtag and
// search pages of the title): every byte of the UTF-8 text other than the unreserved
// letters, digits and "-._~" becomes %XX, so a Japanese title or a "#" stays one value.
#include <string>
#include <string_view>

namespace hd {

std::string EscapeUrl(std::string_view text);

}  // namespace hd
