#pragma once
// The global constants of a run: gauge maxima, money, spec growth, offer sizes, the
// living cost, fatigue and the check goals of every floor and week.
#include <cstdint>
#include <vector>

namespace hd {

struct MasterDefault {
    // The check goals of one floor's weeks, index = week number from 0.
    struct WeekGoal {
        std::vector<int32_t> Week;
        friend bool operator==(const WeekGoal&, const WeekGoal&) = default;
    };

    int32_t MaxHeart = 0;
    int32_t MaxEnergy = 0;
    int32_t StartMoney = 0;
    int32_t WorkMoney = 0;
    int32_t BonusWorkMoney = 0;
    std::vector<int32_t> ExpTable;  // spec level thresholds
    int32_t BaseExp = 0;
    int32_t BonusExp = 0;
    int32_t PickableCandyNum = 0;
    int32_t PickableRelicNum = 0;
    int32_t Living = 0;
    int32_t FatigueSuccess = 0;
    int32_t Fatigue = 0;
    int32_t RestEnergy = 0;
    std::vector<WeekGoal> FloorGoal;  // index floor − 1
    int32_t BossGoalRate = 0;

    // The most points a spec can hold: the sum of ExpTable.
    int32_t MaxExp() const {
        int64_t sum = 0;
        for (int32_t e : ExpTable)
            sum += e;
        return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
    }
    friend bool operator==(const MasterDefault&, const MasterDefault&) = default;
};

using MasterDefaultWeekGoal = MasterDefault::WeekGoal;

}  // namespace hd
