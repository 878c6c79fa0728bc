#pragma once
// The balance figures of a batch, floor by floor: how often the day's checks and the
// bosses' checks succeed, how many runs that reach a boss get past it, what the shops and
// chests gave, and on which floor and of what each run ended. Counted only when a batch
// asks for it; the driver tells it what happened inside a run, the batch how the run ended.
#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/RunOutcome.h"

namespace hd {

class SimReport {
public:
    // Ends of a run that the report tells apart, in its columns' order.
    static constexpr std::array<RunEnd, 4> Ends = {RunEnd::goal, RunEnd::heart, RunEnd::energy,
                                                   RunEnd::money};

    struct Floor {
        int32_t FirstDay = 0, BossDay = 0;
        int64_t Checks = 0, Successes = 0;                 // the checks of the days before the boss
        int64_t BossChecks = 0, BossSuccesses = 0;         // every try at the boss
        int64_t Arrivals = 0, Passes = 0;                  // runs that met the boss, runs past it
        int64_t Shops = 0, Affordable = 0, Purchases = 0;  // visits, any relic affordable, buys
        int64_t Chests = 0;
        std::array<int64_t, Ends.size()> EndsBy{};  // runs that ended on this floor
        int64_t DiedAtBoss = 0;                     // of which died on the boss day

        friend bool operator==(const Floor&, const Floor&) = default;
    };

    // floorDays: the days of each floor, the boss day last (DeckMaster.FloorTurn).
    explicit SimReport(const std::vector<int32_t>& floorDays);

    // What the driver saw inside a run, by the day it happened.
    void Check(int32_t day, bool success);
    void Shop(int32_t day, bool affordable, bool bought);
    void Chest(int32_t day);
    // How a run ended.
    void Add(const RunOutcome& run);

    int64_t Runs() const { return runs; }
    const std::vector<Floor>& Floors() const { return floors; }
    // Runs by final day; index 0 unused.
    const std::vector<int64_t>& FinalDays() const { return finalDays; }
    // The final day that q of the runs do not pass (q in 0..1).
    int32_t DayQuantile(double q) const;

    nlohmann::json ToJson() const;
    void Print(std::ostream& out) const;

    friend bool operator==(const SimReport&, const SimReport&) = default;

private:
    Floor& floorOf(int32_t day);

    std::vector<Floor> floors;
    std::vector<int64_t> finalDays;
    int64_t runs = 0;
};

}  // namespace hd
