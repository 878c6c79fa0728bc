#pragma once
// A player who chooses uniformly: any card, any candy, any relic, and in a shop any
// affordable item or leaving, each equally likely. The baseline for the balance.
#include "sim/SimPolicy.h"

namespace hd {

class RandomPolicy : public SimPolicy {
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
