#include "sim/RunDriver.h"

#include <numeric>
#include <sstream>

#include "model/Level.h"
#include "sim/SimSeeds.h"
#include "story/Story.h"
#include "story/TextManager.h"

namespace hd {
namespace {

template <typename List>
std::string listOf(const List& list) {
    std::ostringstream s;
    s << '[';
    bool first = true;
    for (const auto& v : list) {
        if (!first)
            s << ' ';
        first = false;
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

RunEnd deathOf(LifeType cause) {
    switch (cause) {
        case LifeType::energy:
            return RunEnd::energy;
        case LifeType::money:
            return RunEnd::money;
        default:
            return RunEnd::heart;
    }
}

}  // namespace

// One day: the pick, the story and the end of the turn, with the per-day seeds.
class RunDriver::Turn {
public:
    Turn(RunDriver& d, SingleGameContext& ctx, Random& rng, uint64_t runSeed)
        : d(d), ctx(ctx), rng(rng), runSeed(runSeed), day(ctx.Board().Turn) {}

    // Plays the day; an outcome when the run ended on it.
    std::optional<RunOutcome> Play() {
        if (ctx.CurrentHandIdx() < 0) {
            pick();
        } else if (d.trace) {
            *d.trace << "day " << day << " continued: card " << Name(ctx.CurrentCard())
                     << " (recorded outcomes replay)\n";
        }
        Story story = d.stories.Get(ctx, d.text, ctx.GameStateCache().CheckOrderResult);
        if (d.trace)
            *d.trace << "  story " << ctx.CurrentStoryID() << '\n';
        for (int32_t steps = 0; steps < d.limits.StepsPerTurn; ++steps) {
            const Story::Line* line = story.Step();
            if (line == nullptr)
                return finish();
            if (auto end = act(story, *line))
                return end;
        }
        if (d.trace)
            *d.trace << "  stuck: the story did not end\n";
        return end(RunEnd::stuck, "");
    }

private:
    // Seeds the context's Random for its next draw; the policy gets its own stream.
    void reseed() { rng = EventRandom(runSeed, day, ++event, SeedUse::rules); }
    Random policyRandom() { return EventRandom(runSeed, day, ++event, SeedUse::policy); }

    void pick() {
        // The pick is event 0 of the day, so a day continued after its pick draws the
        // same later events as one played through.
        Random choice = EventRandom(runSeed, day, 0, SeedUse::policy);
        const size_t idx = d.policy.PickCard(ctx, choice);
        rng = EventRandom(runSeed, day, 0, SeedUse::rules);
        const auto hand = ctx.Board().Deck.back();
        ctx.PickCard(static_cast<int32_t>(idx));
        if (d.trace) {
            *d.trace << "day " << day << " hand " << listOf(hand) << " pick " << Name(hand[idx]);
            const auto& order = ctx.GameStateCache().CheckOrderResult;
            if (!order.empty())
                *d.trace << " check order " << listOf(order);
            *d.trace << '\n';
        }
    }

    std::optional<RunOutcome> act(Story& story, const Story::Line& line) {
        switch (line.Type()) {
            case Story::LineType::gauge: {
                const auto& g = *line.As<Story::GaugeLine>();
                const Life before = ctx.Player().Life;
                const Spec specBefore = ctx.Player().Spec;
                ctx.ResolveGauge(g.Lifes(), g.Specs());
                if (d.trace) {
                    *d.trace << "  gauge " << listOf(g.Lifes()) << ' ' << listOf(g.Specs()) << ": "
                             << lifeText(before) << " -> " << lifeText(ctx.Player().Life);
                    if (!(specBefore == ctx.Player().Spec)) {
                        *d.trace << "; " << specText(ctx.Player().Spec);
                    }
                    *d.trace << '\n';
                }
                return afterGauges(story);
            }
            case Story::LineType::check:
                return check(story, line.As<Story::CheckLine>()->Spec);
            case Story::LineType::goal: {
                const auto& msg = line.As<Story::GoalLine>()->Message();
                if (d.trace)
                    *d.trace << "  goal: " << msg << '\n';
                return end(RunEnd::goal, msg);
            }
            case Story::LineType::living:
                return living();
            case Story::LineType::chest:
                chest();
                return std::nullopt;
            case Story::LineType::shop:
                shop();
                return std::nullopt;
            default:
                return std::nullopt;  // text, music and curtains take only time
        }
    }

    // After the stats panel has shown a gauge change: survival, then the candy picks.
    std::optional<RunOutcome> afterGauges(const Story& story) {
        const auto r = ctx.CheckAlive();
        if (!r.Alive) {
            if (d.trace)
                *d.trace << "  death: " << Name(r.Cause) << '\n';
            return end(deathOf(r.Cause), story.DeadMessage());
        }
        if (r.Revival && d.trace)
            *d.trace << "  revival: " << Name(r.Cause) << '\n';
        candyPicks();
        return std::nullopt;
    }

    // One pick per die a spec level is owed, visual first.
    void candyPicks() {
        for (int32_t picks = 0; picks < d.limits.PicksPerGauge; ++picks) {
            std::optional<SpecType> owed;
            for (SpecType spec : AllSpecs) {
                const auto count = static_cast<int32_t>(ctx.Player().Weapon[spec]->size());
                if (count < ctx.Level.SpecRank(ctx.Player().Spec[spec]).Rank()) {
                    owed = spec;
                    break;
                }
            }
            if (!owed)
                return;
            reseed();
            const auto offers = ctx.PickableCandy(*owed);
            if (offers.empty()) {
                if (d.trace)
                    *d.trace << "  candy pick " << Name(*owed) << ": nothing offered\n";
                return;
            }
            Random choice = policyRandom();
            const size_t i = d.policy.PickCandy(ctx, *owed, offers, choice);
            ctx.PickCandy(*owed, offers[i]);
            if (d.trace) {
                *d.trace << "  candy pick " << Name(*owed) << " offers " << listOf(offers) << " -> "
                         << offers[i] << '\n';
            }
        }
    }

    std::optional<RunOutcome> check(Story& story, SpecType spec) {
        ctx.StartCheck(spec);
        const auto dice = ctx.Weapon(spec);
        const int32_t goal = ctx.CurrentGoal();
        std::vector<int32_t> faces;
        std::vector<RelicEffect> effects;
        for (size_t i = 0; i < dice.size(); ++i) {
            reseed();
            const size_t before = ctx.GameStateCache().DiceResult.size();
            const auto r = ctx.RollDice();
            faces.push_back(r.Roll);
            // A die that did not grow the record was replayed from it.
            if (d.trace)
                rolledFresh.push_back(ctx.GameStateCache().DiceResult.size() > before);
            if (r.RelicEffects)
                effects = *r.RelicEffects;
        }
        const bool success = ctx.LastCheckSuccess();
        story.CheckDone(success);
        if (d.trace) {
            *d.trace << "  check " << Name(spec) << " goal " << goal << " dice " << listOf(dice)
                     << " rolls [";
            for (size_t i = 0; i < faces.size(); ++i) {
                *d.trace << (i ? " " : "") << faces[i] << (rolledFresh[i] ? "" : "*");
            }
            *d.trace << "]";
            for (const auto& e : effects)
                *d.trace << " relic " << e.Relic << " +" << e.Effect;
            *d.trace << " sum " << std::accumulate(faces.begin(), faces.end(), 0) << " -> "
                     << (success ? "success" : "fail") << '\n';
            rolledFresh.clear();
        }
        std::vector<int32_t> acted;
        for (const auto& e : effects)
            acted.push_back(e.Relic);
        // Relics that changed the gauges get their own stats animation, and so a survival
        // check and the candy picks.
        if (!ctx.Level.FilterGaugeRelic(acted).empty())
            return afterGauges(story);
        return std::nullopt;
    }

    std::optional<RunOutcome> living() {
        const int32_t cost = ctx.Living();
        const auto r = ctx.CheckAlive();
        if (d.trace) {
            *d.trace << "  living " << cost << ": money " << ctx.Player().Life.Money << '\n';
        }
        if (r.Revival) {
            if (d.trace)
                *d.trace << "  revival: " << Name(r.Cause) << '\n';
        } else if (!r.Alive) {
            if (d.trace)
                *d.trace << "  death: " << Name(r.Cause) << '\n';
            return end(deathOf(r.Cause), "");
        }
        return std::nullopt;
    }

    void chest() {
        reseed();
        const auto offers = ctx.ChestRelic();
        if (offers.empty()) {
            if (d.trace)
                *d.trace << "  chest: nothing offered\n";
            return;
        }
        Random choice = policyRandom();
        const size_t i = d.policy.PickRelic(ctx, offers, choice);
        ctx.PickRelic(offers[i]);
        if (d.trace)
            *d.trace << "  chest offers " << listOf(offers) << " -> " << offers[i] << '\n';
    }

    void shop() {
        reseed();
        const auto offers = ctx.ShopRelic();
        const int32_t hero = ctx.User().CurrentHero;
        const int32_t* exp = ctx.User().Hero.Get(hero);
        std::vector<int32_t> prices;
        for (int32_t id : offers)
            prices.push_back(ctx.Level.RelicPrice(id, hero, exp ? *exp : 0));
        // Affordability is decided once, when the shop opens.
        const int32_t money = ctx.Player().Life.Money;
        Random choice = policyRandom();
        const auto i = d.policy.BuyRelic(ctx, offers, prices, choice);
        const bool buys = i && *i < offers.size() && prices[*i] <= money;
        if (buys)
            ctx.BuyRelic(offers[*i]);
        if (d.trace) {
            *d.trace << "  shop offers " << listOf(offers) << " prices " << listOf(prices)
                     << " money " << money << " -> ";
            if (buys) {
                *d.trace << "buy " << offers[*i] << '\n';
            } else {
                *d.trace << "leave\n";
            }
        }
    }

    std::optional<RunOutcome> finish() {
        const Level& level = ctx.Level;
        const int32_t next = ctx.Board().Turn + 1;
        // Past the last boss there is no floor to deal: the calendar is over.
        if (ctx.Board().Deck.size() <= 1 &&
            level.Turn2Floor(next) > static_cast<int32_t>(level.Deck.FloorTurn.size())) {
            if (d.trace)
                *d.trace << "  the calendar is over without a goal\n";
            return end(RunEnd::calendar, "");
        }
        reseed();
        ctx.StepTurn();
        return std::nullopt;
    }

    RunOutcome end(RunEnd e, std::string message) {
        RunOutcome out;
        out.End = e;
        out.Day = ctx.Board().Turn;
        out.Message = std::move(message);
        return out;
    }

    RunDriver& d;
    SingleGameContext& ctx;
    Random& rng;
    uint64_t runSeed;
    int32_t day;
    int32_t event = 0;
    std::vector<bool> rolledFresh;
};

RunDriver::RunDriver(SimPolicy& policy, const TextManager& text, std::ostream* trace, Limits limits)
    : policy(policy), text(text), trace(trace), limits(limits) {}

RunOutcome RunDriver::Play(SingleGameContext& ctx, Random& rng, uint64_t runSeed) {
    // A run lasts at most its calendar; the bound only guards against broken data.
    int32_t days = 0;
    for (int32_t f : ctx.Level.Deck.FloorTurn)
        days += f;
    while (ctx.Board().Turn <= days + 1) {
        Turn turn(*this, ctx, rng, runSeed);
        if (auto out = turn.Play())
            return *out;
    }
    RunOutcome out;
    out.End = RunEnd::calendar;
    out.Day = ctx.Board().Turn;
    return out;
}

}  // namespace hd
