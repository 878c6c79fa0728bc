#pragma once
// Settling a finished run for the profile: the score becomes experience of the hero
// that played, first-time missions join the collection and earn one ticket each. The
// result screens and the headless simulator settle runs through the same calls.
#include <cstdint>
#include <set>
#include <vector>

#include "model/MissionMaster.h"
#include "model/SingleGameState.h"
#include "model/UserState.h"
#include "score/MissionEvaluation.h"
#include "score/MissionScore.h"

namespace hd {

// The profile after leaving the results. The caller then stores it and ends the saved
// run in one step (Store::Settle), so a stop in between neither loses the score nor
// pays it twice.
UserState ApplyMissionScore(UserState user, int32_t total, const std::set<int32_t>& newMission);

struct RunSettlement {
    std::vector<int32_t> Awards;  // in screen order
    MissionScore Score;
    UserState User;  // the profile to save
};

// Evaluates, scores and applies in one step.
RunSettlement SettleRun(const MissionMaster& mission, const SingleGameState& run,
                        const UserState& user, bool goal, bool inRun);

}  // namespace hd
