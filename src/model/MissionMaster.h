#pragma once
// The missions: the points of each mission ID and one array of records per kind. The
// rules fill mission counters at run creation, in dice checks and in card and candy
// picks; the scoring at the end of a run reads the rest.
#include <cstdint>
#include <vector>

#include "model/Enums.h"

namespace hd {

struct MissionMaster {
#define HD_MISSION_RECORD(Name, ...)                                \
    struct Name {                                                   \
        int32_t MissionID = 0;                                      \
        __VA_ARGS__                                                 \
        friend bool operator==(const Name&, const Name&) = default; \
    }
    HD_MISSION_RECORD(MissionMasterAliveDay, int32_t Day = 0;);
    HD_MISSION_RECORD(MissionMasterDeadCause, LifeType Cause = LifeType::heart;);
    HD_MISSION_RECORD(MissionMasterRoll, std::vector<int32_t> DiceCond;);  // never empty
    HD_MISSION_RECORD(MissionMasterRollRepdigit, int32_t Repdigit = 0;);
    HD_MISSION_RECORD(MissionMasterRelic, std::vector<int32_t> Relic;);
    HD_MISSION_RECORD(MissionMasterNGCard, std::vector<CardType> Card; int32_t AliveDay = 0;);
    HD_MISSION_RECORD(MissionMasterOneCandy, int32_t Candy = 0; int32_t AliveDay = 0;);
    HD_MISSION_RECORD(MissionMasterRelicEffect, int32_t RelicID = 0;);
    HD_MISSION_RECORD(MissionMasterGoalHero, int32_t HeroID = 0;);
#undef HD_MISSION_RECORD

    int32_t Num = 0;
    std::vector<int32_t> Score;  // points of each mission ID
    std::vector<MissionMasterAliveDay> AliveDay;
    std::vector<MissionMasterDeadCause> DeadCause;
    std::vector<MissionMasterRoll> Roll;
    std::vector<MissionMasterRollRepdigit> RollRepdigit;
    std::vector<MissionMasterRelic> Relic;
    std::vector<MissionMasterNGCard> NGCard;
    std::vector<MissionMasterOneCandy> OneCandy;
    std::vector<MissionMasterRelicEffect> RelicEffect;
    std::vector<MissionMasterGoalHero> GoalHero;

    friend bool operator==(const MissionMaster&, const MissionMaster&) = default;
};

using MissionMasterAliveDay = MissionMaster::MissionMasterAliveDay;
using MissionMasterDeadCause = MissionMaster::MissionMasterDeadCause;
using MissionMasterRoll = MissionMaster::MissionMasterRoll;
using MissionMasterRollRepdigit = MissionMaster::MissionMasterRollRepdigit;
using MissionMasterRelic = MissionMaster::MissionMasterRelic;
using MissionMasterNGCard = MissionMaster::MissionMasterNGCard;
using MissionMasterOneCandy = MissionMaster::MissionMasterOneCandy;
using MissionMasterRelicEffect = MissionMaster::MissionMasterRelicEffect;
using MissionMasterGoalHero = MissionMaster::MissionMasterGoalHero;

}  // namespace hd
