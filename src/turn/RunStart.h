#pragma once
// Where a new run's seed comes from and how the run is dealt from it. Every run has a
// seed of at most nine digits, short enough to type in on a phone's number pad; the same
// seed deals the same calendar and, for the same choices, the same draws everywhere.
// The daily run's seed is the UTC date's, so everyone meets the same run on the same day.
#include <cstdint>
#include <string>

#include "model/RunRecord.h"
#include "model/SingleGameState.h"

namespace hd {

class Level;

// Seeds run from 0 to SeedLimit - 1.
inline constexpr uint64_t SeedLimit = 1'000'000'000;
inline constexpr int SeedDigits = 9;

// Any 64 bits (the game's source, the device) as a seed the player can type.
uint64_t TypableSeed(uint64_t bits);

// The day since 1970-01-01 in UTC that a time falls on, and that day as "2025-06-01".
int64_t UtcDay(int64_t unixSeconds);
std::string UtcDate(int64_t unixSeconds);

// The seed of the daily run of the UTC date unixSeconds falls on.
uint64_t DailySeed(int64_t unixSeconds);

// The daily run of that date was settled already (it is played once a day), and its
// entry in the history (the only one, as it is played once), or null.
const RunRecord* DailyRecord(const RunHistory& history, int64_t unixSeconds);

// A new run against targetID, dealt from seed; it keeps the seed, its kind and where the
// stream stands, so the run scene draws on from there.
SingleGameState StartRun(const Level& level, uint64_t seed, RunKind kind, int32_t targetID,
                         int32_t heroID, int32_t heroExp);

}  // namespace hd
