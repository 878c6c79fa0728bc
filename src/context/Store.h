#pragma once
// The one place that reads and writes what survives the app: the profile, the run in
// progress and the settings. Static operations over the storage chosen at start-up
// (the save folder by default, memory for the simulator and the tests).
#include <filesystem>
#include <memory>
#include <string_view>

#include "context/MemoryStorage.h"
#include "context/PlayerSettings.h"
#include "context/SaveStorage.h"
#include "context/StoreError.h"
#include "model/SingleGameState.h"
#include "model/UserState.h"

namespace hd {

class Level;

class Store {
public:
    static constexpr std::string_view UserStateKey = "user_state";
    static constexpr std::string_view UserStateFilePath = "UserState.json";
    static constexpr std::string_view GameStateKey = "single_game_state";
    static constexpr std::string_view GameStateFilePath = "GameState.json";
    // The field of the run record that holds the profile the run settled.
    static constexpr std::string_view SettledField = "Settled";
    // And the history entry of that run, written with it.
    static constexpr std::string_view SettledRecordField = "SettledRecord";
    static constexpr std::string_view HistoryKey = "history";
    static constexpr std::string_view HistoryFilePath = "History.json";
    static constexpr std::string_view SettingsFilePath = "settings.json";
    static constexpr std::string_view reviewKey = "review";
    static constexpr std::string_view volumeBgmKey = "volume_bgm";
    static constexpr std::string_view volumeSeKey = "volume_se";
    static constexpr std::string_view ReadLinesKey = "read_lines";
    static constexpr std::string_view ReadLinesFilePath = "ReadLines.json";

    // Choosing the storage. Without a choice the first operation uses the folder of
    // ResolveSaveDir. UseMemory starts empty and returns the records for inspection.
    static void UseFolder(const std::filesystem::path& folder);
    static MemoryStorage& UseMemory();
    static void Use(std::unique_ptr<SaveStorage> storage);
    static SaveStorage& Storage();
    static MemoryStorage* Memory();  // the memory storage in use, or null

    // Every operation throws StoreError naming the file when a file is damaged or a
    // write fails; a failed write leaves the previous save in place. A run whose file
    // holds its settled profile has ended: the operations on the profile and the run
    // first finish its settlement (the profile saved, the run deleted), so none of them
    // ever sees it.
    static bool UserStateExists();
    static UserState LoadUserState();
    static void Save(const UserState& user);

    static bool SingleGameStateExists();
    static SingleGameState LoadSingleGameState();

    // The two loads the game plays on: a record read from a file is also checked against
    // the masters and the rules (SaveCheck.h), and one that breaks them is a damaged file.
    static UserState LoadUserState(const Level& level);
    static SingleGameState LoadSingleGameState(const Level& level);
    static void Save(const SingleGameState& game);
    static void ResetSingleGameState();

    // Ends the saved run with the profile it earned, in four steps a stop may fall
    // between: the profile (and the run's history entry) written into the run's own file,
    // the entry added to the history, the profile saved, the run deleted. Doing it again
    // changes nothing; a stop is finished by the next operation, and the entry is added
    // once (not again when it already ends the history).
    static void Settle(const UserState& settled, const std::optional<RunRecord>& record = {});

    // Every settled run, oldest first. A history file that cannot be read throws here;
    // it never keeps a run from settling (its entry is then left out).
    static RunHistory LoadHistory();

    // Moves a damaged save file (StoreError::DamagedFile) aside as
    // "UserState.damaged-20261226-0103.json", stamped with the local time, never over an
    // earlier one, and returns the new name. The game then starts afresh without it.
    static std::string KeepAside(std::string_view file);

    static bool Review();
    static void ReviewDone();
    static float VolumeBgm();
    static float VolumeSe();
    // Throws std::invalid_argument for a NaN or infinite volume; nothing is written then.
    static void SetVolume(float bgm, float se);

    // The reading and accessibility settings (PlayerSettings.h), defaults for keys never
    // stored. A stored value of the wrong kind or out of range throws StoreError naming
    // settings.json and the key; saving writes every key in one write.
    static PlayerSettings LoadPlayerSettings();
    static void SavePlayerSettings(const PlayerSettings& settings);
};

}  // namespace hd
