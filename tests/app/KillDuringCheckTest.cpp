// The real executable killed (SIGKILL) in the middle of a dice check, and opened again on
// the same save folder: every file still parses, the rolled faces and the pick are on
// disk, and the game takes the day up on the picked card's story, replays the rolled
// faces and draws only the dice not yet rolled.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "context/SingleGameContext.h"
#include "context/StateJson.h"
#include "context/Store.h"
#include "context/TempDir.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"

namespace hd {
namespace {

using nlohmann::json;
using test::Game;

const std::string console = "Main/View/Story/Console/Box/Body";
const std::string check = "Main/Overlay/DiceCheck";
const std::string rollNum = "Main/Overlay/DiceCheck/Content/Score/RollNum";

// From the story's first line (typed in full) to the check's dice, shown and waiting.
const std::string toTheDice =
    "wait 5\n"
    "print-text " +
    console +
    "\n"
    "tap-until Main/View/Story " +
    check +
    "\n"
    "wait 2.6\n";
// A saved run opens on the tavern: the start button, then continue on its speed dial.
const std::string continueRun =
    "tap-until Tavern/Title/PressStart/Start Tavern/Title/PressStart/Continue\n"
    "tap-until Tavern/Title/PressStart/Continue Main/View\n";
const std::string rollOne = "tap " + check + "\nprint-text " + rollNum + "\n";

int32_t valueAfter(const std::string& line) {
    return std::stoi(line.substr(line.rfind(' ') + 1));
}

json gameState(const std::filesystem::path& saves) {
    std::ifstream in(saves / Store::GameStateFilePath);
    return json::parse(in).at(std::string(Store::GameStateKey));
}

TEST(KillDuringCheck, TheDayReplaysItsPickAndItsRolledDice) {
    test::TempDir dir;
    const auto saves = dir.Path() / "saves";
    {
        // A fresh profile and run whose every check rolls three dice.
        FolderResourceReader reader(HD_SOURCE_DATA_DIR);
        const Level level = Level::Load(reader, "Master");
        Store::UseFolder(saves);
        Random rng(7);
        SingleGameContext ctx(level, rng);
        SingleGameState run = ctx.State();
        for (SpecType spec : {SpecType::visual, SpecType::body, SpecType::intel, SpecType::luck})
            *run.Player.Weapon[spec] = {0, 1, 2};
        Store::Save(run);
        Store::UseMemory();
    }

    const auto a =
        test::WriteScript(dir.Path(), "a.txt",
                          continueRun +
                              "tap-until Main/View/Church/View/Content/Deck/Current/Card0 "
                              "Main/View/Story/Console/Box\n" +
                              toTheDice + rollOne + rollOne + "hold\n");
    std::vector<std::string> before;
    {
        Game game(a, saves);
        bool holding = false;
        before = game.ReadUntil("holding", holding);
        ASSERT_TRUE(holding) << "the first game never reached its hold";
        game.Kill();
    }
    ASSERT_EQ(before.size(), 3u);
    const int32_t first = valueAfter(before[1]);
    const int32_t second = valueAfter(before[2]) - first;

    // Whatever the kill cut short, every file left behind is whole.
    for (const auto& file : std::filesystem::directory_iterator(saves)) {
        std::ifstream in(file.path());
        EXPECT_FALSE(json::parse(in, nullptr, false).is_discarded()) << file.path();
    }
    const json killed = gameState(saves);
    EXPECT_GE(killed.at("PickCardIdx").get<int32_t>(), 0);
    EXPECT_EQ(killed.at("DiceResult"), json::array({first, second}));

    // Reopened: the same story from its first line, the same two faces, a third drawn.
    const auto b =
        test::WriteScript(dir.Path(), "b.txt",
                          continueRun + "until Main/View/Story/Console/Box 10\n" + toTheDice +
                              rollOne + rollOne + rollOne + "wait 0.1\nquit\n");
    Game game(b, saves);
    bool ended = false;
    const std::vector<std::string> after = game.ReadUntil("never printed", ended);
    ASSERT_EQ(game.Wait(), 0) << "the reopened game failed its script";
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], before[0]) << "not the story's first line";
    EXPECT_EQ(valueAfter(after[1]), first);
    EXPECT_EQ(valueAfter(after[2]), first + second);
    const json reopened = gameState(saves);
    EXPECT_EQ(reopened.at("PickCardIdx"), killed.at("PickCardIdx"));
    ASSERT_EQ(reopened.at("DiceResult").size(), 3u);
    EXPECT_EQ(reopened.at("DiceResult")[0], first);
    EXPECT_EQ(reopened.at("DiceResult")[1], second);
    EXPECT_EQ(valueAfter(after[3]) - first - second, reopened.at("DiceResult")[2].get<int32_t>());
}

}  // namespace
}  // namespace hd
