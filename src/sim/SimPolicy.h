#pragma once
// The player of a headless run: it chooses the card of each day, the candy of each pick,
// the relic of each chest and what to buy in a shop. The driver asks it exactly where
// the game would wait for the player, and hands it a Random for its own draws.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "context/GameContext.h"
#include "model/Random.h"

namespace hd {

class SimPolicy {
public:
    virtual ~SimPolicy() = default;

    // Index of the card to play in the current hand (the last hand of the deck).
    virtual size_t PickCard(const GameContext& ctx, Random& rng) = 0;
    // Index of the candy to take among the offers (never empty).
    virtual size_t PickCandy(const GameContext& ctx, SpecType spec,
                             const std::vector<int32_t>& offers, Random& rng) = 0;
    // Index of the relic to take from a chest (never empty).
    virtual size_t PickRelic(const GameContext& ctx, const std::vector<int32_t>& offers,
                             Random& rng) = 0;
    // Index of the relic to buy, or nothing to leave the shop. prices[i] is the price of
    // offers[i]; only an item the player's money covers can be bought.
    virtual std::optional<size_t> BuyRelic(const GameContext& ctx,
                                           const std::vector<int32_t>& offers,
                                           const std::vector<int32_t>& prices, Random& rng) = 0;
};

// "random" or "greedy"; throws std::invalid_argument naming the known policies.
std::unique_ptr<SimPolicy> MakePolicy(std::string_view name);

}  // namespace hd
