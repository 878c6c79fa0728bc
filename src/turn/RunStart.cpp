/*
 * Derives seeds and UTC dates from plain numbers and deals a new run from a seed. A daily seed
 * depends on the day's number alone, which lets DailyRecord find a day's run by computing the seed
 * again.
 */
#include "turn/RunStart.h"

#include <cstdio>

#include "model/Level.h"
#include "model/Random.h"

namespace hd {

uint64_t TypableSeed(uint64_t bits) {
    return bits % SeedLimit;
}

// Worked through: -1 gives day -1, -86400 still gives -1, and -86401 gives -2.
int64_t UtcDay(int64_t unixSeconds) {
    constexpr int64_t day = 86400;
    // Rounded down, so the second before midnight UTC still counts as the old day.
    return unixSeconds >= 0 ? unixSeconds / day : -((-unixSeconds + day - 1) / day);
}

std::string UtcDate(int64_t unixSeconds) {
    // Days to the civil calendar (proleptic Gregorian), counted from 0000-03-01.
    const int64_t z = UtcDay(unixSeconds) + 719468;
    // One era is 400 years or 146097 days; subtracting 146096 first makes the division round down
    // for negative z.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // Years start on 1 March here, so the leap day comes last. Day 20240 gives z 739708, era 5,
    // doe 9223, yoe 25, doy 92, mp 3: 2025-06-01.
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(d));
    return text;
}

uint64_t DailySeed(int64_t unixSeconds) {
    // A fixed mix of the day's number: neighbouring days get unrelated calendars.
    Random day(0x484452756E446179ull ^ static_cast<uint64_t>(UtcDay(unixSeconds)));
    return TypableSeed(day.Next());
}

const RunRecord* DailyRecord(const RunHistory& history, int64_t unixSeconds) {
    const uint64_t seed = DailySeed(unixSeconds);
    for (const RunRecord& r : history) {
        // A run of another kind may have the same seed, so the kind must match too.
        if (r.Kind == RunKind::daily && r.Seed == seed)
            return &r;
    }
    return nullptr;
}

SingleGameState StartRun(const Level& level, uint64_t seed, RunKind kind, int32_t targetID,
                         int32_t heroID, int32_t heroExp) {
    Random rng(seed);
    SingleGameState run = level.CreateSingleGameState(rng, targetID, heroID, heroExp);
    run.Seed = seed;
    run.Kind = kind;
    // Saved after the deal, so the stream goes on behind the draws already used.
    run.Draws = rng.Save();
    return run;
}

}  // namespace hd
