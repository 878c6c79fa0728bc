/*
 * Puts a platform together for an App that runs without a screen. Small adapters write what the
 * app asks for into one shared HeadlessDevice, and MakeHeadlessPlatform hands them to the Platform
 * as its services. The simulated advertisement's delays go through ManualTimers, where they wait
 * until RunDue is called with the clock far enough on.
 */
#include "engine/headless/HeadlessPlatform.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/platform/SimulatedRewardedVideo.h"

namespace hd {

namespace {

class RecordedLinks : public UrlOpener {
public:
    explicit RecordedLinks(HeadlessDevice& device) : device(device) {}
    bool Open(const std::string& url) override {
        // The check comes before the record, so a refused link leaves the list as it was.
        if (!IsOpenableUrl(url))
            return false;
        device.OpenedLinks.push_back(url);
        return true;
    }

private:
    HeadlessDevice& device;
};

class RecordedSystem : public SystemInfo {
public:
    RecordedSystem(HeadlessDevice& device, std::string id) : device(device), id(std::move(id)) {}
    // Read from the device at each call, so a test may change the language in mid-run.
    std::string Language() const override { return device.Language; }
    std::string ApplicationId() const override { return id; }

private:
    HeadlessDevice& device;
    std::string id;
};

class RecordedTask : public AppTask {
public:
    explicit RecordedTask(HeadlessDevice& device) : device(device) {}
    void MoveToBack() override { ++device.SentToBack; }

private:
    HeadlessDevice& device;
};

class RecordedNotices : public NotificationScheduler {
public:
    explicit RecordedNotices(HeadlessDevice& device) : device(device) {}
    void Initialize() override {}
    bool Permitted() override { return true; }
    void CancelAll() override { device.Notices.clear(); }
    void Schedule(double delaySeconds, const std::string& title,
                  const std::string& message) override {
        // The delay is kept as given, counted from this call. No timer starts, so moving the
        // manual clock neither fires nor removes a notice.
        device.Notices.push_back({delaySeconds, title, message});
    }

private:
    HeadlessDevice& device;
};

}  // namespace

// A negative delay counts as zero, and even then the action waits for RunDue. At clock 2, a delay
// of 0.5 is due at 2.5; the running number keeps jobs due together in the order they were added.
void ManualTimers::After(double seconds, std::function<void()> action) {
    jobs.push_back({clock.Now() + std::max(0.0, seconds), added++, std::move(action)});
}

void ManualTimers::RunDue() {
    while (true) {
        auto next = std::min_element(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
            return a.Due < b.Due || (a.Due == b.Due && a.Order < b.Order);
        });
        // The small slack absorbs rounding in summed frame steps: a job due at 1 still runs when
        // the clock has reached 0.9999999999.
        if (next == jobs.end() || next->Due > clock.Now() + 1e-9)
            return;
        // Taken out of the list before it runs: the action may call After, which can move the
        // vector's storage and leave the iterator dangling.
        std::function<void()> action = std::move(next->Action);
        jobs.erase(next);
        action();
    }
}

std::unique_ptr<Platform> MakeHeadlessPlatform(App& app, const PlatformOptions& options,
                                               HeadlessDevice& device, ManualTimers& timers) {
    DesktopDisplay::Source screen;
    // Holds a reference to the app and reads its size at each call, so the app must outlive the
    // display.
    screen.Size = [&app] {
        Vec2 pixels = app.ScreenPixels();
        return PixelSize{static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    };
    screen.Dpi = [] { return std::optional<float>(); };
    Platform::Services services;
    services.Urls = std::make_unique<RecordedLinks>(device);
    services.System = std::make_unique<RecordedSystem>(device, options.ApplicationId);
    services.Screen =
        std::make_unique<DesktopDisplay>(std::move(screen), options.Scale, options.SafeAreaInsets);
    services.Bars = std::make_unique<DesktopSystemBars>();
    services.Task = std::make_unique<RecordedTask>(device);
    services.Notifications = std::make_unique<RecordedNotices>(device);
    SimulatedRewardedVideo::Options ads;
    ads.Fail = options.AdFail;
    services.Ads = std::make_unique<SimulatedRewardedVideo>(
        ads, [&timers](double seconds, std::function<void()> action) {
            timers.After(seconds, std::move(action));
        });
    return std::make_unique<Platform>(std::move(services));
}

}  // namespace hd
