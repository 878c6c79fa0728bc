#include "sim/SimReport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hd {
namespace {

RunOutcome ended(RunEnd end, int32_t day) {
    RunOutcome o;
    o.End = end;
    o.Day = day;
    return o;
}

// Floors of 6, 8 and 15 days: bosses on days 6, 14 and 29.
TEST(SimReportTest, CountsChecksShopsAndEndsByFloor) {
    SimReport r({6, 8, 15});
    r.Check(1, true);
    r.Check(5, false);
    r.Check(6, false);  // the boss day: a try at the boss
    r.Check(6, true);
    r.Check(7, true);   // the next floor's first day
    r.Check(30, true);  // past the calendar: the last floor's
    r.Shop(8, true, true);
    r.Shop(14, false, false);
    r.Chest(3);

    r.Add(ended(RunEnd::heart, 6));      // died at the first boss
    r.Add(ended(RunEnd::energy, 7));     // past it, died the next day
    r.Add(ended(RunEnd::money, 14));     // died at the second boss
    r.Add(ended(RunEnd::goal, 29));      // the goal on the last boss's day
    r.Add(ended(RunEnd::calendar, 40));  // a day past the calendar is kept as its last

    const auto& f = r.Floors();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].FirstDay, 1);
    EXPECT_EQ(f[1].BossDay, 14);
    EXPECT_EQ(std::pair(f[0].Checks, f[0].Successes), std::pair(int64_t{2}, int64_t{1}));
    EXPECT_EQ(std::pair(f[0].BossChecks, f[0].BossSuccesses), std::pair(int64_t{2}, int64_t{1}));
    EXPECT_EQ(f[1].Checks, 1);
    EXPECT_EQ(f[1].BossChecks, 0);
    EXPECT_EQ(f[2].Checks, 1);
    EXPECT_EQ((std::array{f[1].Shops, f[1].Affordable, f[1].Purchases}),
              (std::array<int64_t, 3>{2, 1, 1}));
    EXPECT_EQ(f[0].Chests, 1);

    // Arrivals and passes per boss.
    EXPECT_EQ(std::pair(f[0].Arrivals, f[0].Passes), std::pair(int64_t{5}, int64_t{4}));
    EXPECT_EQ(std::pair(f[1].Arrivals, f[1].Passes), std::pair(int64_t{3}, int64_t{2}));
    EXPECT_EQ(std::pair(f[2].Arrivals, f[2].Passes), std::pair(int64_t{2}, int64_t{2}));

    // Ends by floor in the order goal, heart, energy, money; the calendar is none of them.
    EXPECT_EQ(f[0].EndsBy, (std::array<int64_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(f[1].EndsBy, (std::array<int64_t, 4>{0, 0, 1, 1}));
    EXPECT_EQ(f[2].EndsBy, (std::array<int64_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ((std::array{f[0].DiedAtBoss, f[1].DiedAtBoss, f[2].DiedAtBoss}),
              (std::array<int64_t, 3>{1, 1, 0}));

    EXPECT_EQ(r.FinalDays().size(), 31u);  // days 1 to 30, index 0 unused
    EXPECT_EQ(r.FinalDays()[30], 1);
    EXPECT_EQ(r.DayQuantile(0), 6);
    EXPECT_EQ(r.DayQuantile(0.2), 6);
    EXPECT_EQ(r.DayQuantile(0.5), 14);
    EXPECT_EQ(r.DayQuantile(1), 30);

    const auto j = r.ToJson();
    EXPECT_EQ(j["floors"][0]["boss_pass_rate"], 0.8);
    EXPECT_EQ(j["floors"][1]["ends"]["money"], 1);
    EXPECT_EQ(j["final_days"].size(), 30u);
    std::ostringstream text;
    r.Print(text);
    EXPECT_NE(text.str().find("shops with an affordable relic 50.0 % of 2 visits"),
              std::string::npos)
        << text.str();
}

}  // namespace
}  // namespace hd
