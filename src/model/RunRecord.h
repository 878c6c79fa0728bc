#pragma once
// One settled run as the history keeps it: when, who against whom, how far and how it
// ended, what it scored and with which seed, so the player can look back and play the
// same calendar again. The history only ever grows.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "model/SingleGameState.h"

namespace hd {

struct RunRecord {
    int64_t Time = 0;  // Unix seconds of the settlement
    int32_t HeroID = 0;
    int32_t TargetID = 0;
    int32_t Day = 1;  // the day the run ended on
    int32_t End = 0;  // how it ended: the number of a RunEnd (goal, a gauge, resign...)
    int32_t Score = 0;
    std::map<int32_t, int32_t> Missions;  // mission ID -> times fulfilled in the run
    std::optional<uint64_t> Seed;         // none for a run saved before seeds
    RunKind Kind = RunKind::fresh;

    friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

using RunHistory = std::vector<RunRecord>;  // oldest first

}  // namespace hd
