/*
 * Checks the rule functions of Level against the small fixture masters: floor goals, dice,
 * weapons, relic effects, spec growth and relic filters. Most tests feed a table of inputs to one
 * function and compare whole results, so the order inside returned lists counts too. FixtureLevel
 * hands out one shared const Level; a test that needs other masters copies it and edits the copy,
 * which keeps the change out of the other tests.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

namespace hd {
namespace {

using test::FixtureLevel;
using Effects = std::vector<RelicEffect>;

TEST(LevelCheckTest, GoalsByFloorWeekAndWeekend) {
    Level l = FixtureLevel();
    // Fixture: floors [8, 8, 15], goals [5], [10, 12], [15, 18], boss rate 10.
    EXPECT_EQ(l.Goal(31, SpecType::visual, 0, 0), 30) << "boss of floor 3";
    EXPECT_EQ(l.Goal(31, SpecType::body, 0, 70), 32) << "GoalUp body applies to bosses too";
    EXPECT_EQ(l.Goal(31, SpecType::body, 0, 69), 30) << "below the skill's rank";
    EXPECT_EQ(l.Goal(6, SpecType::visual, 0, 0), 5) << "floor 1 weekends use their own row";
    EXPECT_EQ(l.Goal(17, SpecType::visual, 0, 0), 15) << "floor 3 week 0";
    EXPECT_EQ(l.Goal(25, SpecType::visual, 0, 0), 18) << "floor 3 week 1 weekday";
    // Turn 29 is day 12 of floor 3, counting from 0. 12 % 7 = 5 makes it a weekend and 12 / 7 = 1
    // picks the second entry of [10, 12].
    EXPECT_EQ(l.Goal(29, SpecType::visual, 0, 0), 12) << "floor 3 week 1 weekend: floor 2's row";

    l.Deck.FloorTurn = {5, 20};
    l.MasterDefault.FloorGoal = {{{1, 2, 3}}, {{10, 11, 12}}};
    struct Case {
        int32_t turn, goal;
    };
    // Floor 2 now starts at turn 6. Turn 11 is its day 5, a weekend, so floor 1's row gives 1;
    // turn 9 is week 0 and gives 10; turn 14 is day 8, week 1, and gives 11. Turn 25 is the boss:
    // 10 * 2 = 20.
    for (const Case& c : std::vector<Case>{{11, 1}, {9, 10}, {14, 11}, {25, 20}, {3, 1}}) {
        EXPECT_EQ(l.Goal(c.turn, SpecType::luck, 1, 0), c.goal) << "turn " << c.turn;
    }
}

TEST(LevelCheckTest, RollDiceDrawsOnceFromThePoolWithSkillCopies) {
    const Level& l = FixtureLevel();
    // Hero 2 from exp 30 has two RollUp skills for face 6.
    struct Case {
        int32_t candy, exp;
        std::vector<int32_t> pool;
    };
    // Each skill adds to the sixes already in the pool, so exp 30 turns one six into three. Candy
    // 1 has no six in its pool, and there the same skills add nothing.
    for (const Case& c : std::vector<Case>{{0, 30, {1, 2, 3, 4, 5, 6, 6, 6}},
                                           {0, 10, {1, 2, 3, 4, 5, 6, 6}},
                                           {0, 0, {1, 2, 3, 4, 5, 6}},
                                           {2, 30, {1, 1, 1, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
                                           {1, 30, {2, 2, 3, 3, 4, 4}}}) {
        for (uint64_t seed = 0; seed < 40; ++seed) {
            // The replay generator starts from the same seed and makes exactly one Range draw.
            // Equal faces show which pool entry was picked; equal generators show that RollDice
            // drew once and no more.
            Random rng(seed), replay(seed);
            const int32_t face = l.RollDice(rng, c.candy, 2, c.exp);
            EXPECT_EQ(face, c.pool[size_t(replay.Range(0, int32_t(c.pool.size())))]);
            EXPECT_EQ(rng, replay);
        }
    }
    Random rng(1);
    int sixes = 0;
    for (int i = 0; i < 8000; ++i)
        sixes += l.RollDice(rng, 0, 2, 30) == 6;
    // Three of the eight pool entries are sixes, and 8000 * 3 / 8 = 3000. The seed is fixed, so
    // the count is the same on every run.
    EXPECT_NEAR(sixes, 3000, 200);
    EXPECT_THROW(l.RollDice(rng, 8, 0, 0), std::out_of_range);
}

TEST(LevelCheckTest, WeaponAddsAPlainDiePerDiceUpRelic) {
    const Level& l = FixtureLevel();
    PlayerState p = l.CreatePlayerState();
    p.Weapon.Body = {0, 3};
    // Relic 1 is held twice and body gains two zeros, so copies add up here, unlike in
    // ResolveDiceRelic, where a relic held twice acts once.
    p.Relic = {1, 4, 1};
    EXPECT_EQ(l.Weapon(p, SpecType::body), (std::vector<int32_t>{0, 3, 0, 0}));
    EXPECT_EQ(l.Weapon(p, SpecType::visual), (std::vector<int32_t>{0}));
    // A spec outside the enum gives an empty list and does not throw.
    EXPECT_TRUE(l.Weapon(p, static_cast<SpecType>(7)).empty());
}

TEST(LevelCheckTest, RelicsOnAFinishedRoll) {
    // Fixture relics: 0 AllUpSame (Exp 2, Roll 3); 2 ExpUp intel (3, cost 1, once);
    // 3 ExpUp luck (2 per six); 4 ExpUpRepdigit visual 5; 8 RollLifeUp (Roll 1, money 1);
    // 10 RollLifeUp [1, 1] (Roll 2, energy 1); 9 repdigit 3 (Roll 4); 11 oddAll (Roll 1,
    // energy 2). Missions: 2 roll [6, 6], 3 repdigit 3, 7 relic 0 acted.
    struct Case {
        const char* name;
        std::vector<int32_t> relic;
        SpecType spec;
        std::vector<int32_t> roll;
        int32_t gainRoll;
        Spec gainSpec;
        Life gainLife;
        // Each entry is a relic id and the roll it added, in the order the relics acted. A relic
        // that only raises a spec appears with 0.
        Effects effects;
        // Maps a mission id to how often this roll counted for it; missions that did not count are
        // absent.
        std::map<int32_t, int32_t> mission;
    };
    // In "every step in order" the die 3 gives roll 1 from relic 8, 1 from relic 11 and 3 from
    // relic 0, so 5. Intel is 3 + 2 = 5 and energy is 2 - 1 = 1. With six sixes, relic 9 finds two
    // triples, 2 * 4 = 8, and mission 2 counts three pairs, yet mission 3 counts once.
    const std::vector<Case> cases = {
        {"pair with AllUpSame and ExpUpRepdigit",
         {0, 4},
         SpecType::visual,
         {4, 4},
         3,
         Spec{7, 0, 0, 0},
         Life{},
         Effects{{4, 0}, {0, 3}},
         {{7, 1}}},
        {"pattern counted twice",
         {10},
         SpecType::body,
         {1, 1, 1, 1},
         4,
         Spec{},
         Life{0, 2, 0},
         Effects{{10, 4}},
         {{3, 1}}},
        {"ExpUp without its face", {3}, SpecType::luck, {1, 2}, 0, Spec{}, Life{}, Effects{}, {}},
        {"ExpUp of another spec", {2}, SpecType::luck, {5}, 0, Spec{}, Life{}, Effects{}, {}},
        {"ExpUp per face",
         {3},
         SpecType::luck,
         {6, 2, 6},
         0,
         Spec{0, 0, 0, 4},
         Life{},
         Effects{{3, 0}},
         {{2, 1}}},
        {"single die counts as all equal",
         {0, 2},
         SpecType::intel,
         {5},
         3,
         Spec{0, 0, 5, 0},
         Life{0, -1, 0},
         Effects{{2, 0}, {0, 3}},
         {{7, 1}}},
        {"oddAll per face",
         {11},
         SpecType::visual,
         {3, 5, 1},
         3,
         Spec{},
         Life{0, 6, 0},
         Effects{{11, 3}},
         {}},
        {"oddAll broken by an even face",
         {11},
         SpecType::visual,
         {3, 4},
         0,
         Spec{},
         Life{},
         Effects{},
         {}},
        {"zero is not odd", {11}, SpecType::visual, {0}, 0, Spec{}, Life{}, Effects{}, {}},
        {"repdigit of three on six sixes",
         {9},
         SpecType::visual,
         {6, 6, 6, 6, 6, 6},
         8,
         Spec{},
         Life{},
         Effects{{9, 8}},
         {{2, 3}, {3, 1}}},
        {"held twice acts once",
         {8, 8},
         SpecType::visual,
         {2, 3},
         1,
         Spec{},
         Life{0, 0, 1},
         Effects{{8, 1}},
         {}},
        {"every step in order",
         {0, 2, 8, 11},
         SpecType::intel,
         {3},
         5,
         Spec{0, 0, 5, 0},
         Life{0, 1, 1},
         Effects{{8, 1}, {11, 1}, {2, 0}, {0, 3}},
         {{7, 1}}},
        {"relics not held do nothing",
         {},
         SpecType::visual,
         {6, 6},
         0,
         Spec{},
         Life{},
         Effects{},
         {{2, 1}}},
    };
    const Level& l = FixtureLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = l.ResolveDiceRelic(c.relic, c.spec, c.roll);
        EXPECT_EQ(r.GainRoll, c.gainRoll);
        EXPECT_EQ(r.GainSpec, c.gainSpec);
        EXPECT_EQ(r.GainLife, c.gainLife);
        EXPECT_EQ(r.Relic, c.effects);
        EXPECT_EQ(r.Mission, c.mission);
    }
}

TEST(LevelCheckTest, EvenAndLessEqualConditions) {
    Level l = FixtureLevel();
    using Cond = RelicMasterRollLifeUpSpecialCond;
    // The third relic has a condition outside the enum. It is held in every case below and must
    // never act.
    l.Relic.RollLifeUpSpecial = {{9, Cond::evenAll, 0, 2, Life{1, 0, 0}},
                                 {11, Cond::lessEqAll, 2, 5, Life{}},
                                 {10, static_cast<Cond>(9), 0, 7, Life{}}};
    struct Case {
        std::vector<int32_t> roll;
        int32_t gainRoll;
        Effects effects;
    };
    // Gains are per die, and every die must meet the condition. {0, -2} is all even and all at
    // most 2, so it earns 2 * 2 and 2 * 5; zero and negative numbers count as even. In {2, 1} the
    // odd die rules out relic 9, leaving 10.
    for (const Case& c : std::vector<Case>{{{2, 4}, 4, {{9, 4}}},
                                           {{0, -2}, 4 + 10, {{9, 4}, {11, 10}}},
                                           {{2, 1}, 10, {{11, 10}}},
                                           {{3}, 0, {}},
                                           {{2}, 2 + 5, {{9, 2}, {11, 5}}}}) {
        const auto r = l.ResolveDiceRelic({9, 10, 11}, SpecType::body, c.roll);
        EXPECT_EQ(r.GainRoll, c.gainRoll);
        EXPECT_EQ(r.Relic, c.effects);
    }
}

TEST(LevelCheckTest, SpecGrowthAndLevels) {
    const Level& l = FixtureLevel();
    // BaseExp 4, BonusExp 2; hero 0 from rank 2 (exp 10) gains 1 more visual.
    const std::vector<SpecType> types = {SpecType::visual, SpecType::visual, SpecType::luck};
    // Visual is listed twice but paid once: 4 + 2 + 1 = 7, and luck gets 4 + 2 = 6. Without the
    // bonus, and one exp short of rank 2, both stay at 4.
    EXPECT_EQ(l.ResolveSpec(types, true, 0, 10), (Spec{7, 0, 0, 6}));
    EXPECT_EQ(l.ResolveSpec(types, false, 0, 9), (Spec{4, 0, 0, 4}));
    EXPECT_EQ(l.ResolveSpec({}, true, 0, 10), Spec{});

    // MaxExp 60: capped above, not below.
    EXPECT_EQ(l.SpecSum({59, 3, 0, 60}, {5, -5, 0, 1}), (Spec{60, -2, 0, 60}));

    struct Case {
        int32_t rank, exp;
    };
    // Ranks below the first need 0, and ranks past the last keep its 60.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 0}, {2, 10}, {3, 30}, {4, 60}, {9, 60}}) {
        EXPECT_EQ(l.RankExp(c.rank), c.exp) << c.rank;
    }
    EXPECT_EQ(l.SpecRank(29).Rank(), 2);
    EXPECT_EQ(l.SpecRank(30).Rank(), 3);
    EXPECT_TRUE(l.SpecRank(60).IsMax());
}

TEST(LevelCheckTest, RelicGroupFilters) {
    const Level& l = FixtureLevel();
    // The result keeps the order of first appearance and drops repeats: the second 20 here and the
    // second 7 below. 37 passes both filters.
    EXPECT_EQ(l.FilterWeaponRelic({20, 1, 37, 20, 74, 75}), (std::vector<int32_t>{20, 37, 74}));
    EXPECT_EQ(l.FilterGaugeRelic({7, 3, 16, 28, 29, 44, 64, 4, 7, 37}),
              (std::vector<int32_t>{7, 16, 28, 64, 4, 37}));
}

}  // namespace
}  // namespace hd
