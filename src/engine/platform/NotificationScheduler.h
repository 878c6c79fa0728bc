#pragma once
// Local notifications: a reminder the system shows later, even while the game is closed
// (the sister's "the next advertisement is ready"). The game asks for permission, cancels
// what it registered before, and registers one notice after a delay.
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Launcher.h"

namespace hd {

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;
    virtual void Initialize() = 0;
    virtual bool Permitted() = 0;
    // Removes every pending notice of the app.
    virtual void CancelAll() = 0;
    virtual void Schedule(double delaySeconds, const std::string& title,
                          const std::string& message) = 0;
    // Called from the main loop; a scheduler that must show due notices itself does it here.
    virtual void Poll() {}
    // Seconds until Poll has a notice to show (+infinity: none, or the system shows them).
    virtual double NextDue() const { return std::numeric_limits<double>::infinity(); }
};

// The desktop keeps its schedule in notifications.json in the save folder, so a notice
// survives a restart, and shows a notice once it is due (from Poll, on the main loop) with
// `notify-send TITLE MESSAGE` when that program is there. A desktop asks no permission.
class DesktopNotifications : public NotificationScheduler {
public:
    struct Notice {
        double Due = 0;  // Unix time in seconds
        std::string Title;
        std::string Message;
    };
    using Reporter = std::function<void(const std::string& message)>;

    // now gives Unix time in seconds; errors with the file go to report (stderr if none).
    DesktopNotifications(std::filesystem::path saveDir, Launcher launcher = SpawnDetached,
                         std::function<double()> now = {}, Reporter report = {});

    void Initialize() override;
    bool Permitted() override { return true; }
    void CancelAll() override;
    void Schedule(double delaySeconds, const std::string& title,
                  const std::string& message) override;
    // Shows and forgets the notices that are due.
    void Poll() override;
    double NextDue() const override;

    const std::vector<Notice>& Pending() const { return pending; }
    std::filesystem::path File() const { return saveDir / "notifications.json"; }

private:
    void load();
    void save();
    void complain(const std::string& message);

    std::filesystem::path saveDir;
    Launcher launcher;
    std::function<double()> now;
    Reporter report;
    std::vector<Notice> pending;
    bool loaded = false;
};

}  // namespace hd
