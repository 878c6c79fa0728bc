/*
 * Assembles the device services and tracks which bundle is current. Each Platform remembers the
 * one that was current before it and puts it back when destroyed, so a test's bundle can cover the
 * app's for a while. Desktop fills a Services struct and the constructor checks it; from then on
 * the main loop calls Pump and may sleep for up to NextDue.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/SimulatedRewardedVideo.h"
#include "engine/platform/WebPage.h"

namespace hd {

Platform* Platform::current = nullptr;

// previous takes the old value before current changes. A missing service throws before current is
// set, and a constructor that throws runs no destructor, so the earlier bundle stays current.
Platform::Platform(Services given) : previous(current), services(std::move(given)) {
    if (!services.Urls || !services.System || !services.Screen || !services.Bars ||
        !services.Task || !services.Notifications || !services.Ads) {
        throw std::invalid_argument("Platform: every service must be given");
    }
    current = this;
}

Platform::~Platform() {
    // Bundles must be destroyed in reverse order of creation, because previous is a plain pointer
    // that nothing updates.
    if (current == this) {
        current = previous;
    }
}

Platform& Platform::Current() {
    if (current == nullptr) {
        throw std::logic_error("no Platform: the app creates it before any screen");
    }
    return *current;
}

void Platform::Pump() {
    services.Ads->Pump();
    services.Notifications->Poll();
}

double Platform::NextDue() const {
    return services.Notifications->NextDue();
}

std::unique_ptr<Platform> Platform::ForThisDevice(const PlatformOptions& options,
                                                  SDL_Window* window) {
#ifdef __EMSCRIPTEN__
    return web::MakePlatform(options, window);
#else
    return Desktop(options, window);
#endif
}

std::unique_ptr<Platform> Platform::Desktop(const PlatformOptions& options, SDL_Window* window) {
    DesktopDisplay::Source source;
    source.Size = [window] {
        // Without a window this portrait size stands as the screen.
        PixelSize size{360, 640};
        if (window != nullptr) {
            SDL_GetWindowSizeInPixels(window, &size.Width, &size.Height);
        }
        return size;
    };
    source.Dpi = [window]() -> std::optional<float> {
        float dpi = 0;
        // The null test must come first, as SDL needs a real window. The value read is the
        // horizontal density, and a nonzero result means SDL knows none.
        if (window == nullptr ||
            SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi, nullptr) != 0) {
            return std::nullopt;
        }
        return dpi;
    };
    Services services;
    services.Urls = std::make_unique<DesktopUrlOpener>();
    services.System = std::make_unique<DesktopSystemInfo>(options.ApplicationId);
    services.Screen =
        std::make_unique<DesktopDisplay>(std::move(source), options.Scale, options.SafeAreaInsets);
    services.Bars = std::make_unique<DesktopSystemBars>();
    services.Task = std::make_unique<DesktopAppTask>(window);
    services.Notifications = std::make_unique<DesktopNotifications>(options.SaveDir);
    SimulatedRewardedVideo::Options ads;
    ads.Fail = options.AdFail;
    // An event from the advertisement's thread wakes a loop that sleeps in SDL_WaitEvent.
    auto wake = [] {
        // The timer thread may fire while SDL's events are not running, as in a window-less tool.
        // The pushed event carries no data; the advertisement's own event waits in its queue for
        // Pump.
        if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
            SDL_Event event{};
            event.type = SDL_USEREVENT;
            SDL_PushEvent(&event);
        }
    };
    services.Ads =
        std::make_unique<SimulatedRewardedVideo>(ads, SimulatedRewardedVideo::Timer{}, wake);
    return std::make_unique<Platform>(std::move(services));
}

}  // namespace hd
