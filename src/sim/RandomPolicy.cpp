/*
 * Answers each choice with a uniform index drawn from the caller's Random, so equal seeds give
 * equal answers.
 */
#include "sim/RandomPolicy.h"

namespace hd {
namespace {

// For n = 3 the result is 0, 1 or 2; n must be at least 1.
size_t anyOf(size_t n, Random& rng) {
    return static_cast<size_t>(rng.Range(0, static_cast<int32_t>(n)));
}

}  // namespace

size_t RandomPolicy::PickCard(const GameContext& ctx, Random& rng) {
    return anyOf(ctx.Board().Deck.back().size(), rng);
}

size_t RandomPolicy::PickCandy(const GameContext&, SpecType, const std::vector<int32_t>& offers,
                               Random& rng) {
    return anyOf(offers.size(), rng);
}

size_t RandomPolicy::PickRelic(const GameContext&, const std::vector<int32_t>& offers,
                               Random& rng) {
    return anyOf(offers.size(), rng);
}

// With 50 money and prices 30, 60, 50 the affordable indices are 0 and 2. A draw of 0 or 1 buys
// one of them, 2 leaves.
std::optional<size_t> RandomPolicy::BuyRelic(const GameContext& ctx,
                                             const std::vector<int32_t>& offers,
                                             const std::vector<int32_t>& prices, Random& rng) {
    std::vector<size_t> affordable;
    for (size_t i = 0; i < offers.size(); ++i) {
        if (prices[i] <= ctx.Player().Life.Money)
            affordable.push_back(i);
    }
    // Leaving is one more choice among the affordable items.
    const size_t choice = anyOf(affordable.size() + 1, rng);
    if (choice == affordable.size())
        return std::nullopt;
    return affordable[choice];
}

}  // namespace hd
