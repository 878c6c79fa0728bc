#pragma once
// The hero's state within one run: gauges, specs, dice, relics and revivals left.
#include <cstdint>
#include <vector>

#include "model/Enums.h"
#include "model/Life.h"
#include "model/Spec.h"
#include "model/Weapon.h"

namespace hd {

struct PlayerState {
    hd::Life Life;
    hd::Spec Spec;
    hd::Weapon Weapon;
    std::vector<int32_t> Relic;     // in the order gained
    std::vector<LifeType> Revival;  // one entry per revival left

    friend bool operator==(const PlayerState&, const PlayerState&) = default;
};

}  // namespace hd
