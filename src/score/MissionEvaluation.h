#pragma once
// The missions a finished run fulfilled, as the ordered list of awards that the score
// screen plays back (an ID appears once per award). Read from the run's final state and
// its counters, live from the run scene or from the saved run.
#include <cstdint>
#include <map>
#include <vector>

#include "model/Life.h"
#include "model/MissionMaster.h"
#include "model/PlayerState.h"
#include "model/SingleGameState.h"
#include "model/UserState.h"

namespace hd {

struct MissionRunEnd {
    int32_t Turn = 1;    // the final BoardState::Turn
    PlayerState Player;  // the final player state
    std::map<int32_t, int32_t> MissionFlag;
    bool Goal = false;   // a goal line ended the run
    bool InRun = false;  // the run scene is live (death or resignation); false when abandoned
    int32_t CurrentHero = 0;
};

// The run's state as the evaluation reads it.
MissionRunEnd RunEndOf(const SingleGameState& run, const UserState& user, bool goal, bool inRun);

// The death check without revivals: the first of heart, energy, money at or below zero;
// heart when all are above (a resignation).
LifeType DeathCause(const Life& life);

// The awards in screen order: survived days, death cause, dice patterns, repdigits,
// relic sets, avoided cards, single candy, relic effects, goal hero.
std::vector<int32_t> EvaluateMissions(const MissionMaster& mission, const MissionRunEnd& end);

}  // namespace hd
