/*
 * Feeds damaged save files to the store and the run context and expects a StoreError that names
 * the file and leaves it unchanged. Each test points the static Store at a temporary folder,
 * writes files there directly and then loads through the Store or a SingleGameContext.
 */
#include <gtest/gtest.h>

#include "context/DamagedSaves.h"
#include "context/SingleGameContext.h"
#include "context/Store.h"

namespace hd {
namespace {

using test::DamagedSave;
using test::ReadFile;
using test::TempDir;

const Level& fixtureLevel() {
    static const Level level = Level::Load(HD_TEST_DIR "/fixtures/master");
    return level;
}

// Gives the message of the StoreError that f throws, or a fixed text if it throws nothing. Any
// other exception passes through and fails the test.
template <typename F>
std::string storeErrorOf(F&& f) {
    try {
        f();
    } catch (const StoreError& e) {
        return e.what();
    }
    return "no StoreError";
}

class DamagedSaveTest : public ::testing::Test {
protected:
    // The Store is shared by the whole process, so the next test must not inherit this one's
    // folder.
    void TearDown() override { Store::UseMemory(); }
};

TEST_F(DamagedSaveTest, EveryKindIsNamedAndKeptByTheStoreAndTheRunContext) {
    const Level& level = fixtureLevel();
    for (const DamagedSave& c : test::DamagedSaves()) {
        SCOPED_TRACE(std::string(c.File) + " " + c.Field);
        TempDir dir;
        test::WriteDamaged(level, dir.Path(), c);
        // Both files are read before the first load, so the comparison at the end also catches a
        // load that rewrites the undamaged one.
        const std::string user = ReadFile(dir.Path() / "UserState.json");
        const std::string game = ReadFile(dir.Path() / "GameState.json");
        const std::string file = (dir.Path() / c.File).string() + ": ";
        Store::UseFolder(dir.Path());

        const std::string loaded = storeErrorOf([&] {
            Store::LoadUserState(level);
            Store::LoadSingleGameState(level);
        });
        // rfind with position 0 matches at the start alone: the message must begin with the full
        // path.
        EXPECT_EQ(loaded.rfind(file, 0), 0u) << loaded;
        EXPECT_NE(loaded.find(c.Field), std::string::npos) << loaded;

        Random rng(3);
        EXPECT_EQ(storeErrorOf([&] { SingleGameContext ctx(level, rng); }), loaded);

        EXPECT_EQ(ReadFile(dir.Path() / "UserState.json"), user);
        EXPECT_EQ(ReadFile(dir.Path() / "GameState.json"), game);
    }
}

TEST_F(DamagedSaveTest, TheSoundFilesLoadAndPlayOn) {
    TempDir dir;
    // Damage that changes nothing: it shows that the files under the cases above are sound before
    // they are spoiled.
    test::WriteDamaged(fixtureLevel(), dir.Path(),
                       {"UserState.json", "", [](nlohmann::json f) { return f.dump(); }});
    Store::UseFolder(dir.Path());
    Random rng(3);
    SingleGameContext ctx(fixtureLevel(), rng);
    ctx.PickCard(0);
    // Loaded back through the Store, so the pick must have been saved and not just kept in ctx.
    EXPECT_EQ(Store::LoadSingleGameState(fixtureLevel()).PickCardIdx, 0);
}

TEST_F(DamagedSaveTest, SettingsThatCannotBeReadAreTheStoresErrorAndVolumesAreClamped) {
    TempDir dir;
    Store::UseFolder(dir.Path());
    const auto settings = dir.Path() / "settings.json";
    test::WriteFile(settings, R"({"volume_bgm": 7.5, "volume_se": -2})");
    EXPECT_EQ(Store::VolumeBgm(), 1.0f);
    EXPECT_EQ(Store::VolumeSe(), 0.0f);

    for (const std::string& text :
         {std::string(R"({"volume_bgm": 1e400})"),
          "{\"review\":" + std::string(100, '[') + std::string(100, ']') + "}"}) {
        test::WriteFile(settings, text);
        const std::string error = storeErrorOf([] { Store::VolumeBgm(); });
        EXPECT_EQ(error.rfind(settings.string() + ": damaged save file", 0), 0u) << error;
        // Saving a volume must fail too; writing new settings over the unreadable file would lose
        // what it held.
        EXPECT_NE(storeErrorOf([] { Store::SetVolume(0.5f, 0.5f); }), "no StoreError");
        EXPECT_EQ(ReadFile(settings), text);
    }
}

}  // namespace
}  // namespace hd
