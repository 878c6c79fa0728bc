/*
 * Works out the system language from locale variables and turns it into a language tag. The lookup
 * goes through a replaceable function, so a test can supply its own variables; std::getenv serves
 * otherwise.
 */
#include "engine/platform/SystemInfo.h"

#include <cstdlib>

namespace hd {

DesktopSystemInfo::DesktopSystemInfo(std::string applicationId, Environment environment)
    : applicationId(std::move(applicationId)), environment(std::move(environment)) {
    if (!this->environment) {
        this->environment = [](const char* name) { return std::getenv(name); };
    }
}

std::string DesktopSystemInfo::LocaleToTag(const std::string& locale) {
    // With neither mark present, find_first_of gives npos and the whole name is kept.
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "";
    }
    for (char& c : name) {
        if (c == '_') {
            c = '-';
        }
    }
    return name;
}

std::string DesktopSystemInfo::Language() const {
    // LANGUAGE counts only with a real locale, as gettext has it.
    auto read = [this](const char* name) -> std::string {
        const char* value = environment(name);
        return value != nullptr ? value : "";
    };
    std::string locale;
    // The first variable that isn't empty wins, even if it names no language: LC_ALL=C hides
    // LANG=ja_JP.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = read(name);
        if (!locale.empty()) {
            break;
        }
    }
    std::string tag = LocaleToTag(locale);
    std::string languages = read("LANGUAGE");
    // LANG=ja_JP.UTF-8 with LANGUAGE=en_GB:ja gives "en-GB"; with LANG=C, LANGUAGE is ignored and
    // the answer is "en".
    if (!tag.empty() && !languages.empty()) {
        std::string first = LocaleToTag(languages.substr(0, languages.find(':')));
        if (!first.empty()) {
            return first;
        }
    }
    return tag.empty() ? "en" : tag;
}

}  // namespace hd
