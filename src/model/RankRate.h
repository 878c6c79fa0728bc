#pragma once
// A level with its progress, derived from an experience total and a table of per-level
// thresholds. Hero levels (which unlock skills) and spec levels are both RankRates.
#include <cstdint>
#include <vector>

namespace hd {

class RankRate {
public:
    // Entry k of table is the experience from rank k+1 to rank k+2; ranks run from 1 to
    // table length + 1, the maximum. The masters guarantee a non-empty table of positive
    // entries; an empty table is taken as rank 1 at the maximum, a threshold of 0 or less
    // as already met.
    RankRate(int32_t total, std::vector<int32_t> table);
    // Value() of RankRate(total, table), without keeping a copy of the table.
    static float ValueOf(int32_t total, const std::vector<int32_t>& table);

    int32_t Rank() const;
    float Rate() const;  // progress to the next rank, in [0, 1)
    bool IsMax() const;
    float Value() const { return value; }  // rank plus progress
    const std::vector<int32_t>& Table() const { return table; }

    // The start of the next rank (rate 0); the maximum again at the maximum.
    RankRate NextRank() const;

    friend bool operator>=(const RankRate& r, int32_t n) {
        return r.value >= static_cast<float>(n);
    }
    friend bool operator<=(const RankRate& r, int32_t n) {
        return r.value <= static_cast<float>(n);
    }
    friend bool operator==(const RankRate&, const RankRate&) = default;

private:
    float value = 1;
    std::vector<int32_t> table;
};

}  // namespace hd
