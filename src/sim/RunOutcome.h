#pragma once
// How one simulated run ended and what it earned.
#include <cstdint>
#include <string>

#include "turn/RunEnd.h"

namespace hd {

struct RunOutcome {
    RunEnd End = RunEnd::stuck;
    int32_t Day = 0;          // the final BoardState.Turn
    std::string Message;      // the goal line's text, or the story's ifDead message
    int32_t Score = 0;        // points of every award
    int32_t Missions = 0;     // distinct missions fulfilled in the run
    int32_t NewMissions = 0;  // of which fulfilled for the first time

    friend bool operator==(const RunOutcome&, const RunOutcome&) = default;
};

}  // namespace hd
