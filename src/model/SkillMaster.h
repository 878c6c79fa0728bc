/*
 * Declares plain data: a small record type for each kind of skill and a list of records per kind.
 * A macro stamps out the record types, so they share the hero and rank condition and differ just
 * in their payload. Nothing here tests that condition or adds records up; the code that reads the
 * lists has to do both.
 */
#pragma once
// The heroes' skills. Every record applies when the run's hero is HeroID and that hero's
// level reaches Rank; several applicable records of one kind add up.
#include <cstdint>
#include <vector>

#include "model/Enums.h"

namespace hd {

struct SkillMaster {
// The payload is passed as whole member declarations, each with its own semicolon, so a record may
// hold several fields. They come after HeroID and Rank, which fixes the order for brace
// initialisation, and the defaulted comparison covers them too.
#define HD_SKILL_RECORD(Name, ...)                                  \
    struct Name {                                                   \
        int32_t HeroID = 0;                                         \
        int32_t Rank = 0;                                           \
        __VA_ARGS__                                                 \
        friend bool operator==(const Name&, const Name&) = default; \
    }
    HD_SKILL_RECORD(SkillMasterRollUp, int32_t Roll = 0;);  // extra copies of face Roll
    HD_SKILL_RECORD(SkillMasterLivingDown, int32_t Living = 0;);
    HD_SKILL_RECORD(SkillMasterFatigue, int32_t Fatigue = 0;);  // added to a card's energy cost
    // The payload is a list, so one record can grant several relics.
    HD_SKILL_RECORD(SkillMasterRelicTake, std::vector<int32_t> Relic;);  // held from the start
    HD_SKILL_RECORD(SkillMasterExpUp, SpecType Spec = SpecType::visual; int32_t Exp = 0;);
    HD_SKILL_RECORD(SkillMasterWorkMoney, int32_t Money = 0;);
    // Names a gauge but carries no amount.
    HD_SKILL_RECORD(SkillMasterRevival, LifeType Life = LifeType::heart;);
    HD_SKILL_RECORD(SkillMasterForceCandy, int32_t Candy = 0;);  // always offered first
    HD_SKILL_RECORD(SkillMasterForceShop, int32_t Relic = 0;);   // first in shops unless held
    HD_SKILL_RECORD(SkillMasterRest, int32_t Rest = 0;);
    HD_SKILL_RECORD(SkillMasterStartMoney, int32_t Money = 0;);
    HD_SKILL_RECORD(SkillMasterGoalUp, SpecType Spec = SpecType::visual; int32_t Goal = 0;);
    HD_SKILL_RECORD(SkillMasterDiscount, int32_t Discount = 0;);
    // Unlike RelicMasterDropRateUp, this names no drop occasion, just the rarity and its gain.
    HD_SKILL_RECORD(SkillMasterDropRateUp, int32_t Rare = 0; int32_t GainRate = 0;);
#undef HD_SKILL_RECORD

    // A new kind of skill needs a record above, a list here and an alias below the struct; the
    // comparison of SkillMaster then takes in the new list by itself.
    std::vector<SkillMasterRollUp> RollUp;
    std::vector<SkillMasterLivingDown> LivingDown;
    std::vector<SkillMasterFatigue> Fatigue;
    std::vector<SkillMasterRelicTake> RelicTake;
    std::vector<SkillMasterExpUp> ExpUp;
    std::vector<SkillMasterWorkMoney> WorkMoney;
    std::vector<SkillMasterRevival> Revival;
    std::vector<SkillMasterForceCandy> ForceCandy;
    std::vector<SkillMasterForceShop> ForceShop;
    std::vector<SkillMasterRest> Rest;
    std::vector<SkillMasterStartMoney> StartMoney;
    std::vector<SkillMasterGoalUp> GoalUp;
    std::vector<SkillMasterDiscount> Discount;
    std::vector<SkillMasterDropRateUp> DropRateUp;

    // Lists compare element by element, so the same records in another order make two masters
    // unequal.
    friend bool operator==(const SkillMaster&, const SkillMaster&) = default;
};

using SkillMasterRollUp = SkillMaster::SkillMasterRollUp;
using SkillMasterLivingDown = SkillMaster::SkillMasterLivingDown;
using SkillMasterFatigue = SkillMaster::SkillMasterFatigue;
using SkillMasterRelicTake = SkillMaster::SkillMasterRelicTake;
using SkillMasterExpUp = SkillMaster::SkillMasterExpUp;
using SkillMasterWorkMoney = SkillMaster::SkillMasterWorkMoney;
using SkillMasterRevival = SkillMaster::SkillMasterRevival;
using SkillMasterForceCandy = SkillMaster::SkillMasterForceCandy;
using SkillMasterForceShop = SkillMaster::SkillMasterForceShop;
using SkillMasterRest = SkillMaster::SkillMasterRest;
using SkillMasterStartMoney = SkillMaster::SkillMasterStartMoney;
using SkillMasterGoalUp = SkillMaster::SkillMasterGoalUp;
using SkillMasterDiscount = SkillMaster::SkillMasterDiscount;
using SkillMasterDropRateUp = SkillMaster::SkillMasterDropRateUp;

}  // namespace hd
