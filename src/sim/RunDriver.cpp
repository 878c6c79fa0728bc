/*
 * Plays one run to its end by asking the turn machine for its current step, answering it and
 * asking again. Steps with a choice go to the policy, the others are simply continued, and each
 * may leave a line in the trace and a count in the report. In a seeded run the generators are laid
 * afresh from run seed, day and event number before each draw, so the results do not hang on how
 * much was drawn earlier. The loop ends at the machine's runOver step, past the calendar, or when
 * one day takes too many steps.
 */
#include "sim/RunDriver.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <sstream>

#include "model/Level.h"
#include "sim/SimReport.h"
#include "sim/SimSeeds.h"
#include "story/Story.h"
#include "story/TextManager.h"
#include "turn/TurnMachine.h"

namespace hd {
namespace {

// Writes values as [a b c] and an empty list as []. Enum values appear by name.
template <typename List>
std::string listOf(const List& list) {
    std::ostringstream s;
    s << '[';
    bool first = true;
    for (const auto& v : list) {
        if (!first)
            s << ' ';
        first = false;
        // v is a const reference, so the type must be decayed or the enum test would be false for
        // every list. The branch not taken is not compiled, so plain numbers need no Name
        // overload.
        if constexpr (std::is_enum_v<std::decay_t<decltype(v)>>) {
            s << Name(v);
        } else {
            s << v;
        }
    }
    s << ']';
    return s.str();
}

std::string lifeText(const Life& l) {
    return "heart " + std::to_string(l.Heart) + " energy " + std::to_string(l.Energy) + " money " +
           std::to_string(l.Money);
}

std::string specText(const Spec& s) {
    return "visual " + std::to_string(s.Visual) + " body " + std::to_string(s.Body) + " intel " +
           std::to_string(s.Intel) + " luck " + std::to_string(s.Luck);
}

}  // namespace

// One run on the turn machine: the policy's answers, the trace and, when seeded, the
// per-day seeds laid before every draw.
class RunDriver::Run {
public:
    // Without a policy stream from the caller the policy draws from the member choice. The day is
    // taken from the board at once, because a run continued in mid-turn draws before it meets a
    // pickCard step.
    Run(RunDriver& d, SingleGameContext& ctx, Random* rng, uint64_t runSeed, Random* policyRng)
        : d(d),
          ctx(ctx),
          rng(rng),
          runSeed(runSeed),
          policyRng(policyRng ? policyRng : &choice),
          day(ctx.Board().Turn) {}

    RunOutcome Play() {
        // A run lasts at most its calendar; the bound only guards against broken data.
        int32_t days = 0;
        // Floors of 5 and 7 turns give 12 days; day 13 is still let through and day 14 ends the
        // run as calendar.
        for (int32_t f : ctx.Level.Deck.FloorTurn)
            days += f;
        TurnMachine m(
            ctx,
            [this](GameContext& c) {
                return d.stories.Get(c, d.text, ctx.GameStateCache().CheckOrderResult);
            },
            [this](TurnDraw what) { beforeDraw(what); });
        if (m.Current().Kind == TurnStepKind::story && d.trace) {
            *d.trace << "day " << day << " continued: card " << Name(ctx.CurrentCard())
                     << " (recorded outcomes replay)\n";
        }
        int32_t steps = 0;
        while (true) {
            const TurnStep& s = m.Current();
            // The watcher sees the step before it is answered, with the state still untouched by
            // the answer.
            if (d.watch)
                d.watch(s);
            // The flag was set by a relic draw during the previous answer. If neither a chest nor
            // a shop follows, that draw had nothing to show.
            if (offerDrawn && s.Kind != TurnStepKind::chest && s.Kind != TurnStepKind::shop &&
                d.trace) {
                *d.trace << "  chest: nothing offered\n";
            }
            offerDrawn = false;
            // A new day starts here: event numbers begin again and the step bound counts from
            // zero, so the bound limits one day and not the whole run.
            if (s.Kind == TurnStepKind::pickCard) {
                day = ctx.Board().Turn;
                event = 0;
                steps = 0;
                if (day > days + 1)
                    return end(RunEnd::calendar, "");
            } else if (++steps > d.limits.StepsPerTurn) {
                if (d.trace)
                    *d.trace << "  stuck: the story did not end\n";
                ctx.EndRun();
                return end(RunEnd::stuck, "");
            }
            if (s.Kind == TurnStepKind::runOver)
                return over(s);
            answer(m, s);
        }
    }

private:
    // Seeds the context's Random for its next draw. The pick is event 0 of the day, so a
    // day continued after its pick draws the same later events as one played through.
    void beforeDraw(TurnDraw what) {
        if (what == TurnDraw::relicOffer)
            offerDrawn = true;
        // An unseeded run leaves the context's Random as it stands.
        if (!rng)
            return;
        *rng = what == TurnDraw::pickCard ? EventRandom(runSeed, day, 0, SeedUse::rules)
                                          : EventRandom(runSeed, day, ++event, SeedUse::rules);
    }
    // The policy's own stream for its next choice.
    Random& policyRandom() {
        // Policy choices and rule draws share one counter. If a relic offer was drawn as event 1,
        // the policy's choice from it is event 2.
        if (rng)
            choice = EventRandom(runSeed, day, ++event, SeedUse::policy);
        return *policyRng;
    }

    void answer(TurnMachine& m, const TurnStep& s) {
        switch (s.Kind) {
            case TurnStepKind::pickCard:
                return pick(m);
            case TurnStepKind::story:
                if (d.trace)
                    *d.trace << "  story " << ctx.CurrentStoryID() << '\n';
                return m.Continue();
            case TurnStepKind::gauge:
                if (s.Gauge && d.trace) {
                    const auto& g = *s.Gauge;
                    *d.trace << "  gauge " << listOf(g.Lifes()) << ' ' << listOf(g.Specs()) << ": "
                             << lifeText(s.LifeBefore) << " -> " << lifeText(ctx.Player().Life);
                    if (!(s.SpecBefore == ctx.Player().Spec))
                        *d.trace << "; " << specText(ctx.Player().Spec);
                    *d.trace << '\n';
                }
                return m.Continue();
            case TurnStepKind::check:
                return check(m, s);
            case TurnStepKind::death:
            case TurnStepKind::revival:
                if (d.trace) {
                    *d.trace << "  " << Name(s.Kind) << ": " << Name(s.Cause) << '\n';
                }
                return m.Continue();
            case TurnStepKind::rankUp: {
                // Copied first, because s refers to the machine's current step and Continue moves
                // on to another.
                const SpecType spec = s.Spec;
                m.Continue();
                if (m.Current().Kind != TurnStepKind::candyPick && d.trace)
                    *d.trace << "  candy pick " << Name(spec) << ": nothing offered\n";
                return;
            }
            case TurnStepKind::candyPick: {
                // The index is used unchecked below, so the policy must answer within the offers.
                // The trace is written before PickCandy, while s still shows this pick.
                const size_t i = d.policy.PickCandy(ctx, s.Spec, s.Offers, policyRandom());
                if (d.trace) {
                    *d.trace << "  candy pick " << Name(s.Spec) << " offers " << listOf(s.Offers)
                             << " -> " << s.Offers[i] << '\n';
                }
                return m.PickCandy(i);
            }
            case TurnStepKind::chest: {
                const size_t i = d.policy.PickRelic(ctx, s.Offers, policyRandom());
                if (d.trace)
                    *d.trace << "  chest offers " << listOf(s.Offers) << " -> " << s.Offers[i]
                             << '\n';
                m.PickRelic(i);
                if (d.report)
                    d.report->Chest(day);
                return;
            }
            case TurnStepKind::shop:
                return shop(m, s);
            case TurnStepKind::living:
                if (d.trace) {
                    *d.trace << "  living " << s.Cost << ": money " << ctx.Player().Life.Money
                             << '\n';
                }
                return m.Continue();
            default:
                return m.Continue();  // text, music, curtains and messages take only time
        }
    }

    void pick(TurnMachine& m) {
        // The policy's card choice is event 0, like the rules' pick, and is told apart by its
        // SeedUse. The counter is not advanced, so later events of the day start at 1.
        if (rng)
            choice = EventRandom(runSeed, day, 0, SeedUse::policy);
        const size_t idx = d.policy.PickCard(ctx, *policyRng);
        // A copy, since the trace names the picked card after PickCard has changed the turn.
        const Hand hand = ctx.Board().Deck.back();
        m.PickCard(static_cast<int32_t>(idx));
        if (d.trace) {
            *d.trace << "day " << day << " hand " << listOf(hand) << " pick " << Name(hand[idx]);
            const auto& order = ctx.GameStateCache().CheckOrderResult;
            if (!order.empty())
                *d.trace << " check order " << listOf(order);
            *d.trace << '\n';
        }
    }

    void check(TurnMachine& m, const TurnStep& s) {
        // Rolls one die at a time, so that each can be marked as new or replayed. s follows the
        // machine's step, and its rolls, effects and success are read only once all dice are down.
        while (!m.CheckRolled()) {
            const size_t before = ctx.GameStateCache().DiceResult.size();
            m.RollDie();
            // A die that did not grow the record was replayed from it.
            rolledFresh.push_back(ctx.GameStateCache().DiceResult.size() > before);
        }
        // Rolls of 4 and 2 with the first one replayed read "rolls [4* 2]" and "sum 6". The sum
        // covers the dice alone; relic effects are listed beside it.
        if (d.trace) {
            *d.trace << "  check " << Name(s.Spec) << " goal " << s.Goal << " dice "
                     << listOf(s.Dice) << " rolls [";
            for (size_t i = 0; i < s.Rolls.size(); ++i) {
                *d.trace << (i ? " " : "") << s.Rolls[i] << (rolledFresh[i] ? "" : "*");
            }
            *d.trace << "]";
            for (const auto& e : s.Effects)
                *d.trace << " relic " << e.Relic << " +" << e.Effect;
            *d.trace << " sum " << std::accumulate(s.Rolls.begin(), s.Rolls.end(), 0) << " -> "
                     << (s.Success ? "success" : "fail") << '\n';
        }
        // The flags are matched to the rolls by index, so the next check must start with none.
        rolledFresh.clear();
        if (d.report)
            d.report->Check(day, s.Success);
        m.Continue();
    }

    void shop(TurnMachine& m, const TurnStep& s) {
        const auto i = d.policy.BuyRelic(ctx, s.Offers, s.Prices, policyRandom());
        // The policy's answer counts only if it names an existing offer that the machine marks as
        // affordable; anything else becomes leaving. The range test must come before the lookup in
        // Affordable.
        const bool buys = i && *i < s.Offers.size() && s.Affordable[*i];
        if (d.trace) {
            *d.trace << "  shop offers " << listOf(s.Offers) << " prices " << listOf(s.Prices)
                     << " money " << ctx.Player().Life.Money << " -> ";
            if (buys) {
                *d.trace << "buy " << s.Offers[*i] << '\n';
            } else {
                *d.trace << "leave\n";
            }
        }
        if (d.report) {
            // Lets the report tell a shop where nothing could be bought from one where the player
            // declined. It is counted before Buy or Leave, which move the machine past this step.
            const bool any =
                std::find(s.Affordable.begin(), s.Affordable.end(), true) != s.Affordable.end();
            d.report->Shop(day, any, buys);
        }
        if (buys) {
            m.Buy(*i);
        } else {
            m.Leave();
        }
    }

    RunOutcome over(const TurnStep& s) {
        if (d.trace) {
            if (s.End == RunEnd::goal)
                *d.trace << "  goal: " << s.Message << '\n';
            if (s.End == RunEnd::calendar)
                *d.trace << "  the calendar is over without a goal\n";
        }
        return end(s.End, s.Message);
    }

    // Score and mission counts stay 0 here; the caller fills them in after settling. The day is
    // read from the board, not from the member day.
    RunOutcome end(RunEnd e, std::string message) {
        RunOutcome out;
        out.End = e;
        out.Day = ctx.Board().Turn;
        out.Message = std::move(message);
        return out;
    }

    RunDriver& d;
    SingleGameContext& ctx;
    Random* rng;  // null: nothing is seeded
    uint64_t runSeed;
    // The policy's stream when the caller gave none, reseeded before each choice.
    Random choice{0};
    Random* policyRng;
    int32_t day;
    // The number of the day's last seeded event; 0 belongs to the pick.
    int32_t event = 0;
    bool offerDrawn = false;
    std::vector<bool> rolledFresh;
};

RunDriver::RunDriver(SimPolicy& policy, const TextManager& text, std::ostream* trace, Limits limits)
    : policy(policy), text(text), trace(trace), limits(limits) {}

// The Run object lasts for this call only, while parsed stories stay in the driver for the next
// run. rng must be the very object ctx draws from, or seeding it would have no effect on the
// rules.
RunOutcome RunDriver::Play(SingleGameContext& ctx, Random& rng, uint64_t runSeed) {
    return Run(*this, ctx, &rng, runSeed, nullptr).Play();
}

RunOutcome RunDriver::PlayUnseeded(SingleGameContext& ctx, Random& policyRng) {
    return Run(*this, ctx, nullptr, 0, &policyRng).Play();
}

}  // namespace hd
