/*
 * Keeps the pending reminders in memory, rewrites them whole to a JSON file after a change, and
 * hands those that are due to notify-send. Nothing fires by itself: Poll must be called, and
 * NextDue tells how long that can wait. The file is read once, by whichever of Initialize,
 * CancelAll, Schedule or Poll comes first; NextDue does not load it and returns infinity until
 * then. Due times are absolute clock seconds, so they keep their meaning across restarts.
 */
#include "engine/platform/NotificationScheduler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace hd {

DesktopNotifications::DesktopNotifications(std::filesystem::path saveDir, Launcher launcher,
                                           std::function<double()> now, Reporter report)
    : saveDir(std::move(saveDir)),
      launcher(std::move(launcher)),
      now(std::move(now)),
      report(std::move(report)) {
    // The parameter of the same name has been moved from, hence this->.
    if (!this->now) {
        this->now = [] {
            using namespace std::chrono;
            return duration<double>(system_clock::now().time_since_epoch()).count();
        };
    }
}

void DesktopNotifications::complain(const std::string& message) {
    if (report) {
        report(message);
    } else {
        std::cerr << message << '\n';
    }
}

void DesktopNotifications::Initialize() {
    if (!loaded) {
        load();
    }
}

// A broken file loses only the reminders: it is reported and the schedule starts empty.
void DesktopNotifications::load() {
    // Set before reading, so a missing or broken file is not tried and reported again on later
    // calls.
    loaded = true;
    pending.clear();
    std::ifstream in(File());
    if (!in) {
        return;
    }
    try {
        nlohmann::json json = nlohmann::json::parse(in);
        const nlohmann::json& list = json.at("pending");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& item = list.at(i);
            // A bad entry costs only itself; the outer catch handles a file that does not parse or
            // has no "pending".
            try {
                pending.push_back({item.at("due").get<double>(),
                                   item.at("title").get<std::string>(),
                                   item.at("message").get<std::string>()});
            } catch (const nlohmann::json::exception& error) {
                complain(File().string() + ": pending[" + std::to_string(i) +
                         "] skipped: " + error.what());
            }
        }
    } catch (const nlohmann::json::exception& error) {
        complain(File().string() + ": unreadable schedule, starting empty: " + error.what());
        pending.clear();
    }
}

void DesktopNotifications::save() {
    nlohmann::json list = nlohmann::json::array();
    for (const Notice& notice : pending) {
        list.push_back({{"due", notice.Due}, {"title", notice.Title}, {"message", notice.Message}});
    }
    std::error_code error;
    // A failure here is not reported on its own: the stream below then cannot open, and that is.
    std::filesystem::create_directories(saveDir, error);
    // Written beside the real file and renamed over it, so the old schedule is not truncated while
    // the new one is being written.
    std::filesystem::path temp = File();
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << nlohmann::json{{"pending", list}}.dump(2) << '\n';
        if (!out) {
            complain(temp.string() + ": cannot write the notification schedule");
            return;
        }
    }
    std::filesystem::rename(temp, File(), error);
    if (error) {
        complain(File().string() +
                 ": cannot replace the notification schedule: " + error.message());
    }
}

void DesktopNotifications::CancelAll() {
    Initialize();
    pending.clear();
    save();
}

void DesktopNotifications::Schedule(double delaySeconds, const std::string& title,
                                    const std::string& message) {
    Initialize();
    // A negative delay counts as 0, which makes the notice due at the next Poll.
    pending.push_back({now() + std::max(0.0, delaySeconds), title, message});
    save();
}

double DesktopNotifications::NextDue() const {
    double due = std::numeric_limits<double>::infinity();
    if (pending.empty()) {
        return due;
    }
    double time = now();
    for (const Notice& n : pending) {
        // At time 100, notices due at 130 and 90 give 30 and 0, so the result is 0.
        due = std::min(due, std::max(0.0, n.Due - time));
    }
    return due;
}

void DesktopNotifications::Poll() {
    Initialize();
    double time = now();
    // Moves the due notices to the end, keeping their order: at time 100, dues of 90, 130 and 95
    // become 130, then 90 and 95. One due exactly now counts as due.
    auto due = std::stable_partition(pending.begin(), pending.end(),
                                     [time](const Notice& n) { return n.Due > time; });
    if (due == pending.end()) {
        return;
    }
    // Without notify-send the start fails and the notice is simply not shown. The "--"
    // keeps a title that begins with a dash from being read as an option.
    for (auto it = due; it != pending.end(); ++it) {
        if (launcher) {
            launcher({"notify-send", "--", it->Title, it->Message});
        }
    }
    // The launcher's result is not looked at, so a notice that failed to start is dropped too and
    // not retried.
    pending.erase(due, pending.end());
    save();
}

}  // namespace hd
