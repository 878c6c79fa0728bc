#pragma once
// Reads each master from the JSON object of its file: the master's fields by their exact
// names, records as objects, dice, gauges and lots as objects of named numbers,
// enumeration values by name and colours as "#RRGGBB". Derived members are not written.
#include "model/CandyMaster.h"
#include "model/DeckMaster.h"
#include "model/HeroMaster.h"
#include "model/JsonFields.h"
#include "model/MasterDefault.h"
#include "model/MissionMaster.h"
#include "model/RelicMaster.h"
#include "model/RelicRareMaster.h"
#include "model/SkillMaster.h"

namespace hd {

hd::MasterDefault ReadMasterDefault(const JsonValue& json);
DeckMaster ReadDeckMaster(const JsonValue& json);
CandyMaster ReadCandyMaster(const JsonValue& json);
RelicMaster ReadRelicMaster(const JsonValue& json);
RelicRareMaster ReadRelicRareMaster(const JsonValue& json);
HeroMaster ReadHeroMaster(const JsonValue& json);
SkillMaster ReadSkillMaster(const JsonValue& json);
MissionMaster ReadMissionMaster(const JsonValue& json);

// The name of a condition of RelicMasterRollLifeUpSpecial ("repdigit", "oddAll", …).
std::optional<RelicMaster::RelicMasterRollLifeUpSpecialCond> ParseRollLifeUpSpecialCond(
    std::string_view name);

}  // namespace hd
