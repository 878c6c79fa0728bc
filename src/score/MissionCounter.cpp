/*
 * Each function takes the table by value and returns the changed copy, so the caller must store
 * the result. A closed mission is one whose key is gone, not one set to zero.
 */
#include "score/MissionCounter.h"

#include <algorithm>

#include "model/Util.h"

namespace hd {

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
        // Picking the mission's own candy again leaves it open.
        if (m.Candy != candyID)
            flag.erase(m.MissionID);
    }
    return flag;
}

MissionFlagTable MissionFlagAfterCheck(MissionFlagTable flag,
                                       const std::map<int32_t, int32_t>& yield) {
    for (const auto& [id, n] : yield)
        flag[id] = Util::SatAdd(flag[id], n);
    return flag;
}

}  // namespace hd
