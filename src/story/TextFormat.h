#pragma once
// Fills the placeholders of a text record: "{0}", "{1}" ... by position, or "{name}" by
// name, as the texts' own comments name them ("{0} = spec name"). A placeholder without an
// argument stays as written, so a text that asks for more than the screen gives shows the
// gap instead of losing words; every other brace is plain text.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hd {

std::string Format(std::string_view pattern, const std::vector<std::string>& args);
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

using NamedArg = std::pair<std::string_view, std::string_view>;
std::string FormatNamed(std::string_view pattern, std::initializer_list<NamedArg> args);

}  // namespace hd
