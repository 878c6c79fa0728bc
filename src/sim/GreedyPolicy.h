#pragma once
// A sensible player: rests when energy runs low, works when money runs low, takes chests
// and dates while the gauges are comfortable, otherwise trains its weakest spec; takes
// the candy with the highest mean face and the rarest relic, and buys the rarest relic
// it can afford while keeping enough money for the living cost.
#include "sim/SimPolicy.h"

namespace hd {

class GreedyPolicy : public SimPolicy {
public:
    size_t PickCard(const GameContext& ctx, Random& rng) override;
    size_t PickCandy(const GameContext& ctx, SpecType spec, const std::vector<int32_t>& offers,
                     Random& rng) override;
    size_t PickRelic(const GameContext& ctx, const std::vector<int32_t>& offers,
                     Random& rng) override;
    std::optional<size_t> BuyRelic(const GameContext& ctx, const std::vector<int32_t>& offers,
                                   const std::vector<int32_t>& prices, Random& rng) override;
};

}  // namespace hd
