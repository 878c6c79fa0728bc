#pragma once
// The end of a run: what it earned and the profile it leaves, then the profile saved and
// the run deleted. The end screen and the simulator settle through here, so a run counts
// the same whoever played it.
#include <optional>

#include "context/GameContext.h"
#include "model/RunRecord.h"
#include "score/RunSettlement.h"
#include "turn/RunEnd.h"

namespace hd {

// Scores the run as it stands in ctx; only a goal counts as reached.
RunSettlement SettleRun(const GameContext& ctx, RunEnd end);

// The history's entry for heroID's run that ended so and settled so, at unixSeconds.
RunRecord RecordRun(const SingleGameState& run, int32_t heroID, RunEnd end,
                    const RunSettlement& settled, int64_t unixSeconds);

// Stores the settled profile, the run's history entry (if any) and ends the saved run as
// one step that a stop cannot split (Store::Settle): the award is neither lost nor paid
// twice, the entry neither lost nor doubled, and settling again changes nothing.
void StoreSettlement(const RunSettlement& settled, const std::optional<RunRecord>& record = {});

}  // namespace hd
