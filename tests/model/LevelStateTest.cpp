/*
 * Checks the two states a Level creates: the UserState of a new profile and the SingleGameState of
 * a new run. The run tests move exp across the skill ranks to see which skills change the starting
 * gauges, revivals and relics. The last test covers the relic sums behind the heart and energy
 * maxima.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

namespace hd {
namespace {

using test::FixtureLevel;

TEST(LevelStateTest, NewProfileOwnsTheStartingCollection) {
    const Level& l = FixtureLevel();
    const UserState us = l.CreateUserState();
    std::vector<std::pair<int32_t, int32_t>> heroes(us.Hero.begin(), us.Hero.end());
    EXPECT_EQ(heroes, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}}));
    EXPECT_EQ(us.Candy, (std::set<int32_t>{0, 1, 2, 3, 4}));
    // Rarities [1,1,2,2,3,3,4,4,5,5,1,2]: everything below 4.
    EXPECT_EQ(us.Relic, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 10, 11}));
    EXPECT_TRUE(us.Mission.empty());
    EXPECT_EQ(us.Ticket, 0);
    EXPECT_EQ(us.RewardAt, 0);
    EXPECT_EQ(us.CurrentHero, 0);
}

TEST(LevelStateTest, NewRunBelowEverySkill) {
    const Level& l = FixtureLevel();
    // Two generators with one seed: one creates the run, the other deals only the deck. Their
    // equality afterwards shows that creating a run draws nothing beyond the deck, which replays
    // from a seed depend on.
    Random rng(5), same(5);
    const SingleGameState s = l.CreateSingleGameState(rng, 2, 0, 0);
    EXPECT_EQ(s.Board.Turn, 1);
    EXPECT_EQ(s.Board.Deck, l.CreateDeck(same, 1));
    EXPECT_EQ(rng, same);
    EXPECT_EQ(s.TargetID, 2);
    // No card is picked yet; 0 would already be a valid index.
    EXPECT_EQ(s.PickCardIdx, -1);
    EXPECT_EQ(s.Player.Life, (Life{3, 100, 10}));
    EXPECT_EQ(s.Player.Spec, Spec{});
    for (SpecType t : AllSpecs)
        EXPECT_EQ(*s.Player.Weapon[t], std::vector<int32_t>{0});
    EXPECT_TRUE(s.Player.Relic.empty());
    EXPECT_TRUE(s.Player.Revival.empty());
    EXPECT_EQ(s.MissionFlag, (std::map<int32_t, int32_t>{{5, 1}, {6, 1}, {9, 1}}));
    EXPECT_TRUE(s.DiceResult.empty() && s.CandyResult.empty() && s.RelicResult.empty() &&
                s.CheckOrderResult.empty());
}

TEST(LevelStateTest, SkillsShapeTheStartByHeroLevel) {
    // Hero 2: StartMoney at rank 1, heart revival at 2, RelicTake [5] (a LifeUp heart
    // relic) at 3, energy revival at 4. Ranks start at exp 10, 30 and 70.
    struct Case {
        int32_t exp;
        std::vector<LifeType> revival;
        std::vector<int32_t> relic;
    };
    const Level& l = FixtureLevel();
    // The rows sit on the rank edges: 29 is the last exp without the relic of rank 3, and 30 the
    // first with it.
    for (const Case& c : std::vector<Case>{
             {0, {}, {}},
             {29, {LifeType::heart}, {}},
             {30, {LifeType::heart}, {5}},
             {70, {LifeType::heart, LifeType::energy}, {5}},
         }) {
        SCOPED_TRACE(c.exp);
        Random rng(1);
        const SingleGameState s = l.CreateSingleGameState(rng, 0, 2, c.exp);
        EXPECT_EQ(s.Player.Revival, c.revival);
        EXPECT_EQ(s.Player.Relic, c.relic);
        // Holds in the exp 0 row too, because rank 1 needs no exp: 10 to start with plus 5 from
        // StartMoney.
        EXPECT_EQ(s.Player.Life.Money, 15);
        EXPECT_EQ(s.Player.Life.Heart, 3) << "taken relics do not fill the gauges";
        // Only the maximum rises with relic 5, so the run begins at 3 of 4 hearts.
        EXPECT_EQ(l.MaxHeart(s.Player.Relic), c.relic.empty() ? 3 : 4);
    }
    // The skills of another hero never apply.
    Random rng(1);
    EXPECT_TRUE(l.CreateSingleGameState(rng, 0, 1, 1000).Player.Revival.empty());
}

TEST(LevelStateTest, RelicsRaiseTheMaximaPerCopy) {
    const Level& l = FixtureLevel();
    EXPECT_EQ(l.MaxHeart({}), 3);
    // Each copy counts: 3 + 1 + 1 = 5, and relic 6 adds nothing to hearts. Below, two copies of
    // relic 6 give 100 + 2 * 20 = 140 energy.
    EXPECT_EQ(l.MaxHeart({5, 5, 6}), 5);
    EXPECT_EQ(l.MaxEnergy({5, 6, 6}), 140);
    EXPECT_EQ(l.relicLifeGain({6}, LifeType::money), 0);
}

}  // namespace
}  // namespace hd
