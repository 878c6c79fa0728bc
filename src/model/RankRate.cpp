/*
 * Turns an experience total into one float, rank plus progress, by spending it on the table's
 * thresholds in order; Rank and Rate split that float again.
 */
#include "model/RankRate.h"

#include <algorithm>
#include <cmath>

namespace hd {

// Members initialise in declaration order, value before table, so ValueOf reads t before it is
// moved from.
RankRate::RankRate(int32_t total, std::vector<int32_t> t)
    : value(ValueOf(total, t)), table(std::move(t)) {}

float RankRate::ValueOf(int32_t total, const std::vector<int32_t>& table) {
    const size_t length = table.size();
    if (length == 0)
        return 1;
    size_t k = 0;
    int64_t rest = total;
    while (k + 1 < length && rest >= table[k]) {
        rest -= table[k];
        ++k;
    }
    const float f = table[k] > 0 ? static_cast<float>(rest) / static_cast<float>(table[k]) : 1.0f;
    // With table {10, 20}, a total of 15 leaves 5 at k = 1, so the value is 5 / 20 + 2 = 2.25.
    return f < 1 ? f + static_cast<float>(k + 1) : static_cast<float>(length + 1);
}

int32_t RankRate::Rank() const {
    return static_cast<int32_t>(std::floor(value));
}

float RankRate::Rate() const {
    return value - static_cast<float>(Rank());
}

bool RankRate::IsMax() const {
    return Rank() >= static_cast<int32_t>(table.size()) + 1;
}

RankRate RankRate::NextRank() const {
    int64_t sum = 0;
    // A rank below 1 (points below zero) sums no thresholds.
    const size_t n = std::min(static_cast<size_t>(std::max(Rank(), 0)), table.size());
    // From 2.25 this sums 10 + 20 = 30, which gives 3, the maximum.
    for (size_t i = 0; i < n; ++i)
        sum += table[i];
    return RankRate(static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)), table);
}

}  // namespace hd
