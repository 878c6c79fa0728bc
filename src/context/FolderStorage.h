#pragma once
// Saves as JSON files in one folder: the profile in UserState.json, the run in
// GameState.json, the settings in settings.json, the settled runs in History.json and the
// lines read in ReadLines.json. The folder is created on first save.
#include <filesystem>

#include "context/SaveFile.h"
#include "context/SaveStorage.h"

namespace hd {

class FolderStorage : public SaveStorage {
public:
    explicit FolderStorage(std::filesystem::path folder, SaveFile::WriteBytes writer = {});

    bool UserStateExists() const override;
    UserState LoadUserState() const override;
    void Save(const UserState& user) override;

    bool SingleGameStateExists() const override;
    SingleGameState LoadSingleGameState() const override;
    void Save(const SingleGameState& game) override;
    void ResetSingleGameState() override;

    std::optional<UserState> SettledUserState() const override;
    std::optional<RunRecord> SettledRecord() const override;
    void SaveSettled(const UserState& user, const std::optional<RunRecord>& record) override;

    RunHistory LoadHistory() const override;
    void SaveHistory(const RunHistory& history) override;

    std::optional<nlohmann::json> Setting(std::string_view key) const override;
    void SetSettings(const std::vector<std::pair<std::string, nlohmann::json>>& values) override;

    std::optional<nlohmann::json> ReadLinesRecord() const override;
    void SaveReadLinesRecord(const nlohmann::json& record) override;
    std::string KeepAside(std::string_view file, std::string_view stamp) override;

    std::string Where(std::string_view file) const override { return (folder / file).string(); }
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
    SaveFile userFile, gameFile, settingsFile, historyFile, readFile;
};

}  // namespace hd
