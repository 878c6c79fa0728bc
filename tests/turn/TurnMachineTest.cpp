/*
 * Plays runs through the turn machine on scripted scenarios and compares the steps it goes
 * through, the state it leaves and the answers it refuses. ScenarioRun prepares rules, texts, a
 * saved run and a context, and opens a machine on them; Play then walks the machine from step to
 * step, handing it the scenario's answers through apply. The tests either play to the end or stop
 * at a chosen step and drive the machine by hand. The starting state has to be changed before the
 * context is opened, while a draw hook or a reload takes a further open.
 */
#include "turn/TurnMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "context/MemoryStorage.h"
#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "story/TextManager.h"
#include "support/TurnScenarios.h"

namespace hd {
namespace {

using K = TurnStepKind;

// A context whose chests hold nothing (the rules always offer one relic at least).
class NoChest : public SingleGameContext {
public:
    using SingleGameContext::SingleGameContext;
    // The base still runs, so whatever else it does to the context happens as usual; only the
    // offer comes back empty.
    std::vector<int32_t> ChestRelic() override {
        SingleGameContext::ChestRelic();
        return {};
    }
};

// A scenario's data, store and context, and the machine answering it directly.
class ScenarioRun {
public:
    // The more callback edits the run after the scenario is prepared and before it is stored and
    // opened, so the context starts from the edited state.
    explicit ScenarioRun(const scenario::Scenario& s,
                         const std::function<void(const Level&, SingleGameState&)>& more = {})
        : reader(std::filesystem::path(HD_TEST_DIR) / s.Data, s.Script),
          level(Level::Load(reader, "Master")),
          text(reader),
          memory(Store::UseMemory()),
          rng(scenario::RulesSeed) {
        // Emptied first, so that nothing an earlier run stored is found by this one.
        memory.Clear();
        UserState user;
        SingleGameState run;
        scenario::Prepare(s, level, user, run);
        if (more)
            more(level, run);
        memory.User = user;
        memory.Game = run;
        open();
    }

    // Opens a fresh context and machine on the run in the store, as a restart of the game would.
    // The old machine is dropped first, because it works on the context that the next line
    // replaces.
    void open(TurnMachine::DrawHook hook = {}, bool emptyChests = false) {
        machine.reset();
        ctx = emptyChests ? std::make_unique<NoChest>(level, rng)
                          : std::make_unique<SingleGameContext>(level, rng);
        machine.emplace(*ctx, text, std::move(hook));
    }

    // Answers with the scenario's answers where they fit, else lets the step pass; stops
    // at the end of the run or after limit steps. Returns every kind met.
    std::vector<K> Play(const std::vector<scenario::Answer>& answers, size_t limit = 200) {
        // The step the machine stands on is counted before it is answered, so the last kind
        // returned is the one it still stands on.
        std::vector<K> kinds;
        size_t next = 0;
        TurnMachine& m = *machine;
        while (kinds.size() < limit) {
            const TurnStep& s = m.Current();
            kinds.push_back(s.Kind);
            if (m.Over())
                break;
            // Leaves this step unanswered for the caller: with a limit of 4 the machine stands on
            // the fourth step. It also skips the test for unused answers, which only a finished
            // run can meet.
            if (kinds.size() >= limit)
                return kinds;
            // Answers are used strictly in order, each waiting for the next step of its kind. One
            // whose step never comes holds back those behind it, and they show up as unused at the
            // end.
            if (next < answers.size() && answers[next].At == s.Kind) {
                apply(answers[next++]);
                continue;
            }
            // These steps need a choice, and guessing one would hide a gap in the scenario, so
            // play stops with a failure.
            switch (s.Kind) {
                case K::pickCard:
                case K::candyPick:
                case K::chest:
                case K::shop:
                    ADD_FAILURE() << "no answer for " << Name(s.Kind);
                    return kinds;
                case K::check:
                    // A check refuses Continue until its last die is rolled.
                    while (!m.CheckRolled())
                        m.RollDie();
                    m.Continue();
                    break;
                default:
                    m.Continue();
            }
        }
        EXPECT_EQ(next, answers.size()) << "answers left unused";
        return kinds;
    }

    // Resigning and leaving are told by the answer itself; any other answer takes its meaning from
    // the current step. A step without a case falls to Buy, which throws unless a shop is open.
    void apply(const scenario::Answer& a) {
        TurnMachine& m = *machine;
        using Act = scenario::Answer::Act;
        if (a.What == Act::resign)
            return m.Resign();
        if (a.What == Act::leave)
            return m.Leave();
        switch (m.Current().Kind) {
            case K::pickCard:
                return m.PickCard(static_cast<int32_t>(a.Index));
            case K::candyPick:
                return m.PickCandy(a.Index);
            case K::chest:
                m.PickRelic(a.Index);
                return;
            default:
                m.Buy(a.Index);
        }
    }

    // The order of the members matters: level and text are built from the reader above them, and
    // on destruction the machine goes before its context, and the context before the rules.
    scenario::ScriptReader reader;
    Level level;
    TextManager text;
    MemoryStorage& memory;
    Random rng;
    std::unique_ptr<SingleGameContext> ctx;
    std::optional<TurnMachine> machine;
};

TEST(TurnMachineTest, Scenarios) {
    for (const auto& s : scenario::TurnScenarios()) {
        SCOPED_TRACE(s.Name);
        ScenarioRun run(s);
        EXPECT_EQ(run.Play(s.Answers), s.Kinds);
        const TurnStep& end = run.machine->Current();
        EXPECT_EQ(end.End, s.End);
        EXPECT_EQ(end.Message, s.Message);
        EXPECT_EQ(run.ctx->Board().Turn, s.Day);
        EXPECT_TRUE(run.ctx->RunOver());
        if (s.Final)
            s.Final(run.level, run.ctx->Player());
    }
}

// The list is static, so the reference stays valid after the call; a test that alters a scenario
// takes a copy. An unknown name throws rather than letting a test run on nothing.
const scenario::Scenario& named(const std::string& name) {
    static const auto all = scenario::TurnScenarios();
    for (const auto& s : all) {
        if (s.Name == name)
            return s;
    }
    throw std::invalid_argument("no scenario " + name);
}

TEST(TurnMachineTest, AShopSellsAtExactlyTheMoneyAndRefusesLess) {
    const auto& s = named("a shop sells what the money covers");
    int32_t price = 0;
    {
        // Played once only to learn the price. Every ScenarioRun starts from the same seed, so the
        // runs below meet the same offer, and the price is compared again there. The block ends
        // this run before another takes over the store.
        ScenarioRun first(s);
        first.Play({scenario::Choose(K::pickCard, 0)}, 4);
        ASSERT_EQ(first.machine->Current().Kind, K::shop);
        price = first.machine->Current().Prices.at(0);
    }
    struct Case {
        const char* name;
        int32_t money;
        bool affordable;
    };
    // If the price were 50, the run with 50 could buy and the one with 49 could not, which pins
    // the comparison to at least the price.
    for (const Case& c :
         {Case{"exactly the price", price, true}, Case{"one short", price - 1, false}}) {
        SCOPED_TRACE(c.name);
        ScenarioRun run(s,
                        [&](const Level&, SingleGameState& g) { g.Player.Life.Money = c.money; });
        run.Play({scenario::Choose(K::pickCard, 0)}, 4);
        TurnMachine& m = *run.machine;
        ASSERT_EQ(m.Current().Kind, K::shop);
        EXPECT_EQ(m.Current().Prices.at(0), price);
        EXPECT_EQ(m.Current().Affordable.at(0), c.affordable);
        const PlayerState before = run.ctx->Player();
        if (c.affordable) {
            EXPECT_TRUE(m.Buy(0));
            EXPECT_EQ(run.ctx->Player().Relic.size(), before.Relic.size() + 1);
            EXPECT_EQ(m.Current().Kind, K::runOver);
        } else {
            // Affordable is no mere hint for the screen: the machine itself refuses the sale,
            // takes no money and stays in the shop, so the player can still leave.
            EXPECT_THROW(m.Buy(0), std::logic_error);
            EXPECT_EQ(run.ctx->Player(), before);
            EXPECT_EQ(m.Current().Kind, K::shop);
            m.Leave();
            EXPECT_EQ(run.ctx->Player(), before);
        }
    }
}

TEST(TurnMachineTest, AnAnswerThatDoesNotFitThrowsAndChangesNothing) {
    ScenarioRun run(named("a check whose relics left the gauges goes on into its branch"));
    TurnMachine& m = *run.machine;
    // Tries an answer the current step must refuse. It has to throw a logic_error whose text names
    // the step, and the step, the stored run and the player must all equal the copies taken
    // before.
    auto refused = [&](const char* what, const std::function<void()>& answer) {
        const K kind = m.Current().Kind;
        const SingleGameState saved = *run.memory.Game;
        const PlayerState player = run.ctx->Player();
        try {
            answer();
            ADD_FAILURE() << what << " was taken at " << Name(kind);
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(Name(kind)), std::string::npos) << e.what();
        }
        EXPECT_EQ(m.Current().Kind, kind) << what;
        EXPECT_EQ(*run.memory.Game, saved) << what;
        EXPECT_EQ(run.ctx->Player(), player) << what;
    };
    // Continue and Resign are not among these, since they fit several kinds of step; the test
    // tries them by hand where they must fail.
    auto everyAnswerBut = [&](K fits) {
        if (fits != K::pickCard)
            refused("PickCard", [&] { m.PickCard(0); });
        if (fits != K::check)
            refused("RollDie", [&] { m.RollDie(); });
        if (fits != K::candyPick)
            refused("PickCandy", [&] { m.PickCandy(0); });
        if (fits != K::chest)
            refused("PickRelic", [&] { m.PickRelic(0); });
        if (fits != K::shop) {
            refused("Buy", [&] { m.Buy(0); });
            refused("Leave", [&] { m.Leave(); });
        }
    };
    everyAnswerBut(K::pickCard);
    refused("Continue", [&] { m.Continue(); });
    m.PickCard(0);
    everyAnswerBut(K::story);
    m.Continue();
    m.Continue();
    ASSERT_EQ(m.Current().Kind, K::check);
    everyAnswerBut(K::check);
    refused("Continue before the dice", [&] { m.Continue(); });
    // The check has two dice: Continue is refused after none and after one, and a third roll is
    // refused as well.
    m.RollDie();
    refused("Continue after one die of two", [&] { m.Continue(); });
    m.RollDie();
    refused("RollDie after the last die", [&] { m.RollDie(); });
    m.Continue();
    ASSERT_EQ(m.Current().Kind, K::chest);
    everyAnswerBut(K::chest);
    refused("Continue", [&] { m.Continue(); });
    // A run can be given up in the middle of a chest. After that no answer fits, not even a second
    // Resign.
    m.Resign();
    everyAnswerBut(K::runOver);
    refused("Continue", [&] { m.Continue(); });
    refused("Resign", [&] { m.Resign(); });
}

TEST(TurnMachineTest, EveryDrawIsAnnouncedJustBeforeTheContextDraws) {
    scenario::Scenario s = named("a check whose relics moved the gauges shows them first");
    s.Script = "meta test room silent\nday starts\ncheck visual\nsuccess\nchest\nfail\nchest\n";
    // Two days: the end of the first one steps the turn.
    ScenarioRun run(s, [](const Level&, SingleGameState& g) {
        // Put in front of the scenario's own hand, this gives the first day a visual card and
        // leaves a second day, whose card step takes the Resign.
        g.Board.Deck.insert(g.Board.Deck.begin(), Hand{CardType::visual});
    });
    // With each draw, how much the turn has recorded: the dice, then the offers.
    std::vector<TurnDraw> draws;
    std::vector<size_t> recorded;
    // The hook reads the context through run at each call, because open replaces the one the
    // constructor made.
    run.open([&](TurnDraw d) {
        const auto& rec = run.ctx->GameStateCache();
        draws.push_back(d);
        recorded.push_back(rec.DiceResult.size() + rec.CandyResult.size() + rec.RelicResult.size());
    });
    run.Play({scenario::Choose(K::pickCard, 0), scenario::Choose(K::candyPick, 0),
              scenario::Choose(K::chest, 0), scenario::Resign(K::pickCard)});
    EXPECT_EQ(draws, (std::vector<TurnDraw>{TurnDraw::pickCard, TurnDraw::rollDie,
                                            TurnDraw::rollDie, TurnDraw::candyOffer,
                                            TurnDraw::relicOffer, TurnDraw::stepTurn}));
    ASSERT_EQ(recorded.size(), 6u);
    const auto candy = static_cast<size_t>(run.level.MasterDefault.PickableCandyNum);
    // Each count is taken before its draw is recorded. The card and the first die see 0, the
    // second die 1, the candy offer both dice, and the relic offer the candies on top. A hook
    // called after the draw would see 1 at the first die.
    EXPECT_EQ(std::vector<size_t>(recorded.begin(), recorded.begin() + 5),
              (std::vector<size_t>{0, 0, 1, 2, 2 + candy}));
    // Only growth is asked for, so the number of relics in an offer may change without breaking
    // the test.
    EXPECT_GT(recorded[5], recorded[4]);
}

TEST(TurnMachineTest, AnEmptyChestIsPassedOver) {
    scenario::Scenario s = named("curtains");
    s.Script = "meta test room silent\nday starts\nchest\nmusic off\ngoal fin\n";
    s.Card = CardType::chest;
    ScenarioRun run(s);
    std::vector<TurnDraw> draws;
    run.open([&](TurnDraw d) { draws.push_back(d); }, true);
    // No chest step comes up, yet the relic offer is still announced below: the machine learns
    // that the chest is empty only by asking for its relics.
    EXPECT_EQ(run.Play(s.Answers),
              (std::vector<K>{K::pickCard, K::story, K::text, K::music, K::runOver}));
    EXPECT_EQ(draws, (std::vector<TurnDraw>{TurnDraw::pickCard, TurnDraw::relicOffer}));
}

TEST(TurnMachineTest, AMachineOnAReloadedContextReplaysTheCheckSoFar) {
    const auto& s = named("a check whose relics left the gauges goes on into its branch");
    // Two entries in the weapon make a check of two dice, so the run can be closed between the
    // first and the second.
    auto twoDice = [](const Level&, SingleGameState& g) { g.Player.Weapon.Visual = {0, 0}; };
    ScenarioRun run(s, twoDice);
    run.Play({scenario::Choose(K::pickCard, 0)}, 4);
    ASSERT_EQ(run.machine->Current().Kind, K::check);
    const int32_t first = run.machine->RollDie().Roll;

    // The game closed here; opened again with another random source.
    run.rng = Random(99);
    run.open();
    TurnMachine& m = *run.machine;
    // The card already picked is kept, so the reopened machine starts at the story instead of
    // asking for a card.
    ASSERT_EQ(m.Current().Kind, K::story);
    m.Continue();
    m.Continue();
    ASSERT_EQ(m.Current().Kind, K::check);
    // The first roll is replayed from the record and the second is drawn new. The record ends with
    // two dice and not three, so a replayed die is not written again.
    EXPECT_EQ(m.RollDie().Roll, first);
    m.RollDie();
    EXPECT_EQ(m.Current().Rolls.size(), 2u);
    EXPECT_EQ(m.Current().Rolls[0], first);
    EXPECT_EQ(run.ctx->GameStateCache().DiceResult.size(), 2u);
}

}  // namespace
}  // namespace hd
