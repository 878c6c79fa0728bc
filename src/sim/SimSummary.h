#pragma once
// The figures of a batch of simulated runs: how often the goal is reached, how long runs
// last, what kills the hero, and what the runs score.
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/RunOutcome.h"
#include "sim/SimReport.h"

namespace hd {

class SimSummary {
public:
    void Add(const RunOutcome& run);

    int64_t Runs() const { return static_cast<int64_t>(days.size()); }
    double GoalRate() const;
    double MeanDay() const;
    double MedianDay() const;
    // Runs by how they ended, every kind listed.
    std::map<RunEnd, int64_t> Ends() const { return ends; }
    double MeanScore() const;
    double MeanMissions() const;

    // The runs played by this process and the wall-clock seconds they took, for the
    // rate (a batch continued from its saves counts only what it played); not part of
    // the equality.
    int64_t Played = 0;
    double Seconds = 0;
    double RunsPerSecond() const { return Seconds > 0 ? static_cast<double>(Played) / Seconds : 0; }

    // The floor-by-floor figures, when the batch was asked for them.
    std::optional<SimReport> Report;

    nlohmann::json ToJson() const;
    void Print(std::ostream& out) const;

    // The same runs give the same figures, however long they took.
    friend bool operator==(const SimSummary& a, const SimSummary& b) {
        return a.days == b.days && a.ends == b.ends && a.scoreSum == b.scoreSum &&
               a.missionSum == b.missionSum && a.Report == b.Report;
    }

private:
    std::vector<int32_t> days;
    std::map<RunEnd, int64_t> ends;
    int64_t scoreSum = 0;
    int64_t missionSum = 0;
};

}  // namespace hd
