/*
 * Pins the point where the greedy policy stops earning: with visual and work_visual in hand it
 * must take the work card at exactly twice the living cost, and the plain card at one more.
 */
#include "sim/GreedyPolicy.h"

#include <gtest/gtest.h>

#include "context/MemoryStorage.h"
#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "model/Level.h"

namespace hd {
namespace {

const std::filesystem::path fixtures = HD_TEST_DIR "/sim/fixtures";

TEST(GreedyPolicyTest, WorksWhileTheMoneyWouldNotOutliveTwoRests) {
    FolderResourceReader reader(fixtures);
    const Level level = Level::Load(reader, "Master");
    const int32_t living = level.ResolveLiving(0, 0);
    // Money at 0 is death, so two living costs need more than twice the cost.
    struct Case {
        // With a living cost of 5 the cases would be 10 and 11: two costs leave 0, which is death,
        // or 1, which survives.
        int32_t money;
        CardType pick;
    };
    for (const Case c :
         {Case{2 * living, CardType::work_visual}, Case{2 * living + 1, CardType::visual}}) {
        SCOPED_TRACE(c.money);
        MemoryStorage& memory = Store::UseMemory();
        memory.User = level.CreateUserState();
        Random rng(1);
        SingleGameState run = level.CreateSingleGameState(rng, 1, 0, 0);
        run.Board.Deck.push_back(Hand{CardType::visual, CardType::work_visual});
        run.Player.Life.Money = c.money;
        memory.Game = run;
        SingleGameContext ctx(level, rng);
        GreedyPolicy greedy;
        // PickCard gives an index into the hand, so it is looked up in the last deck entry.
        EXPECT_EQ(ctx.Board().Deck.back()[greedy.PickCard(ctx, rng)], c.pick);
    }
}

}  // namespace
}  // namespace hd
