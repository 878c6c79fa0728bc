#pragma once
// What the story log lists: the story's lines in the order they were shown, and the dice
// checks played among them with the faces rolled, the relics' part and the goal. The run
// scene fills it from the console's log and the turn machine's check steps.
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "model/Enums.h"
#include "model/GameRecords.h"
#include "story/Story.h"

namespace hd {

struct TurnStep;

// One dice check as it ended.
struct LogCheck {
    SpecType Spec = SpecType::visual;
    int32_t Goal = 0;
    // The faces rolled, die by die.
    std::vector<int32_t> Rolls;
    // What each relic added to the sum.
    std::vector<RelicEffect> Effects;
    bool Success = false;
    // How many story lines had been shown before the check (its place in the log).
    std::size_t After = 0;

    // The faces and the relics' part together, as the check compared it with the goal.
    int32_t Sum() const;
    // A check step once every die is rolled; after = the lines shown so far.
    static LogCheck From(const TurnStep& step, std::size_t after);
};

using LogEntry = std::variant<Story::TextLine, LogCheck>;

// The lines in order with each check placed after its After lines (checks of one place
// keep their order; a place beyond the last line puts the check at the end).
std::vector<LogEntry> LogEntries(const std::vector<Story::TextLine>& lines,
                                 const std::vector<LogCheck>& checks);

}  // namespace hd
