#pragma once
// The device as a headless run sees it, where nothing leaves the process: links opened,
// notices scheduled and trips to the background are written down for the test to read,
// and the simulated advertisement's timers run on the driver's manual clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/platform/Platform.h"

namespace hd {

class App;

// What the app asked of the device so far.
struct HeadlessDevice {
    struct Notice {
        double Delay = 0;
        std::string Title;
        std::string Message;
    };
    std::vector<std::string> OpenedLinks;  // accepted links only
    int SentToBack = 0;
    std::vector<Notice> Notices;  // scheduled and not cancelled
    std::string Language = "ja";
};

// Actions due at times of a manual clock, run when the driver's time passes them.
class ManualTimers {
public:
    explicit ManualTimers(const ManualClock& clock) : clock(clock) {}
    void After(double seconds, std::function<void()> action);
    // Runs, in due order, every action whose time has come (also ones they add).
    void RunDue();
    bool Empty() const { return jobs.empty(); }

private:
    struct Job {
        double Due;
        long Order;
        std::function<void()> Action;
    };
    const ManualClock& clock;
    std::vector<Job> jobs;
    long added = 0;
};

// The services above for app, recording into device and timing on timers; both must
// outlive the platform.
std::unique_ptr<Platform> MakeHeadlessPlatform(App& app, const PlatformOptions& options,
                                               HeadlessDevice& device, ManualTimers& timers);

}  // namespace hd
