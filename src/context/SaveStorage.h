#pragma once
// Where the Store keeps the profile, the run and the settings: the save folder for the
// game, memory for the headless simulator and the tests. Chosen once at start-up.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/RunRecord.h"
#include "model/SingleGameState.h"
#include "model/UserState.h"

namespace hd {

class SaveStorage {
public:
    virtual ~SaveStorage() = default;

    virtual bool UserStateExists() const = 0;
    virtual UserState LoadUserState() const = 0;
    virtual void Save(const UserState& user) = 0;

    virtual bool SingleGameStateExists() const = 0;
    virtual SingleGameState LoadSingleGameState() const = 0;
    virtual void Save(const SingleGameState& game) = 0;
    virtual void ResetSingleGameState() = 0;

    // The profile a settled run left in its own file (the run's "Settled" field), or
    // nothing, and the history entry that rides with it ("SettledRecord"). SaveSettled
    // writes both in one write, and does nothing when no run is saved; saving or
    // deleting the run drops them.
    virtual std::optional<UserState> SettledUserState() const = 0;
    virtual std::optional<RunRecord> SettledRecord() const = 0;
    virtual void SaveSettled(const UserState& user, const std::optional<RunRecord>& record) = 0;

    // Every settled run, oldest first; empty when none was kept.
    virtual RunHistory LoadHistory() const = 0;
    virtual void SaveHistory(const RunHistory& history) = 0;

    // A stored setting, or nothing when it was never stored.
    virtual std::optional<nlohmann::json> Setting(std::string_view key) const = 0;
    // Stores the settings together and flushes them.
    virtual void SetSettings(const std::vector<std::pair<std::string, nlohmann::json>>& values) = 0;

    // The lines read (ReadLines.h) as one record of its own file; nothing when never saved.
    // A storage that keeps no reading (the simulator's) forgets them.
    virtual std::optional<nlohmann::json> ReadLinesRecord() const { return std::nullopt; }
    virtual void SaveReadLinesRecord(const nlohmann::json&) {}

    // Moves a damaged file of this storage aside under a name that says so, stamped
    // with `stamp`, and returns that name; what the file held is gone from the storage.
    virtual std::string KeepAside(std::string_view file, std::string_view stamp) {
        (void)stamp;
        throw std::logic_error(std::string(file) + ": this storage keeps no file aside");
    }

    // Records that never left this process (memory) need no check against the rules;
    // records read back from files do.
    virtual bool Trusted() const { return false; }

    // Where a file of this storage is, for error messages.
    virtual std::string Where(std::string_view file) const { return std::string(file); }
};

}  // namespace hd
