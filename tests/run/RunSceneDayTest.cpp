#include <gtest/gtest.h>

#include "RunSceneFixture.h"
#include "run/MainPresenter.h"
#include "run/check/DiceCheckPresenter.h"

namespace hd::test {
namespace {

using K = TurnStepKind;

// The bar's day count.
std::string dayShown(Headless& driver) {
    return driver.Get("Main/Bar/Status/Day").Get<Text>()->Value;
}

// A day on the game's own data from a fresh profile, on a fixed seed: the church with the
// doll standing, a card tap and the doll's walk, the story typed and tapped through, the
// check rolled die by die, the picks, then the next day's hand. The screenshots of each
// moment are kept with the build.
TEST_F(RunSceneTest, ADayFromTheCardTapToTheNextHand) {
    // A date with the target in the hand: a story whose heroes speak, with a check.
    openReal(1, [](const Level&, UserState&, SingleGameState& run) {
        run.Board.Deck.back() =
            Hand{CardType::date, CardType::body, CardType::luck, CardType::work_visual};
        // Four dice for every spec, so that the check shows a row of them.
        for (auto* dice : {&run.Player.Weapon.Visual, &run.Player.Weapon.Body,
                           &run.Player.Weapon.Intel, &run.Player.Weapon.Luck})
            dice->resize(4, dice->front());
    });
    ASSERT_EQ(kind(), K::pickCard);
    const int32_t turn = ctx().Board().Turn;
    const std::string firstDay = dayShown(driver);
    Node* firstChurch = driver.Find("Main/View/Church");
    // The floor slides by and the doll walks in before the hand takes a tap.
    advance(1);
    EXPECT_FALSE(tap(card(0)));
    EXPECT_EQ(kind(), K::pickCard);
    ASSERT_TRUE(waitForHand());
    // The bar slides back in as the hand opens.
    advance(MainPresenter::AppbarSlideSeconds);
    shoot("run_church");

    ASSERT_TRUE(tap(card(0)));
    EXPECT_EQ(kind(), K::story);
    advance(0.15);
    shoot("run_walk");
    // The curtain falls and shows the story's title.
    advance(0.9);
    shoot("run_title");
    ASSERT_TRUE(waitFor(K::text));

    // Through the lines to the first one a hero speaks, typed in full.
    ASSERT_TRUE(playUntil([&] {
        return kind() == K::check ||
               (kind() == K::text && machine().Current().Line->HeroID() >= 0 && !typing());
    }));
    ASSERT_EQ(kind(), K::text) << "the story has no speaker before its check";
    shoot("run_story");

    ASSERT_TRUE(playUntil([&] { return kind() == K::check; }));
    // Header, goal, then the dice; a tap before they show rolls nothing.
    advance(1.5);
    EXPECT_FALSE(tap(diceCheck));
    EXPECT_TRUE(machine().Current().Rolls.empty());
    advance(DiceCheckPresenter::DiceAt - 1.5);
    shoot("run_check_open");
    // Die by die: each tap rolls one more.
    const size_t dice = machine().Current().Dice.size();
    ASSERT_GE(dice, 2u);
    for (size_t i = 1; i <= dice / 2; ++i) {
        ASSERT_TRUE(tap(diceCheck));
        EXPECT_EQ(machine().Current().Rolls.size(), i);
        advance(0.3);
    }
    shoot("run_check");
    while (machine().Current().Rolls.size() < dice) {
        ASSERT_TRUE(tap(diceCheck));
        advance(0.3);
    }
    advance(0.5);
    shoot("run_check_rolled");

    bool gaugeShot = false, pickShot = false;
    ASSERT_TRUE(playUntil([&] {
        if (kind() == K::gauge && !gaugeShot) {
            gaugeShot = true;
            shoot("run_gauge");
        }
        if (kind() == K::candyPick && !pickShot) {
            advance(0.5);
            pickShot = true;
            shoot("run_candy");
        }
        return kind() == K::dayEnd;
    }));
    shoot("run_day_end");

    // The next day: a fresh church, one day less, and the hand takes a tap once more.
    ASSERT_TRUE(waitForHand());
    EXPECT_EQ(kind(), K::pickCard);
    EXPECT_EQ(ctx().Board().Turn, turn + 1);
    EXPECT_NE(dayShown(driver), firstDay);
    EXPECT_NE(driver.Find("Main/View/Church"), firstChurch);
    EXPECT_FALSE(shown(story));
    shoot("run_next_day");
    EXPECT_TRUE(tap(card(0)));
    EXPECT_EQ(kind(), K::story);
}

}  // namespace
}  // namespace hd::test
