/*
 * Checks how a point total and a table of thresholds become a rank with a fraction. Each table
 * entry is the cost of one more rank, not a running total, so a table of n entries has n + 1
 * ranks. Value joins the rank and the progress towards the next, and comparisons with integers use
 * that joined value.
 */
#include "model/RankRate.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

struct RankCase {
    int32_t total;
    std::vector<int32_t> table;
    float value;
    int32_t rank;
    bool isMax;
};

TEST(RankRateTest, ValueFromTotal) {
    // With {10, 20}, a total of 29 pays 10 for rank 2 and has 19 of the next 20, so its value is
    // 2.95. At 30 the table is used up: rank 3 is the maximum, and further points change nothing.
    const std::vector<RankCase> cases = {
        {0, {10, 20}, 1.0f, 1, false},
        {5, {10, 20}, 1.5f, 1, false},
        {10, {10, 20}, 2.0f, 2, false},
        {29, {10, 20}, 2.95f, 2, false},
        {30, {10, 20}, 3.0f, 3, true},
        {100, {10, 20}, 3.0f, 3, true},
        {15, {10, 20, 30}, 2.25f, 2, false},
        {60, {10, 20, 30}, 4.0f, 4, true},
        {3, {5}, 1.6f, 1, false},
        {5, {5}, 2.0f, 2, true},
    };
    for (const auto& c : cases) {
        RankRate r(c.total, c.table);
        SCOPED_TRACE(c.total);
        EXPECT_FLOAT_EQ(r.Value(), c.value);
        EXPECT_EQ(r.Rank(), c.rank);
        EXPECT_EQ(r.IsMax(), c.isMax);
        EXPECT_GE(r.Rate(), 0.0f);
        EXPECT_LT(r.Rate(), 1.0f);
    }
    EXPECT_FLOAT_EQ(RankRate(29, {10, 20}).Rate(), 0.95f);
    EXPECT_FLOAT_EQ(RankRate(30, {10, 20}).Rate(), 0.0f);
}

TEST(RankRateTest, ComparesAsFloat) {
    RankRate r(15, {10, 20});  // 2.25
    EXPECT_TRUE(r >= 2);
    // 2.25 counts as above 2 although the rank is 2; exactly 2.0, as in the last check, passes.
    EXPECT_FALSE(r <= 2);
    EXPECT_TRUE(r <= 3);
    EXPECT_FALSE(r >= 3);
    EXPECT_TRUE(RankRate(10, {10, 20}) <= 2);
}

TEST(RankRateTest, NextRankStartsTheNextLevel) {
    const std::vector<int32_t> t = {10, 20, 30};
    // 15 points are in rank 2, and rank 3 starts at 10 + 20 = 30.
    RankRate next = RankRate(15, t).NextRank();
    EXPECT_EQ(next, RankRate(30, t));
    EXPECT_FLOAT_EQ(next.Value(), 3.0f);
    EXPECT_FLOAT_EQ(next.Rate(), 0.0f);
    RankRate max(60, t);
    // At the maximum NextRank returns an equal value, so a loop that climbs ranks must stop on
    // IsMax.
    EXPECT_EQ(max.NextRank(), max);
    EXPECT_EQ(RankRate(0, t).NextRank(), RankRate(10, t));
    // Points below zero (specs have no lower bound) give a rank below 1: its next rank
    // sums no thresholds and is the start of rank 1, not the maximum.
    const RankRate below(-25, t);
    ASSERT_LT(below.Rank(), 0);
    EXPECT_FLOAT_EQ(below.NextRank().Value(), 1.0f);
}

TEST(RankRateTest, DegenerateTablesDoNotBreak) {
    RankRate empty(50, {});
    EXPECT_EQ(empty.Rank(), 1);
    EXPECT_TRUE(empty.IsMax());
    EXPECT_EQ(empty.NextRank(), empty);
    RankRate zero(0, {0});
    // A total of 0 already meets a threshold of 0, so rank 2, the top of a table with one entry,
    // is reached at once.
    EXPECT_EQ(zero.Rank(), 2);
    EXPECT_TRUE(zero.IsMax());
}

}  // namespace
}  // namespace hd
