/*
 * Merges the story's lines and the dice checks into one list in a single pass, after sorting a
 * copy of the checks by their place.
 */
#include "run/log/LogEntry.h"

#include <algorithm>

#include "turn/TurnMachine.h"

namespace hd {

int32_t LogCheck::Sum() const {
    int32_t sum = 0;
    for (int32_t face : Rolls)
        sum += face;
    for (const RelicEffect& e : Effects)
        sum += e.Effect;
    return sum;
}

LogCheck LogCheck::From(const TurnStep& step, std::size_t after) {
    return {step.Spec, step.Goal, step.Rolls, step.Effects, step.Success, after};
}

std::vector<LogEntry> LogEntries(const std::vector<Story::TextLine>& lines,
                                 const std::vector<LogCheck>& checks) {
    std::vector<LogCheck> placed = checks;
    // Stable, so checks with the same After stay in the order given.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const LogCheck& a, const LogCheck& b) { return a.After < b.After; });
    std::vector<LogEntry> entries;
    entries.reserve(lines.size() + placed.size());
    auto check = placed.begin();
    // Runs one step past the last line to flush what remains: 2 lines and checks at 0, 2 and 5
    // give check, line, line, check, check.
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        for (; check != placed.end() && (check->After <= i || i == lines.size()); ++check)
            entries.emplace_back(*check);
        if (i < lines.size())
            entries.emplace_back(lines[i]);
    }
    return entries;
}

}  // namespace hd
