#include "sim/GreedyPolicy.h"

#include <gtest/gtest.h>

#include <functional>

#include "context/MemoryStorage.h"
#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "model/Level.h"

namespace hd {
namespace {

const std::filesystem::path fixtures = HD_TEST_DIR "/sim/fixtures";

// Money at 0 is death: the greedy player's money rules, at their edges.
TEST(GreedyPolicyTest, KeepsMoneyAboveZeroAfterTheRestsItPlans) {
    FolderResourceReader reader(fixtures);
    const Level level = Level::Load(reader, "Master");
    const int32_t living = level.ResolveLiving(0, 0);
    const int32_t maxEnergy = level.MaxEnergy({});
    struct Case {
        const char* name;
        Hand hand;
        int32_t money;
        int32_t energy;
        CardType pick;
    };
    const Case cases[] = {
        // A weekend's two rests need more than twice the living cost.
        {"two rests' worth",
         {CardType::visual, CardType::work_visual},
         2 * living,
         maxEnergy,
         CardType::work_visual},
        {"more than two rests' worth",
         {CardType::visual, CardType::work_visual},
         2 * living + 1,
         maxEnergy,
         CardType::visual},
        // Tired, but a rest that takes the last money kills.
        {"tired with one living cost",
         {CardType::rest, CardType::visual},
         living,
         maxEnergy * 2 / 5,
         CardType::visual},
        {"tired with more",
         {CardType::rest, CardType::visual},
         living + 1,
         maxEnergy * 2 / 5,
         CardType::rest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStorage& memory = Store::UseMemory();
        memory.User = level.CreateUserState();
        Random rng(1);
        SingleGameState run = level.CreateSingleGameState(rng, 1, 0, 0);
        run.Board.Deck.push_back(c.hand);
        run.Player.Life.Money = c.money;
        run.Player.Life.Energy = c.energy;
        memory.Game = run;
        SingleGameContext ctx(level, rng);
        GreedyPolicy greedy;
        EXPECT_EQ(Name(c.hand[greedy.PickCard(ctx, rng)]), Name(c.pick));
    }
}

}  // namespace
}  // namespace hd
