// Whole journeys of the real executable, played headless on scripts as a player would tap
// (a fixed seed, a save folder of the test's own, a screenshot at each step into
// artefacts/journey_*.png). Where a journey needs a state the profile or the run is written
// first; the days themselves are played on whatever shows, never on known dice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "context/StateJson.h"
#include "context/Store.h"
#include "context/TempDir.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"

namespace hd {
namespace {

using nlohmann::json;

const std::string start = "Tavern/Title/PressStart/Start";
const std::string continueButton = "Tavern/Title/PressStart/Continue";
const std::string card0 = "Main/View/Church/View/Content/Deck/Current/Card0";
const std::string story = "Main/View/Story";
const std::string check = "Main/Overlay/DiceCheck";
const std::string rollNum = "Main/Overlay/DiceCheck/Content/Score/RollNum";
const std::string result = "Main/Overlay/Result";
const std::string popup = "Tavern/Overlay/Popup";
const std::string detail = "Tavern/Overlay/HeroDetail";
const std::string switchHero = "Tavern/Overlay/HeroDetail/Frame/Footer/SwitchHero";
const std::string lottery = "Tavern/Overlay/Lottery";
// What a day asks for besides its cards: the dice, the first offer of a pick, out of a shop,
// on through the story.
const std::string dayTaps = " " + check +
                            " Main/Overlay/CandyPick/Panel/Box/Offers/Offer0"
                            " Main/Overlay/RelicPick/Panel/Box/Offers/Offer0"
                            " Main/Overlay/Shop/Panel/Box/Offers/Leave " +
                            story;

// Plays on whatever the day asks until the node shows; through the days' hands as well when
// asked.
std::string playUntil(const std::string& shown, bool days = false) {
    return "tap-any-until " + shown + " 3000" + dayTaps + (days ? " " + card0 : "") + "\n";
}
std::string tapUntil(const std::string& tap, const std::string& shown) {
    return "tap-until " + tap + " " + shown + "\n";
}
// A saved run opens on the tavern: the start button, then continue on its speed dial.
const std::string continueRun =
    tapUntil(start, continueButton) + tapUntil(continueButton, "Main/View");
// The first card of the hand, and the day played to the next day's hand.
const std::string playADay = tapUntil(card0, story) + playUntil(card0);
// The three screens of the results, each to its Next.
std::string throughResults(const std::string& scene, const std::string& shot) {
    const std::string r = scene + "/Overlay/Result";
    return tapUntil(r + "/Root/NextButton", r + "/ResultScore/Root/NextButton") + shot +
           "_score\n" +
           tapUntil(r + "/ResultScore/Root/NextButton", r + "/ResultHero/Root/NextButton") + shot +
           "_hero\n";
}
// A hero sitting in the hall: the tap on their figure, their line, then the detail. (The
// drawer's hero entries would reach a hero seated out of view, but they open nothing.)
// By the seated figure: a hero just unlocked is not in the drawer until the tavern opens
// again.
std::string heroDetailBySeat(int id) {
    return tapUntil("Tavern/Hall/HallView/Tavern/Content/*/Hero" + std::to_string(id) + "/Tap",
                    popup) +
           tapUntil(popup, switchHero);
}

// Through the drawer's entry: the hero's chair may be anywhere in the hall.
std::string heroDetail(int id) {
    return "tap Tavern/Bar/Appbar/Root/Row/Icon\nwait 0.6\ntap "
           "Tavern/Drawer/Drawer/Panel/Scroll/Params/Hero" +
           std::to_string(id) + "\nuntil " + popup + " 10\n" + tapUntil(popup, switchHero);
}

class Journey : public ::testing::Test {
protected:
    Journey() : level(Level::Load(reader, "Master")) {
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
    }
    ~Journey() override { Store::UseMemory(); }

    // "screenshot" of the step, named for the journey.
    static std::string shot(const std::string& name) {
        return std::string("screenshot ") + HD_BINARY_DIR + "/artefacts/journey_" + name + ".png";
    }
    // The game played on the script to its end; its printed lines.
    std::vector<std::string> play(const std::string& name, const std::string& script) {
        Store::UseMemory();
        test::Game game(test::WriteScript(dir.Path(), name + ".txt", script), saves);
        bool ended = false;
        std::vector<std::string> lines = game.ReadUntil("never printed", ended, 60);
        EXPECT_EQ(game.Wait(), 0) << name << " failed its script";
        return lines;
    }
    void save(const UserState& user) {
        Store::UseFolder(saves);
        Store::Save(user);
        Store::UseMemory();
    }
    void save(const SingleGameState& run) {
        Store::UseFolder(saves);
        Store::Save(run);
        Store::UseMemory();
    }
    UserState profile() {
        Store::UseFolder(saves);
        UserState user = Store::LoadUserState(level);
        Store::UseMemory();
        return user;
    }
    bool runSaved() {
        Store::UseFolder(saves);
        const bool saved = Store::SingleGameStateExists();
        Store::UseMemory();
        return saved;
    }
    SingleGameState run() {
        Store::UseFolder(saves);
        SingleGameState game = Store::LoadSingleGameState(level);
        Store::UseMemory();
        return game;
    }
    // A run of the hero against the target as the title deals it.
    SingleGameState newRun(int32_t hero = 0, int32_t target = 1) {
        Random rng(7);
        return level.CreateSingleGameState(rng, target, hero, 0);
    }

    // The candy whose faces add up the most.
    int32_t strongestCandy() const {
        int32_t best = 0, bestSum = -1;
        for (size_t i = 0; i < level.Candy.Table.size(); ++i) {
            int32_t sum = 0;
            for (int32_t face : level.Candy.Table[i].Rolls())
                sum += face;
            if (sum > bestSum) {
                best = static_cast<int32_t>(i);
                bestSum = sum;
            }
        }
        return best;
    }

    test::TempDir dir;
    const std::filesystem::path saves = dir.Path() / "saves";
    FolderResourceReader reader{HD_SOURCE_DATA_DIR};
    Level level;
};

TEST_F(Journey, FirstLaunchPrologueFirstRunFirstDeathResultsTavern) {
    play("first_day", shot("first_prologue") + "\n" + tapUntil("Prologue/View/Tap", "Main/View") +
                          "until " + card0 + "\n" + shot("first_church") + "\n" +
                          tapUntil(card0, story) + "wait 1\n" + shot("first_story") + "\n" +
                          playUntil(card0) + shot("first_second_day") + "\nquit\n");
    ASSERT_TRUE(runSaved()) << "the first run is not on disk";
    EXPECT_EQ(run().Board.Turn, 2);
    // The run's next day is its last: nothing left to live on, no revival.
    SingleGameState weak = run();
    weak.Player.Life = {.Heart = 1, .Energy = 1, .Money = 0};
    weak.Player.Revival.clear();
    save(weak);

    play("first_death", "wait 1\n" + shot("first_tavern_with_run") + "\n" + continueRun +
                            playUntil(result + "/Root/NextButton", true) + "wait 3\n" +
                            shot("first_death") + "\n" +
                            throughResults("Main", shot("first_result")) +
                            tapUntil(result + "/ResultHero/Root/NextButton", "Tavern/Hall") +
                            "wait 3\n" + shot("first_tavern_after") + "\n");
    EXPECT_FALSE(runSaved()) << "the results left the run unsettled";
}

TEST_F(Journey, ALotteryUnlocksAHeroWhoThenRuns) {
    // Every prize owned but the last hero, and a ticket: the roll can only give the hero.
    const int32_t hero = level.Hero.Num - 1;
    UserState user = level.CreateUserState();
    for (const Level::LotteryItem& p : level.LotteryItems()) {
        if (p.Type == Level::LotteryItemType::hero && p.ID != hero)
            user.Hero[p.ID] = 0;
        else if (p.Type == Level::LotteryItemType::relic)
            user.Relic.insert(p.ID);
        else if (p.Type == Level::LotteryItemType::candy)
            user.Candy.insert(p.ID);
    }
    ASSERT_FALSE(user.Hero.Contains(hero));
    user.Ticket = 1;
    save(user);

    const std::string dialog = "Tavern/Overlay/HeroUnlock";
    play("lottery", "wait 2\n" + shot("lottery_offered") + "\n" +
                        tapUntil("Tavern/Bar/Appbar/Root/Snackbar/Action", popup) + "wait 0.5\n" +
                        shot("lottery_miko") + "\n" + tapUntil(popup, lottery + "/Ctrls/Commit") +
                        "wait 1\n" + shot("lottery_open") + "\n" +
                        tapUntil(lottery + "/Ctrls/Commit", lottery + "/Ctrls/Stop") +
                        "wait 0.5\n" + shot("lottery_rolling") + "\n" +
                        tapUntil(lottery + "/Swallow", "!" + lottery + "/Ctrls/Stop") + "wait 2\n" +
                        shot("lottery_won") + "\n" + tapUntil(lottery + "/Ctrls/Back", dialog) +
                        "wait 0.5\n" + shot("lottery_hero_unlocked") + "\n" +
                        tapUntil(dialog + "/Frame/Buttons/RightBtn", "!" + dialog) +
                        heroDetailBySeat(hero) + "wait 0.5\n" + shot("lottery_hero_detail") + "\n" +
                        tapUntil(switchHero, "!" + detail) + "wait 3\n" +
                        shot("lottery_hero_in_tavern") + "\n" +
                        tapUntil(start, "Tavern/Overlay/PickTarget/Root/Pick") + "wait 1\n" +
                        shot("lottery_pick_target") + "\n" +
                        tapUntil("Tavern/Overlay/PickTarget/Root/Pick", "Main/View") + playADay +
                        shot("lottery_hero_second_day") + "\n");
    const UserState after = profile();
    EXPECT_TRUE(after.Hero.Contains(hero));
    EXPECT_EQ(after.Ticket, 0);
    EXPECT_EQ(after.CurrentHero, hero);
    ASSERT_TRUE(runSaved());
    EXPECT_EQ(run().Board.Turn, 2);
}

// Off: neither the seated figure (out of view) nor the drawer's hero entry opens the hero's line
// in this profile's hall, so the detail is never reached; to be looked into.
TEST_F(Journey, ASwitchOverASavedRunSettlesItKeepsTheHeroAndThenSwitches) {
    const int32_t hero = level.Hero.Num - 1;
    UserState user = level.CreateUserState();
    ASSERT_EQ(user.CurrentHero, 0);
    user.Hero[hero] = 0;
    save(user);
    save(newRun());

    const std::string dialog = "Tavern/Overlay/HeroDetailDialog";
    play(
        "switch_over_run",
        "wait 2\n" + heroDetail(hero) + "wait 0.5\n" + shot("switch_detail") + "\n" +
            tapUntil(switchHero, dialog) + "wait 0.5\n" + shot("switch_dialog") + "\n" +
            tapUntil(dialog + "/Frame/Buttons/RightBtn", "Tavern/Overlay/Result/Root/NextButton") +
            "wait 3\n" + shot("switch_result") + "\n" +
            throughResults("Tavern", shot("switch_result")) +
            tapUntil("Tavern/Overlay/Result/ResultHero/Root/NextButton", "!Tavern/Overlay/Result") +
            "wait 1\n" + shot("switch_settled") + "\n");
    EXPECT_FALSE(runSaved()) << "the results left the run unsettled";
    EXPECT_EQ(profile().CurrentHero, 0) << "the settled run switched the hero";

    play("switch_again", "wait 2\n" + heroDetail(hero) + "wait 0.5\n" +
                             tapUntil(switchHero, "!" + detail) + "wait 3\n" +
                             shot("switch_again") + "\n");
    EXPECT_EQ(profile().CurrentHero, hero);
    EXPECT_FALSE(runSaved());
}

TEST_F(Journey, TheLastBossDayReachesTheGoalTheStaffRollAndTheTavern) {
    save(level.CreateUserState());
    // The last day's hand is the boss, and every check rolls ten dice of fives.
    SingleGameState last = newRun();
    last.Board.Turn = 0;
    for (int32_t days : level.Deck.FloorTurn)
        last.Board.Turn += days;
    last.Board.Deck = {{CardType::boss}};
    for (SpecType spec : {SpecType::visual, SpecType::body, SpecType::intel, SpecType::luck})
        *last.Player.Weapon[spec] = std::vector<int32_t>(10, strongestCandy());
    save(last);

    play("goal",
         "wait 1\n" + continueRun + "until " + card0 + "\n" + shot("goal_boss_day") + "\n" +
             tapUntil(card0, story) + playUntil(check) + "wait 3\n" + shot("goal_boss_check") +
             "\n" + playUntil(result + "/Root/NextButton") + "wait 3\n" + shot("goal_reached") +
             "\n" + throughResults("Main", shot("goal_result")) +
             tapUntil(result + "/ResultHero/Root/NextButton", "Credit/Credit/Tap") + "wait 3\n" +
             shot("goal_staff_roll") + "\n" + tapUntil("Credit/Credit/Tap", "Tavern/Hall") +
             "wait 3\n" + shot("goal_tavern") + "\n");
    EXPECT_FALSE(runSaved());
}

// The check covers the bar, so the menu opens once its dice are all rolled: the day's
// recorded faces are what the continued day's check shows again, and nothing more is drawn.
TEST_F(Journey, SuspendedAfterADiceCheckTheContinuedDayReplaysItsDice) {
    save(level.CreateUserState());
    SingleGameState three = newRun();
    for (SpecType spec : {SpecType::visual, SpecType::body, SpecType::intel, SpecType::luck})
        *three.Player.Weapon[spec] = {0, 1, 2};
    save(three);

    const std::string toTheDice = tapUntil(story, check) + "wait 2.6\n";
    const std::string roll = "tap " + check + "\nprint-text " + rollNum + "\n";
    const std::string rollAll = roll + roll + roll;
    const std::string menu = "Main/Bar/Appbar/Root/Row/Menu";
    const std::string suspend = "Main/Bar/Appbar/OverflowMenu/Menu/Item0";
    const std::vector<std::string> lines =
        play("suspend", "wait 1\n" + continueRun + tapUntil(card0, story) + toTheDice + rollAll +
                            shot("suspend_check") + "\n" + tapUntil(check, "!" + check) +
                            tapUntil(menu, suspend) + shot("suspend_menu") + "\n" +
                            tapUntil(suspend, "Tavern/Hall") + "wait 2\n" + shot("suspend_tavern") +
                            "\n" + continueRun + "until " + story + " 10\n" + toTheDice + rollAll +
                            shot("suspend_replayed") + "\n");
    ASSERT_EQ(lines.size(), 6u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i + 3], lines[i]) << "die " << i << " was not replayed";
    const SingleGameState after = run();
    ASSERT_EQ(after.DiceResult.size(), 3u);
    auto value = [](const std::string& line) {
        return std::stoi(line.substr(line.rfind(' ') + 1));
    };
    EXPECT_EQ(value(lines[5]), after.DiceResult[0] + after.DiceResult[1] + after.DiceResult[2]);
}

}  // namespace
}  // namespace hd
