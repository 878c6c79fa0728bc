#include "context/Store.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "context/FolderStorage.h"
#include "context/SaveCheck.h"
#include "context/SaveDir.h"
#include "context/StateJson.h"

namespace hd {
namespace {

std::unique_ptr<SaveStorage>& current() {
    static std::unique_ptr<SaveStorage> storage;
    return storage;
}

// Whether the storage in use is known to hold no settled run: looked at once after the
// storage is chosen, and again after a settlement that stopped halfway.
bool& noSettledRun() {
    static bool known = false;
    return known;
}

// Adds a settled run's entry to the history unless it is there already (a settlement
// stopped after this step and finished again). A history file that cannot be read is
// left as it is and the entry goes without: the run still settles.
void recordOnce(SaveStorage& storage, const std::optional<RunRecord>& record) {
    if (!record)
        return;
    RunHistory history;
    try {
        history = storage.LoadHistory();
    } catch (const StoreError&) {
        return;
    }
    if (!history.empty() && history.back() == *record)
        return;
    history.push_back(*record);
    storage.SaveHistory(history);
}

// A run file left holding the profile it settled (the app stopped before the run was
// deleted) is finished before anything reads the profile or the run: paid once, never
// continued. A run file that cannot be read is reported by the run's own operations;
// the profile, in a file of its own, is still there to play on.
SaveStorage& settledFinished(bool forRun) {
    SaveStorage& storage = Store::Storage();
    if (noSettledRun())
        return storage;
    std::optional<UserState> settled;
    try {
        settled = storage.SettledUserState();
    } catch (const StoreError&) {
        if (forRun)
            throw;
        return storage;
    }
    if (settled) {
        recordOnce(storage, storage.SettledRecord());
        storage.Save(*settled);
        storage.ResetSingleGameState();
    }
    noSettledRun() = true;
    return storage;
}

SaveStorage& forProfile() {
    return settledFinished(false);
}
SaveStorage& forRun() {
    return settledFinished(true);
}

float volume(std::string_view key) {
    auto v = Store::Storage().Setting(key);
    if (!v)
        return 1.0f;
    if (!v->is_number()) {
        throw StoreError(Store::Storage().Where(Store::SettingsFilePath) + ": " + std::string(key) +
                         ": expected a number");
    }
    // A hand-edited file may hold anything: outside 0-1 it is taken as the nearest end.
    return static_cast<float>(std::clamp(v->get<double>(), 0.0, 1.0));
}

// A record that loaded but breaks a rule, named as a shape error is.
template <typename T, typename Check>
T checked(T record, const Check& check, std::string_view file, std::string_view key) {
    if (Store::Storage().Trusted())
        return record;
    try {
        check(record);
    } catch (const StateJsonError& e) {
        const std::string field = e.Field.empty() ? "" : "." + e.Field;
        throw StoreError(
            Store::Storage().Where(file) + ": " + std::string(key) + field + ": " + e.Reason,
            std::string(file));
    }
    return record;
}

}  // namespace

void Store::UseFolder(const std::filesystem::path& folder) {
    Use(std::make_unique<FolderStorage>(folder));
}

MemoryStorage& Store::UseMemory() {
    auto memory = std::make_unique<MemoryStorage>();
    auto& ref = *memory;
    Use(std::move(memory));
    return ref;
}

void Store::Use(std::unique_ptr<SaveStorage> storage) {
    current() = std::move(storage);
    noSettledRun() = false;
}

SaveStorage& Store::Storage() {
    if (!current())
        UseFolder(ResolveSaveDir(std::nullopt));
    return *current();
}

MemoryStorage* Store::Memory() {
    return dynamic_cast<MemoryStorage*>(current().get());
}

bool Store::UserStateExists() {
    return forProfile().UserStateExists();
}
UserState Store::LoadUserState() {
    return forProfile().LoadUserState();
}
void Store::Save(const UserState& user) {
    forProfile().Save(user);
}

UserState Store::LoadUserState(const Level& level) {
    return checked(
        LoadUserState(), [&](const UserState& u) { CheckUserState(level, u); }, UserStateFilePath,
        UserStateKey);
}

SingleGameState Store::LoadSingleGameState(const Level& level) {
    return checked(
        LoadSingleGameState(), [&](const SingleGameState& g) { CheckSingleGameState(level, g); },
        GameStateFilePath, GameStateKey);
}

bool Store::SingleGameStateExists() {
    return forRun().SingleGameStateExists();
}
SingleGameState Store::LoadSingleGameState() {
    return forRun().LoadSingleGameState();
}
void Store::Save(const SingleGameState& game) {
    forRun().Save(game);
}
void Store::ResetSingleGameState() {
    forRun().ResetSingleGameState();
}

void Store::Settle(const UserState& settled, const std::optional<RunRecord>& record) {
    SaveStorage& storage = forRun();
    // Until the run is gone a stop leaves the settlement to be finished, by this process
    // too should a later step fail.
    noSettledRun() = false;
    storage.SaveSettled(settled, record);
    // With no run saved there was nothing to settle: the entry is not the history's.
    if (storage.SingleGameStateExists())
        recordOnce(storage, record);
    storage.Save(settled);
    storage.ResetSingleGameState();
    noSettledRun() = true;
}

RunHistory Store::LoadHistory() {
    return forProfile().LoadHistory();
}

std::string Store::KeepAside(std::string_view file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M", &local);
    std::string aside = Storage().KeepAside(file, stamp);
    // The run file may have been the one in the way: look at it afresh.
    noSettledRun() = false;
    return aside;
}

bool Store::Review() {
    return Storage().Setting(reviewKey).has_value();
}
void Store::ReviewDone() {
    Storage().SetSettings({{std::string(reviewKey), 1}});
}
float Store::VolumeBgm() {
    return volume(volumeBgmKey);
}
float Store::VolumeSe() {
    return volume(volumeSeKey);
}

void Store::SetVolume(float bgm, float se) {
    // JSON has no NaN or infinity: such a value would be written as null and leave a
    // setting that can never be read back.
    if (!std::isfinite(bgm) || !std::isfinite(se)) {
        throw std::invalid_argument("SetVolume: volumes must be finite numbers");
    }
    Storage().SetSettings({{std::string(volumeBgmKey), bgm}, {std::string(volumeSeKey), se}});
}

}  // namespace hd
