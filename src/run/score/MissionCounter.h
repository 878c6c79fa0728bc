#pragma once
// The mission counters of a run (SingleGameState::MissionFlag): which "never do this"
// missions are still open, and how often the dice missions were met. The run context
// applies these at run creation, at each card and candy pick and after each dice check.
#include <cstdint>
#include <map>
#include <vector>

#include "model/Enums.h"
#include "model/GameRecords.h"
#include "model/MissionMaster.h"

namespace hd {

using MissionFlagTable = std::map<int32_t, int32_t>;

// A new run: every NGCard and every OneCandy mission is open (value 1).
MissionFlagTable NewMissionFlag(const MissionMaster& mission);

// Picking a card closes the NGCard missions that forbid it.
MissionFlagTable MissionFlagAfterCard(const MissionMaster& mission, MissionFlagTable flag,
                                      CardType card);

// Picking a candy closes the OneCandy missions of every other candy.
MissionFlagTable MissionFlagAfterCandy(const MissionMaster& mission, MissionFlagTable flag,
                                       int32_t candyID);

// What one finished dice check yields per mission ID: Roll (disjoint copies of the
// pattern among the faces), RollRepdigit and RelicEffect (1 each). A later record of
// the same ID replaces an earlier one's yield.
std::map<int32_t, int32_t> CheckMissionYield(const MissionMaster& mission,
                                             const std::vector<int32_t>& faces,
                                             const std::vector<RelicEffect>& effects);

// Adds a check's yield to the counters.
MissionFlagTable MissionFlagAfterCheck(MissionFlagTable flag,
                                       const std::map<int32_t, int32_t>& yield);

}  // namespace hd
