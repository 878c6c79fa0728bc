#pragma once
// The player's profile across runs: the collection, the current hero, tickets and the
// time of the last advertisement reward. Saved whole after every change.
#include <cstdint>
#include <set>

#include "model/OrderedMap.h"

namespace hd {

struct UserState {
    int32_t CurrentHero = 0;
    OrderedMap<int32_t, int32_t> Hero;  // hero ID -> experience, in the order gained
    std::set<int32_t> Relic;
    std::set<int32_t> Candy;
    std::set<int32_t> Mission;
    int32_t Ticket = 0;
    int64_t RewardAt = 0;  // Unix seconds; 0 = never

    friend bool operator==(const UserState&, const UserState&) = default;
};

}  // namespace hd
