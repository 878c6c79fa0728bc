/*
 * Adds four hand-made run outcomes to one SimSummary and checks its medians between the additions,
 * then the averages, the JSON and the printed text of the full batch. The expected figures hold
 * only in this order of calls.
 */
#include "sim/SimSummary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hd {
namespace {

RunOutcome run(RunEnd end, int32_t day, int32_t score, int32_t missions) {
    RunOutcome o;
    o.End = end;
    o.Day = day;
    o.Score = score;
    o.Missions = missions;
    return o;
}

TEST(SimSummaryTest, FiguresOfABatch) {
    SimSummary s;
    EXPECT_EQ(s.MedianDay(), 0);  // an empty batch divides by nothing
    s.Add(run(RunEnd::energy, 9, 10, 1));
    s.Add(run(RunEnd::goal, 20, 300, 6));
    s.Add(run(RunEnd::energy, 3, 0, 0));
    EXPECT_EQ(s.MedianDay(), 9);
    s.Add(run(RunEnd::money, 5, 30, 1));
    EXPECT_EQ(s.MedianDay(), 7);  // between the two middle days
    // The days 9, 20, 3 and 5 sum to 37, and 37 / 4 has an exact binary form, so plain equality is
    // enough here.
    EXPECT_EQ(s.MeanDay(), 9.25);
    EXPECT_EQ(s.GoalRate(), 0.25);
    EXPECT_EQ(s.MeanScore(), 85);
    EXPECT_EQ(s.MeanMissions(), 2);

    const auto j = s.ToJson();
    EXPECT_EQ(j["deaths"], (nlohmann::json{{"heart", 0}, {"energy", 2}, {"money", 1}}));
    EXPECT_EQ(j["runs"], 4);
    std::ostringstream text;
    s.Print(text);
    EXPECT_NE(text.str().find("deaths          heart 0, energy 2, money 1\n"), std::string::npos)
        << text.str();
    EXPECT_EQ(text.str().find("other ends"), std::string::npos);
}

}  // namespace
}  // namespace hd
