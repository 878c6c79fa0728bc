#ifdef __EMSCRIPTEN__

#include "engine/platform/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"

namespace hd::web {

namespace {

class WebUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        std::string target = StoreWebPage(url);
        if (!IsSecureWebUrl(target))
            return false;
        // noopener: the new tab cannot reach back into the game's page.
        EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, target.c_str());
        return true;
    }
};

class WebSystemInfo : public SystemInfo {
public:
    explicit WebSystemInfo(std::string id) : id(std::move(id)) {}
    std::string Language() const override {
        char tag[64] = {0};
        EM_ASM(
            {
                var lang =
                    (navigator.languages && navigator.languages[0]) || navigator.language || "en";
                stringToUTF8(lang, $0, $1);
            },
            tag, sizeof tag);
        return tag[0] ? tag : "en";
    }
    std::string ApplicationId() const override { return id; }

private:
    std::string id;
};

// The canvas is the screen; it is drawn at CSS pixels, so the page's density is the
// layout's own and the insets need no conversion.
class WebDisplay : public Display {
public:
    explicit WebDisplay(SDL_Window* window) : window(window) {}
    PixelSize ScreenSize() const override {
        PixelSize size = PageSize();
        if (window != nullptr)
            SDL_GetWindowSizeInPixels(window, &size.Width, &size.Height);
        return size;
    }
    float Density() const override { return 1; }
    PixelRect SafeArea() const override {
        PixelSize size = ScreenSize();
        PixelInsets in = SafeAreaInsets();
        return {in.Left, in.Bottom, std::max(0, size.Width - in.Left - in.Right),
                std::max(0, size.Height - in.Top - in.Bottom)};
    }

private:
    SDL_Window* window;
};

class WebSystemBars : public SystemBars {
public:
    void Show() override {}
};

// A page cannot put itself away; the back key with nothing open leaves it as it is.
class WebAppTask : public AppTask {
public:
    void MoveToBack() override {}
};

// A page shows no notices while it is closed: the reminder is skipped, once said.
class WebNotifications : public NotificationScheduler {
public:
    void Initialize() override {}
    bool Permitted() override { return false; }
    void CancelAll() override {}
    void Schedule(double delaySeconds, const std::string& title, const std::string&) override {
        std::fprintf(stderr, "notice \"%s\" in %.0f s skipped: a web page shows no notices\n",
                     title.c_str(), delaySeconds);
    }
};

void runHeld(void* held) {
    std::unique_ptr<std::function<void()>> action(static_cast<std::function<void()>*>(held));
    (*action)();
}

// The page's own timers, on the main thread: a page has no threads of the game's.
void pageTimer(double seconds, std::function<void()> action) {
    auto* held = new std::function<void()>(std::move(action));
    emscripten_async_call(runHeld, held, static_cast<int>(seconds * 1000 + 0.5));
}

}  // namespace

std::unique_ptr<Platform> MakePlatform(const PlatformOptions& options, SDL_Window* window) {
    Platform::Services services;
    services.Urls = std::make_unique<WebUrlOpener>();
    services.System = std::make_unique<WebSystemInfo>(options.ApplicationId);
    services.Screen = std::make_unique<WebDisplay>(window);
    services.Bars = std::make_unique<WebSystemBars>();
    services.Task = std::make_unique<WebAppTask>();
    services.Notifications = std::make_unique<WebNotifications>();
    SimulatedRewardedVideo::Options ads;
    ads.Fail = options.AdFail;
    // The wake-up event rouses a loop that sleeps between the page's frames.
    auto wake = [] {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    };
    services.Ads = std::make_unique<SimulatedRewardedVideo>(ads, pageTimer, wake);
    return std::make_unique<Platform>(std::move(services));
}

PixelSize PageSize() {
    return {EM_ASM_INT({ return window.innerWidth; }), EM_ASM_INT({ return window.innerHeight; })};
}

PixelInsets SafeAreaInsets() {
    // The page's probe element is padded by env(safe-area-inset-*) (packaging/web).
    auto side = [](int index) {
        return EM_ASM_INT(
            {
                var probe = document.getElementById("safe-area");
                if (!probe)
                    return 0;
                var side = "left top right bottom".split(" ")[$0];
                return Math.round(parseFloat(getComputedStyle(probe)["padding-" + side]) || 0);
            },
            index);
    };
    return {side(0), side(1), side(2), side(3)};
}

void FlushSaves() {
    EM_ASM({ Module.hdFlushSaves(); });
}

void ReloadPage() {
    EM_ASM({ Module.hdFlushSaves(function() { location.reload(); }); });
}

}  // namespace hd::web

#endif
