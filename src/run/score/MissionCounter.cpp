/*
 * Computes a run's mission counters without keeping state: a table comes in by value and the
 * changed copy goes out, so the caller has to store the result. An open prohibition is an entry of
 * 1, and breaking it erases the entry. Dice missions use the same table as running counts.
 */
#include "run/score/MissionCounter.h"

#include <algorithm>

#include "model/Util.h"

namespace hd {

MissionFlagTable NewMissionFlag(const MissionMaster& mission) {
    MissionFlagTable flag;
    for (const auto& m : mission.NGCard)
        flag[m.MissionID] = 1;
    for (const auto& m : mission.OneCandy)
        flag[m.MissionID] = 1;
    return flag;
}

MissionFlagTable MissionFlagAfterCard(const MissionMaster& mission, MissionFlagTable flag,
                                      CardType card) {
    for (const auto& m : mission.NGCard) {
        if (std::find(m.Card.begin(), m.Card.end(), card) != m.Card.end())
            flag.erase(m.MissionID);
    }
    return flag;
}

MissionFlagTable MissionFlagAfterCandy(const MissionMaster& mission, MissionFlagTable flag,
                                       int32_t candyID) {
    for (const auto& m : mission.OneCandy) {
        // With missions for candies 1 and 2, picking 1 closes the mission of 2; picking 2 later
        // closes the other as well.
        if (m.Candy != candyID)
            flag.erase(m.MissionID);
    }
    return flag;
}

std::map<int32_t, int32_t> CheckMissionYield(const MissionMaster& mission,
                                             const std::vector<int32_t>& faces,
                                             const std::vector<RelicEffect>& effects) {
    std::map<int32_t, int32_t> yield;
    for (const auto& m : mission.Roll) {
        // Zero is not stored, so the yield lists only missions that were met.
        int32_t c = Util::Count(faces, m.DiceCond);
        if (c > 0)
            yield[m.MissionID] = c;
    }
    for (const auto& m : mission.RollRepdigit) {
        if (m.Repdigit >= 1 && Util::RepdigitCount(faces, m.Repdigit) >= 1)
            yield[m.MissionID] = 1;
    }
    for (const auto& m : mission.RelicEffect) {
        bool acted = std::any_of(effects.begin(), effects.end(),
                                 [&](const RelicEffect& e) { return e.Relic == m.RelicID; });
        if (acted)
            yield[m.MissionID] = 1;
    }
    return yield;
}

MissionFlagTable MissionFlagAfterCheck(MissionFlagTable flag,
                                       const std::map<int32_t, int32_t>& yield) {
    for (const auto& [id, n] : yield)
        flag[id] += n;
    return flag;
}

}  // namespace hd
