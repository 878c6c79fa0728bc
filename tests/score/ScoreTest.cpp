/*
 * Follows missions from the counters kept during a run to the player's saved profile. Card, candy
 * and check functions return an updated flag table, EvaluateMissions turns the finished run into a
 * list of mission IDs, ScoreMissions gives them points and tickets, and SettleRun does both and
 * returns the updated user. The tests work on plain values with one small mission table, so the
 * expected sums can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "score/MissionCounter.h"
#include "score/MissionEvaluation.h"
#include "score/MissionScore.h"
#include "score/RunSettlement.h"

namespace hd {
namespace {

using Ids = std::vector<int32_t>;
using Table = std::map<int32_t, int32_t>;

// One mission of each kind (three death causes, two relic sets), IDs 0 to 11.
MissionMaster missions() {
    // Score is indexed by mission ID, and the other entries begin with the ID they belong to.
    // Mission 7 asks for an empty relic set, which any run satisfies, so 7 turns up in every
    // expected award list of the evaluation test.
    MissionMaster m;
    m.Num = 12;
    m.Score = {10, 5, 5, 5, 3, 4, 7, 1, 20, 20, 2, 50};
    m.AliveDay = {{0, 10}};
    m.DeadCause = {{1, LifeType::heart}, {2, LifeType::energy}, {3, LifeType::money}};
    m.Roll = {{4, {6, 6}}};
    m.RollRepdigit = {{5, 3}};
    m.Relic = {{6, {2, 5}}, {7, {}}};
    m.NGCard = {{8, {CardType::shop, CardType::chest}, 10}};
    m.OneCandy = {{9, 4, 10}};
    m.RelicEffect = {{10, 2}};
    m.GoalHero = {{11, 1}};
    return m;
}

TEST(MissionCounter, PicksCloseTheForbiddingMissions) {
    const MissionMaster m = missions();
    // An entry for 8 or 9 means that the mission is still open; breaking its rule removes the
    // entry. The last two calls both start from the same flag, so closing 8 with the chest does
    // not show in the candy result.
    Table flag = {{8, 1}, {9, 1}};  // as a new run opens them
    flag = MissionFlagAfterCard(m, flag, CardType::body);
    flag = MissionFlagAfterCandy(m, flag, 4);  // the one allowed candy
    EXPECT_EQ(flag, (Table{{8, 1}, {9, 1}}));
    EXPECT_EQ(MissionFlagAfterCard(m, flag, CardType::chest), (Table{{9, 1}}));
    EXPECT_EQ(MissionFlagAfterCandy(m, flag, 0), (Table{{8, 1}}));
}

TEST(MissionCounter, CheckYieldsAddUp) {
    // A Roll met twice in one check and once in another counts three; the open
    // "never" missions are left as they are.
    Table flag = MissionFlagAfterCheck({{8, 1}}, {{4, 2}, {5, 1}});
    flag = MissionFlagAfterCheck(flag, {{4, 1}});
    EXPECT_EQ(flag, (Table{{4, 3}, {5, 1}, {8, 1}}));
}

MissionRunEnd runEnd(int32_t turn, Life life, bool goal, bool inRun, Table flag = {},
                     Ids relic = {}, int32_t hero = 0) {
    // With goal and inRun both false the run counts as abandoned, and no cause of death is awarded
    // even if every gauge is empty.
    MissionRunEnd end;
    end.Turn = turn;
    end.Player.Life = life;
    end.Player.Relic = relic;
    end.MissionFlag = flag;
    end.Goal = goal;
    end.InRun = inRun;
    end.CurrentHero = hero;
    return end;
}

TEST(MissionEvaluation, AwardsInScreenOrder) {
    const MissionMaster m = missions();
    const Life alive{3, 3, 3};
    const Table counted{{4, 3}, {5, 1}, {8, 1}, {9, 1}, {10, 2}};
    struct Case {
        const char* what;
        MissionRunEnd end;
        Ids awards;
    };
    // Awards come in ID order, repeated as often as they were counted. Causes are tried as heart,
    // energy, money, so {3, 0, 0} gives only 2, and a run ended with all gauges up falls back to
    // heart. A limit of 10 days needs turn 11, except that reaching the goal on turn 10 already
    // earns mission 0.
    const Case cases[] = {
        {"resigned with every gauge up dies of heart", runEnd(5, alive, false, true), {1, 7}},
        {"out of energy", runEnd(5, {3, 0, 0}, false, true), {2, 7}},
        {"out of money", runEnd(5, {3, 3, -2}, false, true), {3, 7}},
        {"goal on exactly Day", runEnd(10, alive, true, true, {{8, 1}}, {}, 1), {0, 7, 11}},
        {"death on Day", runEnd(10, {0, 3, 3}, false, true, {{8, 1}, {9, 1}}), {1, 7}},
        {"everything counted",
         runEnd(11, {0, 3, 3}, false, true, counted, {5, 9, 2}),
         {0, 1, 4, 4, 4, 5, 6, 7, 8, 9, 10, 10}},
        {"abandoned: no cause, no goal",
         runEnd(11, {0, 0, 0}, false, false, counted, {2}),
         {0, 4, 4, 4, 5, 7, 8, 9, 10, 10}},
        {"goal of another hero", runEnd(12, alive, true, true, {}, {}, 0), {0, 7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvaluateMissions(m, c.end), c.awards) << c.what;
    }
}

TEST(MissionScore, CountsTotalsAndFirstTimeMissions) {
    const MissionMaster m = missions();
    UserState user;
    user.Ticket = 2;
    user.Mission = {7};
    // Mission 4 is worth 3 points and mission 7 is worth 1, so the running total goes 3, 4, 7, 10.
    // First means first in this list, while New means not yet in user.Mission, so the last 4 is
    // New but not First.
    MissionScore s = ScoreMissions(m, {4, 7, 4, 4}, user);
    EXPECT_EQ(s.Total, 3 * 3 + 1);
    EXPECT_EQ(s.Count, (Table{{4, 3}, {7, 1}}));
    EXPECT_EQ(s.NewMission, std::set<int32_t>{4});  // one ticket, however often awarded
    EXPECT_EQ(s.Ticket, 3);
    ASSERT_EQ(s.Awards.size(), 4u);
    const MissionAward& last = s.Awards[3];
    EXPECT_FALSE(last.First);
    EXPECT_TRUE(last.New);
    EXPECT_EQ(last.Count, 3);
    EXPECT_EQ(last.Point, 9);
    EXPECT_EQ(last.Total, 10);
    EXPECT_TRUE(s.Awards[1].First);
    EXPECT_FALSE(s.Awards[1].New);  // already in the collection
    EXPECT_EQ(s.Awards[0].Ticket, 3);

    const std::vector<std::string> names = {"十日", "", "", "", "ゾロ目"};
    EXPECT_EQ(MissionEntryName(names, 4, 1), "ゾロ目");
    EXPECT_EQ(MissionEntryName(names, 4, last.Count), "ゾロ目x3");
    // ID 9 lies past the five names, so the name is empty and only the count remains.
    EXPECT_EQ(MissionEntryName(names, 9, 2), "x2");
    EXPECT_EQ(MissionTotalText(s.Total), "10pt");

    EXPECT_EQ(ScoreMissions(m, {}, user).Ticket, 2);
    // The table holds scores for IDs 0 to 11, so 12 is the first one out of range.
    EXPECT_THROW(ScoreMissions(m, {12}, user), std::out_of_range);
}

TEST(RunSettlement, LeavingTheResultsUpdatesTheProfile) {
    const MissionMaster m = missions();
    SingleGameState run;
    run.Board.Turn = 11;
    run.Player.Life = {0, 5, 5};
    run.MissionFlag = {{4, 2}, {9, 1}};
    UserState user;
    user.CurrentHero = 1;
    user.Hero[0] = 40;
    user.Hero[1] = 100;
    user.Mission = {0};
    user.Ticket = 1;

    RunSettlement s = SettleRun(m, run, user, false, true);
    // Turn 11 is past day 10 and the heart is 0, which gives 0 and 1; the flags give 4 twice and
    // 9, and the empty relic set gives 7. Mission 0 is already in the collection, so four of the
    // five distinct missions bring a ticket.
    EXPECT_EQ(s.Awards, (Ids{0, 1, 4, 4, 7, 9}));
    EXPECT_EQ(s.Score.Total, 10 + 5 + 3 + 3 + 1 + 20);
    EXPECT_EQ(*s.User.Hero.Get(1), 100 + s.Score.Total);
    EXPECT_EQ(*s.User.Hero.Get(0), 40);
    EXPECT_EQ(s.User.Mission, (std::set<int32_t>{0, 1, 4, 7, 9}));
    EXPECT_EQ(s.User.Ticket, 1 + 4);
    EXPECT_EQ(s.User.Ticket, s.Score.Ticket);  // what the screen showed is what is saved

    // Settling the same run again gains the experience again but no more tickets.
    RunSettlement again = SettleRun(m, run, s.User, false, true);
    EXPECT_TRUE(again.Score.NewMission.empty());
    EXPECT_EQ(again.User.Ticket, s.User.Ticket);
}

TEST(RunSettlement, ExperienceScoresAndCountersStopAtTheIntegerLimit) {
    constexpr int32_t top = INT32_MAX;
    MissionMaster m = missions();
    // One award nearly fills the integer, so the second would overflow. Points, total, tickets,
    // experience and counters must stop at the limit, because a wrapped value would turn negative
    // in the profile.
    m.Score[4] = top - 1;
    UserState user;
    user.Ticket = top;
    const MissionScore s = ScoreMissions(m, {4, 4, 4}, user);
    EXPECT_EQ(s.Total, top);
    EXPECT_EQ(s.Awards[2].Point, top);
    EXPECT_EQ(s.Ticket, top);

    user.Hero[0] = top - 10;
    const UserState after = ApplyMissionScore(user, 100, {4, 5});
    EXPECT_EQ(*after.Hero.Get(0), top);
    EXPECT_EQ(after.Ticket, top);
    EXPECT_EQ(*ApplyMissionScore(after, top, {}).Hero.Get(0), top);

    EXPECT_EQ(MissionFlagAfterCheck({{4, top - 1}}, {{4, 5}}), (Table{{4, top}}));
}

}  // namespace
}  // namespace hd
