#pragma once
// Every service of the device the game uses, in one bundle that the app creates once and
// screens reach through Platform::Current(): links, language and identifier, the display,
// the system bars, going to the background, local notifications and rewarded videos.
// Pump, called once per frame on the main loop, delivers the services' queued events.
#include <memory>

#include "engine/platform/AppTask.h"
#include "engine/platform/Display.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/SystemBars.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/UrlOpener.h"

struct SDL_Window;

namespace hd {

class Platform {
public:
    struct Services {
        std::unique_ptr<UrlOpener> Urls;
        std::unique_ptr<SystemInfo> System;
        std::unique_ptr<Display> Screen;
        std::unique_ptr<SystemBars> Bars;
        std::unique_ptr<AppTask> Task;
        std::unique_ptr<NotificationScheduler> Notifications;
        std::unique_ptr<RewardedVideo> Ads;
    };

    // Every service must be given (tests pass fakes); throws std::invalid_argument if not.
    explicit Platform(Services services);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The desktop services for the game's window (null: a window-less tool or test).
    static std::unique_ptr<Platform> Desktop(const PlatformOptions& options, SDL_Window* window);
    // The services of the device the game was built for: a web page's in a browser
    // (engine/platform/WebPage.h), else the desktop's.
    static std::unique_ptr<Platform> ForThisDevice(const PlatformOptions& options,
                                                   SDL_Window* window);

    // The bundle made last and still alive; throws std::logic_error when there is none.
    static Platform& Current();
    static bool Exists() { return current != nullptr; }

    UrlOpener& Urls() { return *services.Urls; }
    SystemInfo& System() { return *services.System; }
    Display& Screen() { return *services.Screen; }
    SystemBars& Bars() { return *services.Bars; }
    AppTask& Task() { return *services.Task; }
    NotificationScheduler& Notifications() { return *services.Notifications; }
    RewardedVideo& Ads() { return *services.Ads; }

    void Pump();
    // Seconds until a service wants Pump again by itself (a notice falls due); the main
    // loop sleeps no longer. Events from other threads wake the loop on their own.
    double NextDue() const;

private:
    static Platform* current;
    Platform* previous;
    Services services;
};

}  // namespace hd
