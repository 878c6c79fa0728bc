#pragma once
// The mission counters of a run (SingleGameState::MissionFlag): which "never do this"
// missions are still open, and how often the dice missions were met. A new run opens them
// (Level::CreateSingleGameState) and a finished check yields its counts
// (Level::ResolveDiceRelic); the run context applies these at each card and candy pick
// and after each dice check.
#include <cstdint>
#include <map>

#include "model/Enums.h"
#include "model/MissionMaster.h"

namespace hd {

using MissionFlagTable = std::map<int32_t, int32_t>;

// Picking a card closes the NGCard missions that forbid it.
MissionFlagTable MissionFlagAfterCard(const MissionMaster& mission, MissionFlagTable flag,
                                      CardType card);

// Picking a candy closes the OneCandy missions of every other candy.
MissionFlagTable MissionFlagAfterCandy(const MissionMaster& mission, MissionFlagTable flag,
                                       int32_t candyID);

// Adds a check's yield to the counters.
MissionFlagTable MissionFlagAfterCheck(MissionFlagTable flag,
                                       const std::map<int32_t, int32_t>& yield);

}  // namespace hd
