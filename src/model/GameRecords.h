#pragma once
// The records the run context hands to the screens. GameContext names them as its own
// (GameContext::RollDiceResult and so on).
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Enums.h"
#include "model/Spec.h"

namespace hd {

struct RelicEffect {
    int32_t Relic = 0;
    int32_t Effect = 0;  // what the relic added to the roll sum
    friend bool operator==(const RelicEffect&, const RelicEffect&) = default;
};

struct RollDiceResult {
    int32_t Roll = 0;
    std::optional<std::vector<RelicEffect>> RelicEffects;  // only on the last die of a check
    friend bool operator==(const RollDiceResult&, const RollDiceResult&) = default;
};

struct AliveResult {
    bool Alive = true;
    LifeType Cause = LifeType::heart;  // the gauge that killed, or the one revived
    bool Revival = false;
    friend bool operator==(const AliveResult&, const AliveResult&) = default;
};

struct GainSpec {
    hd::Spec Gain;
    hd::Spec To;
    CardType Card = CardType::visual;
    std::optional<std::vector<int32_t>> Relic;
    friend bool operator==(const GainSpec&, const GainSpec&) = default;
};

}  // namespace hd
