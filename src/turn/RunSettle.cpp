#include "turn/RunSettle.h"

#include "context/Store.h"
#include "model/Level.h"

namespace hd {

RunSettlement SettleRun(const GameContext& ctx, RunEnd end) {
    return SettleRun(ctx.Level.Mission, ctx.State(), ctx.User(), end == RunEnd::goal, true);
}

void StoreSettlement(const RunSettlement& settled) {
    Store::Settle(settled.User);
}

}  // namespace hd
