#pragma once
// The device's system language, as far as the game cares: whether it is Chinese. It
// picks the social-network links and the app-bar title decoration, never the text
// language (the texts are always read from "ja").
#include <string_view>

namespace hd::Util {

// Reads the locale environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) as the desktop's
// message catalogues do.
bool isZh();

// Whether a locale or language name ("zh_CN.UTF-8", "zh-Hant", "zh") is Chinese.
bool isZhLocale(std::string_view locale);

// The language that the environment asks for, the first entry of LANGUAGE when it is
// set and the locale is not "C"/"POSIX"; "" when nothing is set.
std::string_view systemLocale();

}  // namespace hd::Util
