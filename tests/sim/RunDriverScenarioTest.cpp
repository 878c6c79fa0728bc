/*
 * Plays the shared turn scenarios through RunDriver and compares the steps met, the ending, the
 * message and the day with what each scenario expects. The policy replays the scenario's answers
 * strictly in order, while a watcher records the kind of each step. User and run are prepared in
 * the memory store before the context is built, because the context receives only the level and
 * the random source.
 */
#include <gtest/gtest.h>

#include "context/MemoryStorage.h"
#include "context/Store.h"
#include "sim/RunDriver.h"
#include "story/TextManager.h"
#include "support/TurnScenarios.h"

namespace hd {
namespace {

// Answers the driver's questions from a scenario's answers, each for the kind it names.
class ScenarioPolicy : public SimPolicy {
public:
    explicit ScenarioPolicy(const std::vector<scenario::Answer>& answers) : answers(answers) {}

    size_t PickCard(const GameContext&, Random&) override { return take(TurnStepKind::pickCard); }
    size_t PickCandy(const GameContext&, SpecType, const std::vector<int32_t>&, Random&) override {
        return take(TurnStepKind::candyPick);
    }
    size_t PickRelic(const GameContext&, const std::vector<int32_t>&, Random&) override {
        return take(TurnStepKind::chest);
    }
    std::optional<size_t> BuyRelic(const GameContext&, const std::vector<int32_t>&,
                                   const std::vector<int32_t>&, Random&) override {
        // Leaving has no offer index, so it is consumed here and becomes nullopt; any other answer
        // must pass the kind check in take.
        if (next < answers.size() && answers[next].What == scenario::Answer::Act::leave) {
            ++next;
            return std::nullopt;
        }
        return take(TurnStepKind::shop);
    }
    bool AllTaken() const { return next == answers.size(); }

private:
    size_t take(TurnStepKind kind) {
        // On a mismatch the failure is recorded but the run goes on with offer 0. The answer is
        // not consumed, so AllTaken fails later too.
        if (next >= answers.size() || answers[next].At != kind) {
            ADD_FAILURE() << "no answer for " << Name(kind);
            return 0;
        }
        return answers[next++].Index;
    }
    // Held by reference: the scenario must outlive the policy.
    const std::vector<scenario::Answer>& answers;
    size_t next = 0;
};

// The driver meets the same steps as the turn machine answered directly, and ends the
// same; it cannot resign, so those scenarios are the machine's alone.
TEST(RunDriverScenarioTest, Scenarios) {
    for (const auto& s : scenario::TurnScenarios()) {
        bool resigns = false;
        for (const auto& a : s.Answers)
            resigns |= a.What == scenario::Answer::Act::resign;
        if (resigns)
            continue;
        SCOPED_TRACE(s.Name);
        scenario::ScriptReader reader(std::filesystem::path(HD_TEST_DIR) / s.Data, s.Script);
        const Level level = Level::Load(reader, "Master");
        TextManager text(reader);
        MemoryStorage& memory = Store::UseMemory();
        memory.Clear();
        UserState user;
        SingleGameState run;
        scenario::Prepare(s, level, user, run);
        memory.User = user;
        memory.Game = run;
        Random rng(scenario::RulesSeed);
        // The policy's source is separate from the rules' source, so the two never share draws.
        Random choice(scenario::PolicySeed);
        SingleGameContext ctx(level, rng);
        ScenarioPolicy policy(s.Answers);
        RunDriver driver(policy, text);
        std::vector<TurnStepKind> kinds;
        driver.Watch([&](const TurnStep& step) { kinds.push_back(step.Kind); });
        const RunOutcome out = driver.PlayUnseeded(ctx, choice);
        EXPECT_EQ(kinds, s.Kinds);
        // Catches a run that ended early with answers left over, which take alone cannot notice.
        EXPECT_TRUE(policy.AllTaken());
        EXPECT_EQ(out.End, s.End);
        EXPECT_EQ(out.Message, s.Message);
        EXPECT_EQ(out.Day, s.Day);
        if (s.Final)
            s.Final(level, ctx.Player());
    }
}

}  // namespace
}  // namespace hd
