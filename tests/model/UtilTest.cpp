/*
 * Checks the shared helpers: permutations drawn from a Random, a lazy shuffle built on the same
 * draws, two ways of counting dice patterns, deep copies and the clock. The number and order of
 * draws are tested as closely as the results, because tests and replays that repeat the draws by
 * hand depend on both.
 */
#include "model/Util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/SingleGameState.h"

namespace hd {
namespace {

TEST(UtilTest, RandListIsAPermutationWithOneDrawPerElement) {
    Random rng(3);
    for (int32_t n : {0, 1, 2, 7}) {
        // Keeps the state from before the call so that the draws can be repeated below.
        Random before = rng;
        auto p = Util::RandList(rng, n);
        ASSERT_EQ(p.size(), static_cast<size_t>(n));
        std::vector<int32_t> sorted = p;
        std::sort(sorted.begin(), sorted.end());
        for (int32_t i = 0; i < n; ++i)
            EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
        // Replay the draws by hand: the i-th has upper bound n−i.
        std::vector<int32_t> rest;
        for (int32_t i = 0; i < n; ++i)
            rest.push_back(i);
        // Each draw picks from the numbers still left, which keep their order. For n = 3, draws of
        // 1, 0, 0 take 1 from [0, 1, 2], 0 from [0, 2] and then 2, giving [1, 0, 2].
        for (int32_t i = 0; i < n; ++i) {
            const int32_t j = before.Range(0, n - i);
            EXPECT_EQ(p[static_cast<size_t>(i)], rest[static_cast<size_t>(j)]);
            rest.erase(rest.begin() + j);
        }
        // Equal states mean exactly n draws, including the last one, where just one number is
        // left.
        EXPECT_EQ(before, rng);
    }
    EXPECT_TRUE(Util::RandList(rng, -4).empty());
}

TEST(UtilTest, ShuffleDrawsOnEachEnumeration) {
    Random rng(11);
    const std::vector<int32_t> source = {1, 2, 3, 4, 5, 6, 7, 8};
    Random untouched = rng;
    auto shuffled = Util::Shuffle(rng, source);
    EXPECT_EQ(rng, untouched) << "nothing is drawn before enumeration";

    // Taking one element still draws the whole permutation, in RandList order.
    Random expected = rng;
    // Draws for all 8 elements, although a single one is read next; a shuffle that drew element by
    // element would leave rng in another state.
    const auto p = Util::RandList(expected, 8);
    EXPECT_EQ(*shuffled.begin(), source[static_cast<size_t>(p[0])]);
    EXPECT_EQ(rng, expected);

    // Every enumeration is a permutation of the source, and they differ.
    std::set<std::vector<int32_t>> orders;
    for (int i = 0; i < 5; ++i) {
        std::vector<int32_t> once(shuffled.begin(), shuffled.end());
        EXPECT_TRUE(std::is_permutation(once.begin(), once.end(), source.begin(), source.end()));
        orders.insert(once);
    }
    // The seed is fixed, so this gives the same answer on every run.
    EXPECT_GT(orders.size(), 1u);
    EXPECT_EQ(shuffled.Take(3).size(), 3u);
    // Taking more than there is yields the whole source, not an error.
    EXPECT_EQ(shuffled.Take(30).size(), 8u);
}

TEST(UtilTest, CountAndRepdigitCount) {
    using V = std::vector<int32_t>;
    struct C {
        V that, pattern;
        int32_t count;
    };
    // Counts how often the whole pattern can be taken out of the dice, in any order. {2, 2, 2, 5}
    // holds three 2s and one 5, so {2, 2, 5} fits once. An empty pattern gives 0 where it could
    // otherwise fit without end.
    for (const C& c : std::vector<C>{{{2, 2, 2, 5}, {2, 2, 5}, 1},
                                     {{1, 1, 1, 1}, {1, 1}, 2},
                                     {{1, 2}, {1, 3}, 0},
                                     {{6, 1, 6, 6}, {6}, 3},
                                     {{}, {4}, 0},
                                     {{1, 2, 3}, {}, 0},
                                     // past the faces a die shows: counted all the same
                                     {{20, 3, 20, 20}, {20, 3}, 1},
                                     {{-1, 3, -1}, {-1, -1}, 1},
                                     {{3, 3}, {3, 40}, 0}}) {
        EXPECT_EQ(Util::Count(c.that, c.pattern), c.count);
    }
    struct R {
        V that;
        int32_t repdigit, count;
    };
    // Values that occur at least repdigit times pool their dice, and the pool is divided by
    // repdigit, rounding down. Two groups of three 3s and 5s pool 6 dice, which makes 3 pairs and
    // not 1 + 1. In {3, 3, 3, 5} the single 5 stays out, so 3 / 2 gives 1. A repdigit of 0 or less
    // gives 0.
    for (const R& r : std::vector<R>{{{3, 3, 3, 5, 5, 5}, 2, 3},
                                     {{3, 3, 3, 5}, 2, 1},
                                     {{3, 4, 5}, 2, 0},
                                     {{3, 4, 5, 5}, 1, 4},
                                     {{4, 4, 4}, 3, 1},
                                     {{4, 4}, 0, 0},
                                     {{4, 4}, -1, 0},
                                     {{16, 2, 16, 2, 99}, 2, 2}}) {
        EXPECT_EQ(Util::RepdigitCount(r.that, r.repdigit), r.count);
    }
}

TEST(UtilTest, DeepCopySharesNothing) {
    SingleGameState s;
    s.Board.Deck = {{CardType::boss}};
    s.Player.Relic = {1, 2};
    s.MissionFlag[3] = 1;
    SingleGameState copy = Util::DeepCopy(s);
    EXPECT_EQ(copy, s);
    // Changes an inner vector, which a copy of the outer one alone would still share with s.
    copy.Board.Deck[0].push_back(CardType::rest);
    copy.Player.Relic.push_back(9);
    copy.MissionFlag[3] = 0;
    EXPECT_EQ(s.Board.Deck[0].size(), 1u);
    EXPECT_EQ(s.Player.Relic.size(), 2u);
    EXPECT_EQ(s.MissionFlag[3], 1);
}

TEST(UtilTest, NowIsUnixSeconds) {
    const int64_t now = Util::Now();
    EXPECT_GT(now, 1700000000);  // after 2023
    // The upper bound also tells seconds from milliseconds, which would be about a thousand times
    // larger. It does not fit in 32 bits, hence int64_t.
    EXPECT_LT(now, 4102444800);  // before 2100
}

}  // namespace
}  // namespace hd
