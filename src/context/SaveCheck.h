#pragma once
// The rules a loaded profile or run must keep before the game plays on with it: IDs
// inside the masters, a deck shaped as the calendar deals it, a turn inside the
// calendar, indices inside their lists and gauges inside their ranges. A file can parse
// and still break them (edited by hand, written by another build); it is then damaged.
#include "model/Level.h"
#include "model/SingleGameState.h"
#include "model/UserState.h"

namespace hd {

// Both throw StateJsonError naming the field path that breaks a rule.
void CheckUserState(const Level& level, const UserState& user);
void CheckSingleGameState(const Level& level, const SingleGameState& game);

}  // namespace hd
