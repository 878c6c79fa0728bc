// Seeded runs: the same seed and the same choices give the same run whatever source the
// run scene hands the context, and a run stopped between two days and continued ends as
// one played straight through. The daily seed follows the UTC date alone.
#include <gtest/gtest.h>

#include "context/MemoryStorage.h"
#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "sim/RunDriver.h"
#include "story/TextManager.h"
#include "turn/RunStart.h"
#include "turn/TurnMachine.h"

namespace hd {
namespace {

// Always the first card and the first offer, out of every shop: the same choices each time.
class FirstOffers : public SimPolicy {
public:
    size_t PickCard(const GameContext&, Random&) override { return 0; }
    size_t PickCandy(const GameContext&, SpecType, const std::vector<int32_t>&, Random&) override {
        return 0;
    }
    size_t PickRelic(const GameContext&, const std::vector<int32_t>&, Random&) override {
        return 0;
    }
    std::optional<size_t> BuyRelic(const GameContext&, const std::vector<int32_t>&,
                                   const std::vector<int32_t>&, Random&) override {
        return std::nullopt;
    }
};

struct Stopped {};

class SeededRunTest : public ::testing::Test {
protected:
    SeededRunTest() : level(Level::Load(reader, "Master")), text(reader) {}
    ~SeededRunTest() override { Store::UseMemory(); }

    // A fresh profile and a run dealt from seed, saved as the picker saves it.
    MemoryStorage& start(uint64_t seed) {
        MemoryStorage& memory = Store::UseMemory();
        memory.User = level.CreateUserState();
        memory.Game = StartRun(level, seed, RunKind::seeded, 1, 0, 0);
        return memory;
    }

    // Plays the saved run with the context drawing from a source seeded with sceneSeed;
    // stops (as a closed app) at the start of day stopDay, if given.
    SingleGameState play(uint64_t sceneSeed, int32_t stopDay = -1) {
        Random rng(sceneSeed), policyRng(0);
        SingleGameContext ctx(level, rng);
        FirstOffers policy;
        RunDriver driver(policy, text);
        driver.Watch([&](const TurnStep&) {
            if (ctx.Board().Turn == stopDay)
                throw Stopped{};
        });
        try {
            driver.PlayUnseeded(ctx, policyRng);
        } catch (const Stopped&) {
        }
        return ctx.State();
    }

    FolderResourceReader reader{HD_SOURCE_DATA_DIR};
    Level level;
    TextManager text;
};

TEST_F(SeededRunTest, TheSameSeedAndChoicesGiveTheSameRunWhateverTheScenesSource) {
    start(4242);
    const SingleGameState first = play(1);
    start(4242);
    const SingleGameState again = play(987654321);
    EXPECT_GT(first.Board.Turn, 1);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first.Seed, std::optional<uint64_t>(4242));

    start(4243);
    EXPECT_NE(play(1).Board.Deck, first.Board.Deck) << "another seed, another calendar";
}

TEST_F(SeededRunTest, AContinuedRunEndsAsOnePlayedStraightThrough) {
    start(77);
    const SingleGameState straight = play(1);
    ASSERT_GT(straight.Board.Turn, 6);
    MemoryStorage& memory = start(77);
    play(1, 6);
    ASSERT_EQ(memory.Game->Board.Turn, 6);
    // The app starts again: the scene's source is a new one.
    EXPECT_EQ(play(555), straight);
}

TEST(DailySeedTest, OneSeedPerUtcDate) {
    const int64_t noon = 1717243200;  // 2024-06-01 12:00 UTC
    const int64_t midnight = 1717200000;
    EXPECT_EQ(UtcDate(noon), "2024-06-01");
    // Two clocks, anywhere in the world, on the same UTC date.
    EXPECT_EQ(DailySeed(midnight), DailySeed(noon));
    EXPECT_EQ(DailySeed(midnight), DailySeed(midnight + 86399));
    // The day boundary.
    EXPECT_NE(DailySeed(midnight - 1), DailySeed(midnight));
    EXPECT_EQ(UtcDate(midnight - 1), "2024-05-31");
    EXPECT_EQ(UtcDate(-1), "1969-12-31");
    EXPECT_EQ(UtcDate(951782400), "2000-02-29");
    for (int64_t day = -3; day < 400; ++day)
        EXPECT_LT(DailySeed(midnight + day * 86400), SeedLimit);
}

TEST(DailySeedTest, TheDayIsPlayedOnceItsEntryIsInTheHistory) {
    const int64_t now = 1717243200;
    RunRecord daily;
    daily.Seed = DailySeed(now);
    daily.Kind = RunKind::daily;
    RunRecord sameSeedTyped = daily;
    sameSeedTyped.Kind = RunKind::seeded;
    EXPECT_EQ(DailyRecord({sameSeedTyped}, now), nullptr);
    const RunHistory history{sameSeedTyped, daily};
    EXPECT_EQ(DailyRecord(history, now), &history[1]);
    EXPECT_EQ(DailyRecord(history, now + 86400), nullptr);
}

}  // namespace
}  // namespace hd
