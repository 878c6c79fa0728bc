#pragma once
// The end of a run: what it earned and the profile it leaves, then the profile saved and
// the run deleted. The end screen and the simulator settle through here, so a run counts
// the same whoever played it.
#include "context/GameContext.h"
#include "score/RunSettlement.h"
#include "turn/RunEnd.h"

namespace hd {

// Scores the run as it stands in ctx; only a goal counts as reached.
RunSettlement SettleRun(const GameContext& ctx, RunEnd end);

// Stores the settled profile and ends the saved run as one step that a stop cannot split
// (Store::Settle): the award is neither lost nor paid twice, and settling again pays
// nothing more.
void StoreSettlement(const RunSettlement& settled);

}  // namespace hd
