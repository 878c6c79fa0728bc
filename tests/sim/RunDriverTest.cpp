#include "sim/RunDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "context/MemoryStorage.h"
#include "context/Store.h"
#include "model/Level.h"
#include "story/TextManager.h"

namespace hd {
namespace {

const std::filesystem::path fixtures = HD_TEST_DIR "/sim/fixtures";

// The small data set, with every story replaced by one script of the test's own.
class OneScript : public ResourceReader {
public:
    std::string Script;
    std::string Read(const std::string& path, const std::string& ext) const override {
        if (path.rfind("Story/", 0) == 0 && ext == ".txt")
            return Script;
        return inner.Read(path, ext);
    }
    bool Exists(const std::string& path, const std::string& ext) const override {
        return (path.rfind("Story/", 0) == 0 && ext == ".txt") || inner.Exists(path, ext);
    }

private:
    FolderResourceReader inner{fixtures};
};

// Writes down where the driver asked for a choice; chooses the first offer, and in a
// shop what Buy says.
class Recorder : public SimPolicy {
public:
    std::vector<std::string> Asked;
    std::function<std::optional<size_t>(const std::vector<int32_t>& prices)> Buy = [](const auto&) {
        return std::nullopt;
    };

    size_t PickCard(const GameContext&, Random&) override { return 0; }
    size_t PickCandy(const GameContext&, SpecType spec, const std::vector<int32_t>&,
                     Random&) override {
        Asked.push_back("candy " + std::string(Name(spec)));
        return 0;
    }
    size_t PickRelic(const GameContext&, const std::vector<int32_t>&, Random&) override {
        Asked.push_back("chest");
        return 0;
    }
    std::optional<size_t> BuyRelic(const GameContext&, const std::vector<int32_t>&,
                                   const std::vector<int32_t>& prices, Random&) override {
        Asked.push_back("shop");
        return Buy(prices);
    }
};

class RunDriverTest : public ::testing::Test {
protected:
    RunDriverTest() : level(Level::Load(reader, "Master")), text(reader) {}

    // Plays a run whose first day is card with the script, the player changed by tweak.
    RunOutcome play(const std::string& script, CardType card,
                    const std::function<void(PlayerState&)>& tweak) {
        reader.Script = "meta test room silent\nday starts\n" + script;
        MemoryStorage& memory = Store::UseMemory();
        memory.User = level.CreateUserState();
        Random create(5);
        SingleGameState run = level.CreateSingleGameState(create, 1, 0, 0);
        run.Board.Deck.push_back(Hand{card});
        tweak(run.Player);
        memory.Game = run;
        Random rng(7);
        ctx.emplace(level, rng);
        RunDriver driver(policy, text, &trace);
        return driver.Play(*ctx, rng, 3);
    }

    OneScript reader;
    Level level;
    TextManager text;
    Recorder policy;
    std::ostringstream trace;
    std::optional<SingleGameContext> ctx;
};

using Asked = std::vector<std::string>;

TEST_F(RunDriverTest, ADeathEndsTheStoryWhereItHappens) {
    const std::string afterDeath = "chest\ngoal fin\n";
    struct Case {
        const char* name;
        std::string script;
        CardType card;
        std::function<void(PlayerState&)> tweak;
        RunEnd end;
        std::string message;
    };
    const Case cases[] = {
        // The story's death message is for deaths by its gauges, not by the living cost.
        {"gauge", "ifDead trap\ngauge energy\n" + afterDeath, CardType::work_visual,
         [](PlayerState& p) { p.Life.Energy = 1; }, RunEnd::energy, "trap"},
        {"living", "ifDead trap\nliving\n" + afterDeath, CardType::rest,
         [](PlayerState& p) { p.Life.Money = 0; }, RunEnd::money, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        policy.Asked.clear();
        const RunOutcome out = play(c.script, c.card, c.tweak);
        EXPECT_EQ(out.End, c.end);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.Day, 1);
        EXPECT_EQ(policy.Asked, Asked{}) << "a line after the death was played";
    }
}

TEST_F(RunDriverTest, ARevivalPlaysOnAndOnlyGaugesPayOutOwedDice) {
    // Visual is two levels up on one die, luck one: three picks are owed, visual first.
    auto owed = [](PlayerState& p) {
        p.Spec.Visual = 20;
        p.Spec.Luck = 8;
    };
    const RunOutcome gauge =
        play("gauge energy\nchest\ngoal fin\n", CardType::work_visual, [&](PlayerState& p) {
            owed(p);
            p.Life.Energy = 1;
            p.Revival = {LifeType::energy};
        });
    EXPECT_EQ(gauge.End, RunEnd::goal);
    EXPECT_EQ(gauge.Message, "fin");
    EXPECT_EQ(policy.Asked, (Asked{"candy visual", "candy visual", "candy luck", "chest"}));
    EXPECT_TRUE(ctx->Player().Revival.empty());
    EXPECT_EQ(ctx->Player().Life.Energy, 1);
    EXPECT_EQ(ctx->Player().Weapon.Visual.size(), 3u);

    // The living cost checks survival but pays out no dice; the next gauge line does.
    policy.Asked.clear();
    const RunOutcome living =
        play("living\nchest\ngauge energy\ngoal fin\n", CardType::rest, [&](PlayerState& p) {
            owed(p);
            p.Life.Money = 0;
            p.Revival = {LifeType::money};
        });
    EXPECT_EQ(living.End, RunEnd::goal);
    EXPECT_EQ(policy.Asked, (Asked{"chest", "candy visual", "candy visual", "candy luck"}));
    EXPECT_EQ(ctx->Player().Life.Money, 1);
}

TEST_F(RunDriverTest, RelicsThatMoveTheGaugesPayOutDiceBeforeTheBranch) {
    // Two dice that always show 3: the repdigit relic lifts visual a level during the check,
    // and its stats animation owes a die before the branch plays; without it nothing is owed.
    const std::string script = "check visual\nsuccess\nchest\ngoal fin\nfail\nchest\ngoal fin\n";
    for (bool relic : {true, false}) {
        SCOPED_TRACE(relic ? "with the relic" : "without");
        policy.Asked.clear();
        const RunOutcome out = play(script, CardType::visual, [&](PlayerState& p) {
            p.Weapon.Visual = {5, 5};
            p.Spec.Visual = 19;
            p.Relic.clear();
            if (relic)
                p.Relic = {4};
        });
        EXPECT_EQ(out.End, RunEnd::goal);
        EXPECT_EQ(policy.Asked, (relic ? Asked{"candy visual", "chest"} : Asked{"chest"}))
            << trace.str();
        trace.str("");
    }
}

TEST_F(RunDriverTest, TheShopSellsOnlyWhatTheMoneyCovers) {
    struct Case {
        const char* name;
        int32_t moneyOverPrice;
        bool bought;
    };
    const Case cases[] = {{"exactly the price", 0, true}, {"one short", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The price is only known from the offers: a first visit tells it.
        policy.Buy = [](const auto&) { return std::nullopt; };
        play("shop\ngoal fin\n", CardType::shop, [](PlayerState&) {});
        const std::string t = trace.str();
        const auto at = t.find("prices [");
        ASSERT_NE(at, std::string::npos) << t;
        const int32_t price = std::stoi(t.substr(at + 8));
        trace.str("");

        policy.Buy = [](const auto&) { return size_t{0}; };
        size_t held = 0;
        play("shop\ngoal fin\n", CardType::shop, [&](PlayerState& p) {
            p.Life.Money = price + c.moneyOverPrice;
            held = p.Relic.size();
        });
        EXPECT_EQ(ctx->Player().Relic.size(), held + (c.bought ? 1 : 0));
        EXPECT_EQ(ctx->Player().Life.Money, c.bought ? 0 : price - 1);
        trace.str("");
    }
}

}  // namespace
}  // namespace hd
