/*
 * Decides which links may leave the game and passes accepted ones to the desktop's opener. Open
 * checks the link first, then turns a store link into its web page.
 */
#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <cctype>

namespace hd {

namespace {
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
    // Bytes above 0x7f pass, so unescaped UTF-8 is accepted.
    bool clean = std::all_of(url.begin(), url.end(), [](unsigned char c) {
        return c > 0x20 && c != 0x7f;  // no spaces, no control characters
    });
    if (!clean) {
        return false;
    }
    std::string head = lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    for (std::string_view web : {"http://", "https://"}) {
        if (startsWith(head, web)) {
            std::string_view rest = url.substr(web.size());
            return !rest.empty() && rest[0] != '/';  // a host must follow
        }
    }
    // "market:" has seven characters, so something must follow it.
    return startsWith(head, "market:") && url.size() > 7;
}

std::string StoreWebPage(const std::string& url) {
    const std::string store = "market://details?";
    // Only the comparison is lowered; the query keeps its case.
    if (startsWith(lower(url), store)) {
        return "https://play.google.com/store/apps/details?" + url.substr(store.size());
    }
    return url;
}

bool IsSecureWebUrl(std::string_view url) {
    return IsOpenableUrl(url) && startsWith(lower(url.substr(0, 8)), "https://");
}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        return false;
    }
    return launcher({"xdg-open", StoreWebPage(url)});
}

}  // namespace hd
