/*
 * Keeps the player's saves in five JSON files in one folder, each behind its own SaveFile. Records
 * are stored under fixed keys from Store, and typed loads go through readRecord, so a value of the
 * wrong shape ends as a StoreError naming file and field. What a settlement produces, the new
 * profile and the history entry, is written into the run's own record in the game file;
 * SaveSettled therefore needs a saved run and does nothing without one.
 */
#include "context/FolderStorage.h"

#include "context/StateJson.h"
#include "context/Store.h"
#include "context/StoreError.h"

namespace hd {
namespace {

// Reads a record and turns a shape error into one naming the file and the field.
template <typename T, typename Read>
T readRecord(const SaveFile& file, const std::string& at, const nlohmann::json& j, Read&& read) {
    // Only StateJsonError is translated here. An error's field is joined to the record's key, so
    // key "run" and field "hero" would give "run.hero"; an empty field means the record itself and
    // leaves the key alone. The second argument is the bare file name, the form KeepAside compares
    // with.
    try {
        return read(j);
    } catch (const StateJsonError& e) {
        auto field = at + (e.Field.empty() ? "" : "." + e.Field);
        throw StoreError(file.Path().string() + ": " + field + ": " + e.Reason,
                         file.Path().filename().string());
    }
}

template <typename T, typename Read>
T loadRecord(const SaveFile& file, std::string_view key, Read&& read) {
    // The file is loaded before readRecord enters its try block, so errors from SaveFile itself
    // pass through unchanged.
    return readRecord<T>(file, std::string(key), file.Load(key), read);
}

// The history is never cut short: a lifetime of runs is still far below this.
constexpr SaveLimits historyLimits{64u << 20, 16};

}  // namespace

// The files are built from the member folder, not from f, which has been moved from by then. This
// relies on folder being declared before them in the class. The writer is copied and not moved,
// because all five files need it.
FolderStorage::FolderStorage(std::filesystem::path f, SaveFile::WriteBytes writer)
    : folder(std::move(f)),
      userFile(folder, std::string(Store::UserStateFilePath), writer),
      gameFile(folder, std::string(Store::GameStateFilePath), writer),
      settingsFile(folder, std::string(Store::SettingsFilePath), writer),
      historyFile(folder, std::string(Store::HistoryFilePath), writer, historyLimits),
      readFile(folder, std::string(Store::ReadLinesFilePath), writer) {}

bool FolderStorage::UserStateExists() const {
    return userFile.Exists(Store::UserStateKey);
}

UserState FolderStorage::LoadUserState() const {
    return loadRecord<UserState>(userFile, Store::UserStateKey, UserStateFromJson);
}

void FolderStorage::Save(const UserState& user) {
    userFile.Save(Store::UserStateKey, ToJson(user));
}

bool FolderStorage::SingleGameStateExists() const {
    return gameFile.Exists(Store::GameStateKey);
}

SingleGameState FolderStorage::LoadSingleGameState() const {
    return loadRecord<SingleGameState>(gameFile, Store::GameStateKey, SingleGameStateFromJson);
}

void FolderStorage::Save(const SingleGameState& game) {
    gameFile.Save(Store::GameStateKey, ToJson(game));
}

void FolderStorage::ResetSingleGameState() {
    gameFile.Delete(Store::GameStateKey);
}

namespace {

// A field that a settlement left beside the run's own, or nothing.
template <typename T, typename Read>
std::optional<T> settledField(const SaveFile& gameFile, std::string_view field, Read&& read) {
    // No run, a run that is not an object and a run without the field all give nothing; a field
    // that is present but malformed throws through readRecord.
    if (!gameFile.Exists(Store::GameStateKey))
        return std::nullopt;
    const auto run = gameFile.Load(Store::GameStateKey);
    // A run that is not even an object is the run's own load to report.
    if (!run.is_object() || !run.contains(field))
        return std::nullopt;
    const auto at = std::string(Store::GameStateKey) + "." + std::string(field);
    return readRecord<T>(gameFile, at, *run.find(field), read);
}

}  // namespace

std::optional<UserState> FolderStorage::SettledUserState() const {
    return settledField<UserState>(gameFile, Store::SettledField, UserStateFromJson);
}

std::optional<RunRecord> FolderStorage::SettledRecord() const {
    return settledField<RunRecord>(gameFile, Store::SettledRecordField, RunRecordFromJson);
}

void FolderStorage::SaveSettled(const UserState& user, const std::optional<RunRecord>& record) {
    if (!gameFile.Exists(Store::GameStateKey))
        return;
    // The stored run is read, extended and written back as one record, so the run's own fields are
    // kept and a single save carries the settled data with them.
    auto run = gameFile.Load(Store::GameStateKey);
    if (!run.is_object())
        return;
    // Beside the run's own fields: loading the run passes over them.
    run[std::string(Store::SettledField)] = ToJson(user);
    if (record)
        run[std::string(Store::SettledRecordField)] = ToJson(*record);
    gameFile.Save(Store::GameStateKey, std::move(run));
}

RunHistory FolderStorage::LoadHistory() const {
    // A history that was never saved is an empty one, not an error.
    if (!historyFile.Exists(Store::HistoryKey))
        return {};
    return loadRecord<RunHistory>(historyFile, Store::HistoryKey, RunHistoryFromJson);
}

void FolderStorage::SaveHistory(const RunHistory& history) {
    historyFile.Save(Store::HistoryKey, ToJson(history));
}

std::optional<nlohmann::json> FolderStorage::Setting(std::string_view key) const {
    // An absent key gives nullopt, which the readers in PlayerSettings.cpp take as "keep the
    // default".
    if (!settingsFile.Exists(key))
        return std::nullopt;
    return settingsFile.Load(key);
}

void FolderStorage::SetSettings(const std::vector<std::pair<std::string, nlohmann::json>>& values) {
    // One write for all values, so the two volumes never disagree on disk.
    nlohmann::json all = nlohmann::json::object();
    // If a key is given twice, its last value is kept.
    for (const auto& [k, v] : values)
        all[k] = v;
    settingsFile.SaveEach(std::move(all));
}

std::optional<nlohmann::json> FolderStorage::ReadLinesRecord() const {
    if (!readFile.Exists(Store::ReadLinesKey))
        return std::nullopt;
    return readFile.Load(Store::ReadLinesKey);
}

void FolderStorage::SaveReadLinesRecord(const nlohmann::json& record) {
    readFile.Save(Store::ReadLinesKey, record);
}

std::string FolderStorage::KeepAside(std::string_view file, std::string_view stamp) {
    // Matches the bare file name with its extension, so a full path as returned by Where is not
    // recognised and ends in the StoreError below.
    for (SaveFile* f : {&userFile, &gameFile, &settingsFile, &historyFile, &readFile}) {
        if (f->Path().filename() == file)
            return f->KeepAside(stamp);
    }
    throw StoreError(Where(file) + ": not a save file of the game");
}

}  // namespace hd
