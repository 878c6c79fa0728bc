#pragma once
// Saves kept in memory: nothing touches the disk. The simulator plays thousands of runs
// on it and the tests read and clear its records directly.
#include <map>
#include <stdexcept>

#include "context/SaveStorage.h"
#include "context/StoreError.h"

namespace hd {

class MemoryStorage : public SaveStorage {
public:
    std::optional<UserState> User;
    std::optional<SingleGameState> Game;
    std::optional<UserState> Settled;       // the profile the run in Game settled
    std::optional<RunRecord> SettledEntry;  // and its history entry
    RunHistory History;
    std::map<std::string, nlohmann::json, std::less<>> Settings;
    std::optional<nlohmann::json> Read;  // the lines read
    int ReadWrites = 0;
    int Writes = 0;  // saves of either record or the settled one, for tests that count them

    void Clear() { *this = MemoryStorage(); }
    // What is kept here was put here by the game or a test, never read from a file.
    bool Trusted() const override { return true; }

    bool UserStateExists() const override { return User.has_value(); }
    UserState LoadUserState() const override {
        if (!User)
            throw StoreError("memory: no record \"user_state\"");
        return *User;
    }
    void Save(const UserState& user) override {
        User = user;
        ++Writes;
    }

    bool SingleGameStateExists() const override { return Game.has_value(); }
    SingleGameState LoadSingleGameState() const override {
        if (!Game)
            throw StoreError("memory: no record \"single_game_state\"");
        return *Game;
    }
    void Save(const SingleGameState& game) override {
        Game = game;
        Settled.reset();
        SettledEntry.reset();
        ++Writes;
    }
    void ResetSingleGameState() override {
        Game.reset();
        Settled.reset();
        SettledEntry.reset();
    }

    std::optional<UserState> SettledUserState() const override { return Settled; }
    std::optional<RunRecord> SettledRecord() const override { return SettledEntry; }
    void SaveSettled(const UserState& user, const std::optional<RunRecord>& record) override {
        if (!Game)
            return;
        Settled = user;
        SettledEntry = record;
        ++Writes;
    }

    RunHistory LoadHistory() const override { return History; }
    void SaveHistory(const RunHistory& history) override {
        History = history;
        ++Writes;
    }

    // Nothing in memory is ever damaged; a test that keeps a record aside drops it.
    std::string KeepAside(std::string_view file, std::string_view stamp) override {
        if (file == "UserState.json")
            User.reset();
        else if (file == "GameState.json")
            ResetSingleGameState();
        else
            Settings.clear();
        return std::string(file) + " (" + std::string(stamp) + ")";
    }

    std::optional<nlohmann::json> Setting(std::string_view key) const override {
        auto it = Settings.find(key);
        if (it == Settings.end())
            return std::nullopt;
        return it->second;
    }
    void SetSettings(const std::vector<std::pair<std::string, nlohmann::json>>& values) override {
        for (const auto& [k, v] : values)
            Settings[k] = v;
    }

    std::optional<nlohmann::json> ReadLinesRecord() const override { return Read; }
    void SaveReadLinesRecord(const nlohmann::json& record) override {
        Read = record;
        ++ReadWrites;
    }
};

}  // namespace hd
