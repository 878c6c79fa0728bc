/*
 * Exercises the static Store over its two backings, a folder of JSON files and plain memory, and
 * then the order in which the save folder is looked up. The backing is static state shared by
 * later Store calls, so a test picks it before its first call and the fixture puts it back to
 * memory afterwards. Folder tests also read and write the raw files beside the Store, to check
 * what lands on disk and how a broken file is met. A failing file shows up as StoreError, which
 * carries the name of the damaged file if there is one, while volumes that cannot be stored are
 * refused with invalid_argument.
 */
#include "context/Store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <utility>

#include "context/FolderStorage.h"
#include "context/SaveDir.h"
#include "context/TempDir.h"

namespace hd {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Tests compare a loaded profile with a second call of this function, so it has to build an equal
// value on each call.
UserState someUser() {
    UserState u;
    u.CurrentHero = 1;
    u.Hero[0] = 5;
    u.Hero[1] = 0;
    return u;
}

// Built anew on each call like the profile above, so that a loaded run can be compared with a
// second, equal one.
SingleGameState someGame() {
    SingleGameState g;
    g.TargetID = 1;
    g.Board.Deck = {{CardType::rest, CardType::shop, CardType::luck}};
    return g;
}

class StoreTest : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so the Store lets go of the folder
    // before dir removes it, and the next test does not inherit it.
    void TearDown() override { Store::UseMemory(); }
    TempDir dir;
};

TEST_F(StoreTest, FreshInstallationHasNothingAndFullVolumes) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "memory");
        if (folder) {
            // A subfolder that does not exist yet. The temporary folder itself is already there,
            // so only a missing child can show whether reading creates anything.
            Store::UseFolder(dir.Path() / "saves");
        } else {
            Store::UseMemory();
        }
        EXPECT_FALSE(Store::UserStateExists());
        EXPECT_FALSE(Store::SingleGameStateExists());
        EXPECT_FALSE(Store::Review());
        EXPECT_EQ(Store::VolumeBgm(), 1.0f);
        EXPECT_EQ(Store::VolumeSe(), 1.0f);
    }
    // Reading creates nothing; the folder appears with the first save.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "saves"));
}

TEST_F(StoreTest, ResettingTheRunKeepsTheProfile) {
    Store::UseFolder(dir.Path());
    Store::Save(someUser());
    Store::Save(someGame());
    ASSERT_TRUE(Store::SingleGameStateExists());
    EXPECT_EQ(Store::LoadSingleGameState(), someGame());

    // Run and profile are saved in the same folder, so the reset has to delete the one and leave
    // the other loading unchanged.
    Store::ResetSingleGameState();
    EXPECT_FALSE(Store::SingleGameStateExists());
    EXPECT_TRUE(Store::UserStateExists());
    EXPECT_EQ(Store::LoadUserState(), someUser());
    Store::ResetSingleGameState();  // nothing left to delete is fine
    EXPECT_FALSE(Store::SingleGameStateExists());
}

TEST_F(StoreTest, ARunLeftWithItsSettledProfileIsFinishedBeforeAnythingReadsEither) {
    // Differs from someUser() in Hero[1], 40 instead of 0, and in Ticket, so the checks can tell
    // the settled profile from the one saved before it.
    UserState paid = someUser();
    paid.Hero[1] = 40;
    paid.Ticket = 1;
    using First = std::function<void()>;
    // Each entry is a first call on a freshly opened folder. Any of them must finish the settling
    // by itself, since the game may start with either.
    const std::pair<const char*, First> firsts[] = {
        {"is a run saved", [] { (void)Store::SingleGameStateExists(); }},
        {"load the profile", [] { (void)Store::LoadUserState(); }},
        {"save another run", [] { Store::Save(someGame()); }},
    };
    for (const auto& [name, first] : firsts) {
        SCOPED_TRACE(name);
        TempDir saves;
        FolderStorage left(saves.Path());
        // Written through FolderStorage and not the Store, so that the settled profile stays
        // recorded in the run file and nothing finishes the settling yet.
        left.Save(someUser());
        left.Save(someGame());
        left.SaveSettled(paid, std::nullopt);
        // The record the run holds it in, beside the run's own fields.
        const auto run = nlohmann::json::parse(ReadFile(saves.Path() / "GameState.json"));
        EXPECT_EQ(run["single_game_state"]["Settled"]["Ticket"], 1);
        // The added record must not disturb the run's own fields: it still loads equal to what was
        // saved.
        EXPECT_EQ(left.LoadSingleGameState(), someGame());

        Store::UseFolder(saves.Path());
        first();
        // Whichever call came first, the paid profile is in place. For "save another run" this
        // means settling before the new run is written, or the record in the old run file would be
        // lost with it.
        EXPECT_EQ(Store::LoadUserState(), paid);
        // A second FolderStorage over the same folder looks for the record without going through
        // the Store.
        EXPECT_FALSE(FolderStorage(saves.Path()).SettledUserState());
    }

    // The same in memory; with no run saved there is nothing to settle.
    MemoryStorage& memory = Store::UseMemory();
    // Set directly on the storage object, since a Store call is what triggers the settling.
    memory.User = someUser();
    memory.Game = someGame();
    memory.SaveSettled(paid, std::nullopt);
    // This call does the settling: the run is gone afterwards and User holds the paid profile.
    EXPECT_FALSE(Store::SingleGameStateExists());
    EXPECT_EQ(memory.User, paid);
    memory.SaveSettled(someUser(), std::nullopt);  // no run: nothing to settle
    EXPECT_FALSE(memory.Settled);
}

TEST_F(StoreTest, ARunFileThatCannotBeReadLeavesTheProfileToPlayOn) {
    Store::UseFolder(dir.Path());
    Store::Save(someUser());
    // The array is never closed, so the file fails to parse as a half-written one would.
    WriteFile(dir.Path() / "GameState.json", "{\"single_game_state\": [");
    EXPECT_TRUE(Store::UserStateExists());
    EXPECT_EQ(Store::LoadUserState(), someUser());
    EXPECT_THROW((void)Store::SingleGameStateExists(), StoreError);
    // Settling goes through the run file, so it fails as well, and the comparison below checks
    // that the failed calls left the damaged bytes untouched.
    EXPECT_THROW(Store::Settle(someUser()), StoreError);
    EXPECT_EQ(ReadFile(dir.Path() / "GameState.json"), "{\"single_game_state\": [");
}

// The way past a damaged file: it goes aside under a name that says so, never over an
// earlier one, and the game starts afresh without it; a write failure is no damage.
TEST_F(StoreTest, ADamagedFileIsNamedAndKeptAsideUnderANameThatSaysSo) {
    Store::UseFolder(dir.Path());
    Store::Save(someUser());
    // Two kinds of damage: this text is not valid JSON, while badProfile parses but holds a number
    // where the profile belongs.
    const std::string badRun = "{\"single_game_state\": [";
    const std::string badProfile = "{\"user_state\": 3}";
    WriteFile(dir.Path() / "GameState.json", badRun);
    try {
        (void)Store::SingleGameStateExists();
        FAIL() << "a damaged run file read";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.DamagedFile(), "GameState.json");
    }
    // KeepAside returns the new file name relative to the save folder, which is why it is joined
    // to the path below.
    const std::string runAside = Store::KeepAside("GameState.json");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name has this prefix.
    EXPECT_EQ(runAside.rfind("GameState.damaged-", 0), 0u) << runAside;
    EXPECT_EQ(ReadFile(dir.Path() / runAside), badRun);
    // With the damaged file moved away, its absence reads as "no run saved" and no longer as an
    // error.
    EXPECT_FALSE(Store::SingleGameStateExists());
    Store::Save(someGame());
    EXPECT_EQ(Store::LoadSingleGameState(), someGame());
    EXPECT_EQ(Store::LoadUserState(), someUser());

    // Twice in the same minute: the first one stays as it was.
    for (int i = 0; i < 2; ++i) {
        WriteFile(dir.Path() / "UserState.json", badProfile);
        try {
            (void)Store::LoadUserState();
            FAIL() << "a damaged profile read";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.DamagedFile(), "UserState.json");
        }
        EXPECT_EQ(Store::KeepAside("UserState.json").rfind("UserState.damaged-", 0), 0u);
    }
    // Both damaged profiles hold the same bytes, so it is the count of 2 that proves the second
    // did not replace the first.
    int profilesAside = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = f.path().filename().string();
        if (name.rfind("UserState.damaged-", 0) == 0 && name.ends_with(".json")) {
            ++profilesAside;
            EXPECT_EQ(ReadFile(f.path()), badProfile) << name;
        }
    }
    EXPECT_EQ(profilesAside, 2);
    EXPECT_FALSE(Store::UserStateExists());
    EXPECT_EQ(Store::LoadSingleGameState(), someGame());
    EXPECT_THROW(Store::KeepAside("UserState.json"), StoreError);  // nothing left to move

    // A write that fails names no damaged file: there is nothing to keep aside.
    Store::Use(std::make_unique<FolderStorage>(dir.Path(), [](int, std::string_view) {
        // Stands in for the storage's write step, so the save fails as it would on a full disk.
        throw std::system_error(ENOSPC, std::generic_category());
    }));
    try {
        Store::Save(someUser());
        FAIL() << "a full disk took the save";
    } catch (const StoreError& e) {
        // The empty name tells a caller that KeepAside has nothing to do here, while the message
        // still says which file could not be written.
        EXPECT_EQ(e.DamagedFile(), "");
        EXPECT_NE(std::string(e.what()).find("UserState.json"), std::string::npos) << e.what();
    }
}

TEST_F(StoreTest, SettingsAreWrittenAsTheirJsonTypes) {
    Store::UseFolder(dir.Path());
    // 0.25 and 0.5 are exact in binary, so they can be compared for equality after the trip
    // through text.
    Store::SetVolume(0.25f, 0.5f);
    Store::ReviewDone();
    EXPECT_TRUE(Store::Review());
    EXPECT_EQ(Store::VolumeBgm(), 0.25f);
    EXPECT_EQ(Store::VolumeSe(), 0.5f);

    auto j = nlohmann::json::parse(ReadFile(dir.Path() / "settings.json"));
    EXPECT_TRUE(j["volume_bgm"].is_number_float());
    EXPECT_TRUE(j["volume_se"].is_number_float());
    EXPECT_EQ(j["review"], 1);
    EXPECT_TRUE(j["review"].is_number_integer());
}

TEST_F(StoreTest, ReviewCountsWhateverValueWasStored) {
    Store::UseFolder(dir.Path());
    // The presence of the key decides, not its value: even null and false count as reviewed.
    for (const char* value : {"0", "\"no\"", "null", "false"}) {
        WriteFile(dir.Path() / "settings.json", std::string("{\"review\": ") + value + "}");
        EXPECT_TRUE(Store::Review()) << value;
    }
}

TEST_F(StoreTest, VolumesThatCannotBeReadBackAreRefused) {
    Store::UseFolder(dir.Path());
    Store::SetVolume(0.5f, 0.5f);
    // JSON has no way to write NaN or infinity. Each argument is given such a value in turn, and
    // the volume stored before must survive both refusals.
    EXPECT_THROW(Store::SetVolume(std::nanf(""), 0.5f), std::invalid_argument);
    EXPECT_THROW(Store::SetVolume(0.5f, HUGE_VALF), std::invalid_argument);
    EXPECT_EQ(Store::VolumeBgm(), 0.5f);

    // The missing volume_bgm falls back to 1.0, but a present volume_se of the wrong type is an
    // error that names the file and the key.
    WriteFile(dir.Path() / "settings.json", R"({"volume_se": "loud"})");
    EXPECT_EQ(Store::VolumeBgm(), 1.0f);
    try {
        Store::VolumeSe();
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_EQ(std::string(e.what()),
                  (dir.Path() / "settings.json").string() + ": volume_se: expected a number");
    }
}

TEST_F(StoreTest, MemoryTouchesNoDisk) {
    // Were anything written to the default folder, it would land in dir.
    const char* was = std::getenv("HUNDRED_DAYS_SAVE_DIR");
    // Copied because a later setenv may invalidate the pointer from getenv. After that, was only
    // tells whether the variable was set at all.
    const std::string old = was ? was : "";
    ::setenv("HUNDRED_DAYS_SAVE_DIR", dir.Path().c_str(), 1);
    auto& memory = Store::UseMemory();
    Store::Save(someUser());
    Store::Save(someGame());
    Store::SetVolume(0.1f, 0.2f);
    Store::ReviewDone();
    Store::ResetSingleGameState();
    // A variable that was not set is removed again, since an empty value would not be the same
    // state.
    if (was) {
        ::setenv("HUNDRED_DAYS_SAVE_DIR", old.c_str(), 1);
    } else {
        ::unsetenv("HUNDRED_DAYS_SAVE_DIR");
    }

    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_EQ(memory.User, someUser());
    EXPECT_FALSE(memory.Game);
    EXPECT_EQ(Store::Memory(), &memory);
    EXPECT_EQ(Store::VolumeSe(), 0.2f);
    memory.Clear();
    EXPECT_FALSE(Store::UserStateExists());
    EXPECT_FALSE(Store::Review());
}

TEST(SaveDirTest, OptionThenEnvironmentThenXdgThenHome) {
    // A null option means none was given, and a null variable means it is unset, which differs
    // from one set to an empty string.
    struct Case {
        const char* option;
        const char* saveDir;
        const char* xdg;
        const char* expected;
    };
    // Going down the rows, the source that won drops out and the next takes over. An empty
    // HUNDRED_DAYS_SAVE_DIR counts as unset, and a relative XDG_DATA_HOME is passed over in favour
    // of the home folder.
    const Case cases[] = {
        {"/opt/saves", "/env/saves", "/xdg", "/opt/saves"},
        {nullptr, "/env/saves", "/xdg", "/env/saves"},
        {nullptr, "", "/xdg", "/xdg/hundred-days"},
        {nullptr, nullptr, "/xdg", "/xdg/hundred-days"},
        {nullptr, nullptr, "relative/xdg", "/home/player/.local/share/hundred-days"},
        {nullptr, nullptr, nullptr, "/home/player/.local/share/hundred-days"},
    };
    // setenv needs a real string, so null is turned into removing the variable.
    auto set = [](const char* name, const char* v) {
        if (v) {
            ::setenv(name, v, 1);
        } else {
            ::unsetenv(name);
        }
    };
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string oldSave =
        std::getenv("HUNDRED_DAYS_SAVE_DIR") ? std::getenv("HUNDRED_DAYS_SAVE_DIR") : "";
    ::setenv("HOME", "/home/player", 1);
    for (const auto& c : cases) {
        set("HUNDRED_DAYS_SAVE_DIR", c.saveDir);
        set("XDG_DATA_HOME", c.xdg);
        // A path cannot be built from a null pointer, so a missing option becomes nullopt first.
        auto option = c.option ? std::optional<std::filesystem::path>(c.option) : std::nullopt;
        EXPECT_EQ(ResolveSaveDir(option), std::filesystem::path(c.expected)) << c.expected;
    }
    ::setenv("HOME", oldHome.c_str(), 1);
    set("HUNDRED_DAYS_SAVE_DIR", oldSave.empty() ? nullptr : oldSave.c_str());
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace hd
