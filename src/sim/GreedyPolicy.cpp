#include "sim/GreedyPolicy.h"

#include <numeric>

#include "model/Level.h"

namespace hd {
namespace {

int32_t expOf(const GameContext& ctx) {
    const int32_t* exp = ctx.User().Hero.Get(ctx.User().CurrentHero);
    return exp ? *exp : 0;
}

int32_t rarity(const Level& level, int32_t relicID) {
    const auto& table = level.RelicRare.Table;
    return relicID >= 0 && static_cast<size_t>(relicID) < table.size() ? table[relicID] : 0;
}

bool isTraining(CardType c) {
    return static_cast<int32_t>(c) <= static_cast<int32_t>(CardType::luck);
}

// Which of the four specs a training or work card grows.
SpecType specOf(CardType c) {
    return static_cast<SpecType>(static_cast<int32_t>(c) & 3);
}

}  // namespace

size_t GreedyPolicy::PickCard(const GameContext& ctx, Random&) {
    const auto& hand = ctx.Board().Deck.back();
    if (hand.size() == 1)
        return 0;
    const Level& level = ctx.Level;
    const PlayerState& p = ctx.Player();
    const int32_t hero = ctx.User().CurrentHero;
    const int32_t exp = expOf(ctx);
    const int32_t maxEnergy = level.MaxEnergy(p.Relic);
    const int32_t maxHeart = level.MaxHeart(p.Relic);
    const int32_t living = level.ResolveLiving(hero, exp);

    // The gauges after the card's story, reckoning with a failed check (the cautious case).
    auto after = [&](CardType c) {
        const auto delta = level.ResolveLife({LifeType::heart, LifeType::energy, LifeType::money},
                                             c, false, p.Relic, hero, exp);
        return level.LifeSum(p.Life, delta, p.Relic);
    };
    auto safe = [&](CardType c) {
        const Life a = after(c);
        return a.Heart > 0 && a.Energy > 0;
    };
    auto first = [&](auto&& wanted) -> std::optional<size_t> {
        for (size_t i = 0; i < hand.size(); ++i) {
            if (wanted(hand[i]))
                return i;
        }
        return std::nullopt;
    };
    // The card of the weakest spec among those the predicate accepts.
    auto weakest = [&](auto&& wanted) -> std::optional<size_t> {
        std::optional<size_t> best;
        for (size_t i = 0; i < hand.size(); ++i) {
            if (!wanted(hand[i]) || !safe(hand[i]))
                continue;
            if (!best || p.Spec[specOf(hand[i])] < p.Spec[specOf(hand[*best])])
                best = i;
        }
        return best;
    };

    const bool tired = p.Life.Energy * 100 < maxEnergy * 60 || p.Life.Heart * 100 < maxHeart * 35;
    if (tired) {
        if (auto i = first([](CardType c) { return c == CardType::rest; }))
            return *i;
    }
    // Enough for the two rests of a weekend, with money left after both: money at 0 is
    // death. A larger reserve has the hero working on days it should train (floor 1 has
    // no rest at all), and fails more bosses for it.
    if (p.Life.Money <= 2 * living) {
        if (auto i = weakest(IsWorkCard))
            return *i;
    }
    const bool comfortable = p.Life.Energy * 2 >= maxEnergy && p.Life.Heart * 2 >= maxHeart;
    if (comfortable) {
        if (auto i = first([&](CardType c) { return c == CardType::chest && safe(c); }))
            return *i;
        // A failed date costs a heart: only worth it with none missing.
        if (p.Life.Heart >= maxHeart) {
            if (auto i = first([&](CardType c) { return c == CardType::date && safe(c); }))
                return *i;
        }
        if (p.Life.Money >= 3 * living) {
            if (auto i = first([&](CardType c) { return c == CardType::shop && safe(c); })) {
                return *i;
            }
        }
    }
    if (auto i = weakest(isTraining))
        return *i;
    if (auto i = weakest(IsWorkCard))
        return *i;
    // Nothing is safe: the card that leaves the most of the lower gauge.
    size_t best = 0;
    int32_t bestLow = INT32_MIN;
    for (size_t i = 0; i < hand.size(); ++i) {
        const Life a = after(hand[i]);
        const int32_t low = std::min(a.Heart, a.Energy);
        if (low > bestLow) {
            bestLow = low;
            best = i;
        }
    }
    return best;
}

size_t GreedyPolicy::PickCandy(const GameContext& ctx, SpecType, const std::vector<int32_t>& offers,
                               Random&) {
    const auto& table = ctx.Level.Candy.Table;
    auto total = [&](int32_t id) {
        if (id < 0 || static_cast<size_t>(id) >= table.size())
            return INT32_MIN;
        const auto faces = table[id].Rolls();
        return std::accumulate(faces.begin(), faces.end(), 0);
    };
    size_t best = 0;
    for (size_t i = 1; i < offers.size(); ++i) {
        if (total(offers[i]) > total(offers[best]))
            best = i;
    }
    return best;
}

size_t GreedyPolicy::PickRelic(const GameContext& ctx, const std::vector<int32_t>& offers,
                               Random&) {
    size_t best = 0;
    for (size_t i = 1; i < offers.size(); ++i) {
        if (rarity(ctx.Level, offers[i]) > rarity(ctx.Level, offers[best]))
            best = i;
    }
    return best;
}

std::optional<size_t> GreedyPolicy::BuyRelic(const GameContext& ctx,
                                             const std::vector<int32_t>& offers,
                                             const std::vector<int32_t>& prices, Random&) {
    const int32_t money = ctx.Player().Life.Money;
    const int32_t reserve = ctx.Level.ResolveLiving(ctx.User().CurrentHero, expOf(ctx));
    std::optional<size_t> best;
    for (size_t i = 0; i < offers.size(); ++i) {
        if (money - prices[i] < reserve)
            continue;
        if (!best) {
            best = i;
            continue;
        }
        const int32_t r = rarity(ctx.Level, offers[i]), rb = rarity(ctx.Level, offers[*best]);
        if (r > rb || (r == rb && prices[i] < prices[*best]))
            best = i;
    }
    return best;
}

}  // namespace hd
