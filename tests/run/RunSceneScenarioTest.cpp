#include <gtest/gtest.h>

#include <algorithm>

#include "RunSceneFixture.h"

namespace hd::test {
namespace {

using K = TurnStepKind;

// What tells one step from the next when the machine is looked at between frames.
struct Seen {
    K Kind;
    const void* Line;
    bool FadeIn;
    std::vector<int32_t> Offers;
    SpecType Spec;
    bool operator==(const Seen&) const = default;
};

Seen seen(const TurnStep& s) {
    return {s.Kind, s.Line, s.FadeIn, s.Offers, s.Spec};
}

// Plays a scenario as a player would: a card tap, taps on the background through texts,
// taps on the dice check until it closes, taps on offers or the shop's leave, and frames
// in between for the walk, the fades and the animations.
class ScenarioPlayer {
public:
    ScenarioPlayer(RunSceneTest& t, const scenario::Scenario& s,
                   std::function<bool(const std::string&)> tap)
        : t(t), s(s), tap(std::move(tap)) {}

    std::vector<K> Play(TurnMachine& machine) {
        std::optional<Seen> last;
        for (double time = 0; time < 120; time += Headless::Step) {
            const TurnStep& step = machine.Current();
            if (!last || !(seen(step) == *last)) {
                last = seen(step);
                kinds.push_back(step.Kind);
            }
            if (machine.Over())
                break;
            answer(step);
            t.driver.Frame();
        }
        return kinds;
    }
    bool AllTaken() const { return next == s.Answers.size(); }

private:
    void answer(const TurnStep& step) {
        const scenario::Answer* a =
            next < s.Answers.size() && s.Answers[next].At == step.Kind ? &s.Answers[next] : nullptr;
        switch (step.Kind) {
            case K::pickCard:
                if (a && tap(RunSceneTest::card(a->Index)))
                    ++next;
                return;
            case K::text:
            case K::relicMessage:
            case K::death:
            case K::revival:
            case K::rankUp:
            case K::living:
                tap(RunSceneTest::story);
                return;
            case K::check:
                tap(RunSceneTest::diceCheck);
                return;
            case K::candyPick:
            case K::chest:
            case K::shop: {
                const char* screen = step.Kind == K::candyPick ? "CandyPick"
                                     : step.Kind == K::chest   ? "RelicPick"
                                                               : "Shop";
                // A scenario without an answer here takes the first offer.
                const bool leave = a && a->What == scenario::Answer::Act::leave;
                const std::string path =
                    leave ? RunSceneTest::shopLeave : RunSceneTest::offer(screen, a ? a->Index : 0);
                if (tap(path) && a)
                    ++next;
                return;
            }
            default:
                return;  // the walk, a fade, an animation: time passes
        }
    }

    RunSceneTest& t;
    const scenario::Scenario& s;
    std::function<bool(const std::string&)> tap;
    std::vector<K> kinds;
    size_t next = 0;
};

}  // namespace
}  // namespace hd::test

namespace hd::scenario {
void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.Name;
}
}  // namespace hd::scenario

namespace hd::test {
namespace {

class RunSceneScenarioTest : public RunSceneTest,
                             public ::testing::WithParamInterface<scenario::Scenario> {};

// The screens meet the steps the machine and the simulator meet, end the same and leave
// the same run behind. A music change, and a background changed behind the curtain, pass
// in the frame of the line before them, so they are never seen between frames; their
// effects are checked apart.
TEST_P(RunSceneScenarioTest, PlaysThroughTheScreens) {
    const scenario::Scenario& s = GetParam();
    open(s);
    ScenarioPlayer player(*this, s, [this](const std::string& path) { return tap(path); });
    const std::vector<K> kinds = player.Play(machine());
    std::vector<K> expected = s.Kinds;
    std::erase(expected, K::music);
    std::erase(expected, K::background);
    EXPECT_EQ(kinds, expected);
    EXPECT_TRUE(player.AllTaken());
    ASSERT_TRUE(machine().Over());
    EXPECT_EQ(machine().Current().End, s.End);
    EXPECT_EQ(machine().Current().Message, s.Message);
    EXPECT_EQ(ctx().Board().Turn, s.Day);
    if (s.Final)
        s.Final(*rules, ctx().Player());
    // The results follow the last step.
    advance(ResultPresenter::RevealSeconds + 0.1);
    EXPECT_TRUE(resultShown());
}

std::vector<scenario::Scenario> playable() {
    std::vector<scenario::Scenario> out;
    for (auto& s : scenario::TurnScenarios()) {
        // Resigning has no button on the run's screens yet.
        const bool resigns = std::any_of(s.Answers.begin(), s.Answers.end(), [](const auto& a) {
            return a.What == scenario::Answer::Act::resign;
        });
        if (!resigns)
            out.push_back(std::move(s));
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Turn, RunSceneScenarioTest, ::testing::ValuesIn(playable()),
                         [](const auto& info) {
                             std::string name;
                             for (char c : std::string(info.param.Name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace hd::test
