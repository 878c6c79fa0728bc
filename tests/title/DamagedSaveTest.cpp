// A damaged profile or run file on screen: the player reads which file and why, the file
// stays as it is until the player chooses, and keeping it aside starts afresh (a new
// profile through the prologue, or the tavern without the run).
#include <filesystem>

#include "TitleFixture.h"
#include "context/StateJson.h"
#include "context/TempDir.h"
#include "engine/widget/Text.h"

namespace hd::test {
namespace {

class DamagedSaveTest : public TitleTest {
protected:
    DamagedSaveTest() { Store::UseFolder(dir.Path()); }
    ~DamagedSaveTest() override { Store::UseMemory(); }

    std::string text(const std::string& path) { return driver.Get(path).Get<Text>()->Value; }
    // The files kept aside, by name.
    std::vector<std::string> aside() {
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(dir.Path())) {
            if (f.path().filename().string().find(".damaged-") != std::string::npos)
                names.push_back(f.path().filename().string());
        }
        return names;
    }
    // The offer shown over `at`, naming the file; the file still as it was.
    void expectOffer(const std::string& at, const std::string& file, const std::string& bytes) {
        after(0.3);
        const std::string offer = at + "/DamagedSaveOffer/DamagedSave";
        ASSERT_TRUE(shown(offer + "/Frame/Buttons/RightBtn")) << at;
        EXPECT_TRUE(shown(offer + "/Frame/Buttons/LeftBtn"));
        EXPECT_NE(text(offer + "/Frame/Desc").find(file), std::string::npos);
        EXPECT_EQ(ReadFile(dir.Path() / file), bytes);
        EXPECT_TRUE(aside().empty());
    }
    void keepAside(const std::string& at) {
        ASSERT_TRUE(tap(at + "/DamagedSaveOffer/DamagedSave/Frame/Buttons/RightBtn"));
        after(0.3);
        frames(3);
    }

    TempDir dir;
};

TEST_F(DamagedSaveTest, ADamagedProfileIsKeptAsideOnlyWhenChosenAndANewOneStarts) {
    const std::string bad = "{\"user_state\": {\"CurrentHero\": ";
    WriteFile(dir.Path() / "UserState.json", bad);
    enter();
    ASSERT_EQ(scene(), "Tavern");
    EXPECT_NE(text("Tavern/Message").find("UserState.json"), std::string::npos);
    expectOffer("Tavern", "UserState.json", bad);
    driver.Screenshot(shot("damaged_profile"));

    keepAside("Tavern");
    EXPECT_EQ(scene(), PrologueSceneName);  // a first launch again
    ASSERT_EQ(aside().size(), 1u);
    EXPECT_EQ(ReadFile(dir.Path() / aside()[0]), bad);
    EXPECT_EQ(aside()[0].rfind("UserState.damaged-", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "UserState.json"));
}

TEST_F(DamagedSaveTest, ADamagedRunFileIsKeptAsideFromTheTitleAndTheTavernGoesOnWithoutIt) {
    Store::Save(rules.CreateUserState());
    const std::string bad = "{\"single_game_state\": [1, 2";
    WriteFile(dir.Path() / "GameState.json", bad);
    enter();
    ASSERT_EQ(scene(), "Tavern");
    ASSERT_TRUE(tap("Tavern/Title/PressStart/Start"));
    expectOffer("Tavern/Overlay", "GameState.json", bad);
    driver.Screenshot(shot("damaged_run"));

    keepAside("Tavern/Overlay");
    ASSERT_EQ(scene(), "Tavern");
    ASSERT_EQ(aside().size(), 1u);
    EXPECT_EQ(aside()[0].rfind("GameState.damaged-", 0), 0u);
    EXPECT_FALSE(Store::SingleGameStateExists());
    ASSERT_TRUE(tap("Tavern/Title/PressStart/Start"));
    frames(2);
    EXPECT_NE(driver.Find("Tavern/Overlay/PickTarget"), nullptr) << "a new run can start";
}

TEST_F(DamagedSaveTest, ARunThatBreaksTheRulesOpensOnTheOfferAndLeavingKeepsIt) {
    Store::Save(rules.CreateUserState());
    Random rng(Seed);
    SingleGameState run = rules.CreateSingleGameState(rng, 1, 0, 0);
    run.Board.Deck.clear();  // no hands for its day: not a run the game wrote
    Store::Save(run);
    const std::string saved = ReadFile(dir.Path() / "GameState.json");
    enter();
    ASSERT_TRUE(tap("Tavern/Title/PressStart/Start"));
    after(0.5);
    ASSERT_TRUE(tap("Tavern/Title/PressStart/Continue"));
    frames(3);
    ASSERT_EQ(scene(), "Main");
    EXPECT_NE(text("Main/Message").find("GameState.json"), std::string::npos);
    expectOffer("Main", "GameState.json", saved);
    driver.Screenshot(shot("damaged_run_rules"));

    ASSERT_TRUE(tap("Main/DamagedSaveOffer/DamagedSave/Frame/Buttons/LeftBtn"));
    after(0.3);
    EXPECT_EQ(ReadFile(dir.Path() / "GameState.json"), saved);
    EXPECT_TRUE(aside().empty());
}

}  // namespace
}  // namespace hd::test
