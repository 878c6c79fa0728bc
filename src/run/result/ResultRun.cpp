/*
 * Copies the run from the live context if the node has one, else loads it from the store; End
 * keeps its default either way.
 */
#include "run/result/ResultRun.h"

#include "context/GameContext.h"
#include "context/Store.h"
#include "run/PresenterExtension.h"

namespace hd {

ResultRun ResultRun::Read(const Node& from) {
    if (const GameContext* ctx = PresenterExtension::gameCtx(from))
        return {ctx->User(), ctx->State(), true};
    const Level& level = PresenterExtension::level(from);
    return {Store::LoadUserState(level), Store::LoadSingleGameState(level), false};
}

}  // namespace hd
