#pragma once
// The score of an award list: per award the step the score screen shows (row text,
// points, running total, tickets), and in sum the total, the counts and the missions
// fulfilled for the first time ever.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/MissionMaster.h"
#include "model/UserState.h"

namespace hd {

// One award as the score screen plays it.
struct MissionAward {
    int32_t MissionID = 0;
    bool First = false;  // the first award of this ID in the list: a new row
    bool New = false;    // the ID was never fulfilled before this run
    int32_t Count = 0;   // awards of this ID so far, this one included
    int32_t Point = 0;   // the row's points: Score[ID] × Count
    int32_t Total = 0;   // the running total after this award
    int32_t Ticket = 0;  // tickets shown after this award
};

struct MissionScore {
    std::vector<MissionAward> Awards;
    std::map<int32_t, int32_t> Count;  // by mission ID
    int32_t Total = 0;
    std::set<int32_t> NewMission;  // fulfilled for the first time ever
    int32_t Ticket = 0;            // tickets shown after the run: held + new missions
};

// Throws std::out_of_range for a mission ID without points (the master is checked at
// load, so only broken data gets here).
MissionScore ScoreMissions(const MissionMaster& mission, const std::vector<int32_t>& awards,
                           const UserState& user);

// The row's name: the mission's name, followed by "x{count}" from the second award on.
// A missing name reads "".
std::string MissionEntryName(const std::vector<std::string>& names, int32_t missionID,
                             int32_t count);

// The total as the score screen writes it: "{0}pt".
std::string MissionTotalText(int32_t total);

}  // namespace hd
