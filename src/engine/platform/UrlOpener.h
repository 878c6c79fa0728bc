#pragma once
// Opens a link in the system browser or store: the game's social-network pages, the store
// page for a review, the credits' links. Only web and store links are ever opened; a link
// of any other kind (file:, javascript:, a bare word) is refused.
#include <string>
#include <string_view>

#include "engine/platform/Launcher.h"

namespace hd {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the link was accepted and handed to the system.
    virtual bool Open(const std::string& url) = 0;
};

// http://host…, https://host… or market:… with no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

// A store link (market://details?id=…) as the store's web page; any other link as it is.
std::string StoreWebPage(const std::string& url);
// An openable https:// link, the only kind a web page opens.
bool IsSecureWebUrl(std::string_view url);

// The desktop: `xdg-open URL`, started without a shell. A store link (market://details?id=…)
// opens the store's web page, since a desktop has no store app.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(Launcher launcher = SpawnDetached) : launcher(std::move(launcher)) {}
    bool Open(const std::string& url) override;

private:
    Launcher launcher;
};

}  // namespace hd
