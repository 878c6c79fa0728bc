/*
 * Takes a finished run to its settlement, its history record and the single store call that saves
 * both.
 */
#include "turn/RunSettle.h"

#include "context/Store.h"
#include "model/Level.h"

namespace hd {

RunSettlement SettleRun(const GameContext& ctx, RunEnd end) {
    return SettleRun(ctx.Level.Mission, ctx.State(), ctx.User(), end == RunEnd::goal, true);
}

RunRecord RecordRun(const SingleGameState& run, int32_t heroID, RunEnd end,
                    const RunSettlement& settled, int64_t unixSeconds) {
    RunRecord r;
    r.Time = unixSeconds;
    r.HeroID = heroID;
    r.TargetID = run.TargetID;
    r.Day = run.Board.Turn;
    // Kept as a number, so renumbering RunEnd would change what saved records mean.
    r.End = static_cast<int32_t>(end);
    // Score and mission count come from the settlement, so SettleRun has to go first.
    r.Score = settled.Score.Total;
    r.Missions = settled.Score.Count;
    r.Seed = run.Seed;
    r.Kind = run.Kind;
    return r;
}

void StoreSettlement(const RunSettlement& settled, const std::optional<RunRecord>& record) {
    Store::Settle(settled.User, record);
}

}  // namespace hd
