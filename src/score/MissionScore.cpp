/*
 * Walks the awards in order and records the running count, points, total and tickets after each
 * one, so a screen can replay them step by step without adding anything up itself.
 */
#include "score/MissionScore.h"

#include <stdexcept>

#include "model/Util.h"

namespace hd {

MissionScore ScoreMissions(const MissionMaster& mission, const std::vector<int32_t>& awards,
                           const UserState& user) {
    MissionScore score;
    score.Ticket = user.Ticket;
    for (int32_t id : awards) {
        if (id < 0 || static_cast<size_t>(id) >= mission.Score.size()) {
            throw std::out_of_range("mission " + std::to_string(id) + " has no points");
        }
        MissionAward a;
        a.MissionID = id;
        a.First = !score.Count.contains(id);
        // A ticket is given once per mission the user did not have before; repeats within the run
        // give none.
        if (a.First && !user.Mission.contains(id) && score.NewMission.insert(id).second) {
            score.Ticket = Util::SatAdd(score.Ticket, 1);
        }
        // Stays true for later awards of the same new mission, unlike First.
        a.New = score.NewMission.contains(id);
        a.Count = ++score.Count[id];
        const int32_t points = mission.Score[static_cast<size_t>(id)];
        // Point is the mission's sum so far, while Total grows by a single award: at 5 points, two
        // awards show 5 then 10, and Total also ends at 10.
        a.Point = Util::SatMul(points, a.Count);
        score.Total = Util::SatAdd(score.Total, points);
        a.Total = score.Total;
        a.Ticket = score.Ticket;
        score.Awards.push_back(a);
    }
    return score;
}

std::string MissionEntryName(const std::vector<std::string>& names, int32_t missionID,
                             int32_t count) {
    std::string name = missionID >= 0 && static_cast<size_t>(missionID) < names.size()
                           ? names[static_cast<size_t>(missionID)]
                           : "";
    // An ID without a name gives an empty one, so a count of 3 would read "x3".
    return count > 1 ? name + "x" + std::to_string(count) : name;
}

std::string MissionTotalText(int32_t total) {
    return std::to_string(total) + "pt";
}

}  // namespace hd
