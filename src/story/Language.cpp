/*
 * Works out the language from environment variables and tests it for Chinese. isZh hands the
 * result of systemLocale to isZhLocale. The views that env returns point into the environment's
 * own storage, so they must be used before a variable is changed.
 */
#include "story/Language.h"

#include <cstdlib>

namespace hd::Util {
namespace {

std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

}  // namespace

std::string_view systemLocale() {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, so the search goes on to the next name.
        locale = env(name);
        if (!locale.empty())
            break;
    }
    // GNU gettext lets LANGUAGE (a colon-separated priority list) override the locale,
    // except in the plain "C" locale.
    std::string_view language = env("LANGUAGE");
    if (!language.empty() && locale != "C" && locale != "POSIX") {
        // "zh_TW:en" gives "zh_TW"; a list that starts with a colon falls back to the locale.
        std::string_view first = language.substr(0, language.find(':'));
        if (!first.empty())
            return first;
    }
    return locale;
}

bool isZhLocale(std::string_view locale) {
    // "zh_CN.UTF-8" is cut to "zh"; without a separator the whole name is compared, so "zho" fails
    // on its length.
    std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    return code.size() == 2 && (code[0] == 'z' || code[0] == 'Z') &&
           (code[1] == 'h' || code[1] == 'H');
}

bool isZh() {
    return isZhLocale(systemLocale());
}

}  // namespace hd::Util
