#pragma once
// One run in progress. The four result lists record the random outcomes of the turn
// being played, so that a turn cut short replays identically; they are empty between turns.
#include <cstdint>
#include <map>
#include <vector>

#include "model/BoardState.h"
#include "model/PlayerState.h"

namespace hd {

struct SingleGameState {
    BoardState Board;
    PlayerState Player;
    int32_t TargetID = 0;
    int32_t PickCardIdx = -1;
    std::map<int32_t, int32_t> MissionFlag;
    std::vector<int32_t> DiceResult;
    std::vector<int32_t> CandyResult;
    std::vector<int32_t> RelicResult;
    std::vector<SpecType> CheckOrderResult;

    friend bool operator==(const SingleGameState&, const SingleGameState&) = default;
};

}  // namespace hd
