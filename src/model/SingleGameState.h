#pragma once
// One run in progress. The four result lists record the random outcomes of the turn
// being played, so that a turn cut short replays identically; they are empty between turns.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "model/BoardState.h"
#include "model/PlayerState.h"
#include "model/Random.h"

namespace hd {

// How a run's seed was chosen: drawn for it, typed in (or taken from the history), or
// the day's seed that every player shares.
enum class RunKind : int32_t { fresh = 0, seeded = 1, daily = 2 };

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
    // The seed the run was dealt from, and where the run's random source stood at its
    // last save, so a continued run draws on as if it had never stopped. Runs saved
    // before seeds have neither and draw from the run scene's source as they always did.
    std::optional<uint64_t> Seed;
    RunKind Kind = RunKind::fresh;
    std::optional<Random::Words> Draws;

    friend bool operator==(const SingleGameState&, const SingleGameState&) = default;
};

}  // namespace hd
