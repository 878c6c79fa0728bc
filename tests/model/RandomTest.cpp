/*
 * Checks the seeded generator behind every shuffle and lottery: equal seeds give equal streams, a
 * copy carries on from the same state, and Range includes its lower bound but not its upper one.
 */
#include "model/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace hd {
namespace {

std::vector<int32_t> draws(Random& rng, int n, int32_t lo, int32_t hi) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(rng.Range(lo, hi));
    return out;
}

TEST(RandomTest, SameSeedSameStreamAndCopiesContinueIt) {
    Random a(42), b(42), c(43);
    EXPECT_EQ(draws(a, 50, 0, 1000), draws(b, 50, 0, 1000));
    // By now a has drawn 50 numbers, so this sets its second fifty against the first fifty of c.
    EXPECT_NE(draws(a, 50, 0, 1000), draws(c, 50, 0, 1000));

    Random fork = a;
    EXPECT_EQ(draws(fork, 20, -5, 5), draws(a, 20, -5, 5));
}

// The engine is ours, so its output is fixed on every platform; a change here breaks
// every saved replay.
TEST(RandomTest, StreamIsPinned) {
    Random rng(20261222);
    EXPECT_EQ(draws(rng, 8, 0, 100), (std::vector<int32_t>{0, 51, 29, 7, 33, 12, 80, 75}));
}

TEST(RandomTest, EmptyRangeReturnsMinWithoutDrawing) {
    Random rng(7), untouched(7);
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(9, 3), 9);
    EXPECT_EQ(rng, untouched);
    // Only 0 is possible, yet a draw is still used up, unlike for an empty range.
    EXPECT_EQ(rng.Range(0, 1), 0);
    EXPECT_NE(rng, untouched);
}

TEST(RandomTest, RangeStaysInBoundsAndIsEven) {
    Random rng(1);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, more than an int32_t can hold, so Range has to compute it in
        // a wider or unsigned type.
        const int32_t x = rng.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(x, INT32_MAX);
        const int32_t y = rng.Range(-3, 2);
        EXPECT_GE(y, -3);
        EXPECT_LT(y, 2);
    }
    // 60000 rolls of six faces: each count within 5% of 10000.
    std::array<int, 6> count{};
    for (int i = 0; i < 60000; ++i)
        ++count[static_cast<size_t>(rng.Range(0, 6))];
    for (int n : count)
        EXPECT_NEAR(n, 10000, 500);
}

}  // namespace
}  // namespace hd
