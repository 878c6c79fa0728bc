#include "context/Store.h"

#include <algorithm>
#include <cmath>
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
        throw StoreError(Store::Storage().Where(file) + ": " + std::string(key) + field + ": " +
                         e.Reason);
    }
    return record;
}

}  // namespace

void Store::UseFolder(const std::filesystem::path& folder) {
    current() = std::make_unique<FolderStorage>(folder);
}

MemoryStorage& Store::UseMemory() {
    auto memory = std::make_unique<MemoryStorage>();
    auto& ref = *memory;
    current() = std::move(memory);
    return ref;
}

void Store::Use(std::unique_ptr<SaveStorage> storage) {
    current() = std::move(storage);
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
    return Storage().UserStateExists();
}
UserState Store::LoadUserState() {
    return Storage().LoadUserState();
}
void Store::Save(const UserState& user) {
    Storage().Save(user);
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
    return Storage().SingleGameStateExists();
}
SingleGameState Store::LoadSingleGameState() {
    return Storage().LoadSingleGameState();
}
void Store::Save(const SingleGameState& game) {
    Storage().Save(game);
}
void Store::ResetSingleGameState() {
    Storage().ResetSingleGameState();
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
