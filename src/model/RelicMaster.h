#pragma once
// The relics and their effects. A relic acts through every record that names its ID,
// and may have records of several kinds; the rules read these arrays in order.
#include <cstdint>
#include <vector>

#include "model/Enums.h"
#include "model/Life.h"

namespace hd {

struct RelicMaster {
    // One extra plain die in checks of Spec while held.
    struct RelicMasterDiceUp {
        int32_t RelicID = 0;
        SpecType Spec = SpecType::visual;
        friend bool operator==(const RelicMasterDiceUp&, const RelicMasterDiceUp&) = default;
    };
    // Spec points (and an energy cost) in checks of Spec, once or once per DiceCond face.
    struct RelicMasterExpUp {
        int32_t RelicID = 0;
        SpecType Spec = SpecType::visual;
        int32_t Value = 0;
        int32_t EnergyCost = 0;
        int32_t DiceCond = 0;  // 0: once per check
        friend bool operator==(const RelicMasterExpUp&, const RelicMasterExpUp&) = default;
    };
    // Spec points per pair of equal faces in checks of Spec.
    struct RelicMasterExpUpRepdigit {
        int32_t RelicID = 0;
        SpecType Spec = SpecType::visual;
        int32_t Value = 0;
        friend bool operator==(const RelicMasterExpUpRepdigit&,
                               const RelicMasterExpUpRepdigit&) = default;
    };
    // Raises the maximum of a gauge per copy held.
    struct RelicMasterLifeUp {
        int32_t RelicID = 0;
        LifeType Type = LifeType::heart;
        int32_t Value = 0;
        friend bool operator==(const RelicMasterLifeUp&, const RelicMasterLifeUp&) = default;
    };
    // More candies or relics offered, per copy held.
    struct RelicMasterChoiceUp {
        int32_t RelicID = 0;
        int32_t Dice = 0;
        SpecType DiceType = SpecType::visual;
        int32_t Chest = 0;
        int32_t Shop = 0;
        friend bool operator==(const RelicMasterChoiceUp&, const RelicMasterChoiceUp&) = default;
    };
    // Roll and gauges in every check, once or per copy of the pattern DiceCond.
    struct RelicMasterRollLifeUp {
        int32_t RelicID = 0;
        std::vector<int32_t> DiceCond;  // empty: once per check
        int32_t Roll = 0;
        hd::Life Life;
        friend bool operator==(const RelicMasterRollLifeUp&,
                               const RelicMasterRollLifeUp&) = default;
    };
    enum class RelicMasterRollLifeUpSpecialCond : int32_t {
        repdigit = 0,
        oddAll = 1,
        evenAll = 2,
        lessEqAll = 3,
    };
    // Roll and gauges times a multiplier in checks whose faces meet a condition.
    struct RelicMasterRollLifeUpSpecial {
        int32_t RelicID = 0;
        RelicMasterRollLifeUpSpecialCond CondType = RelicMasterRollLifeUpSpecialCond::repdigit;
        int32_t CondValue = 0;
        int32_t Roll = 0;
        hd::Life Life;
        friend bool operator==(const RelicMasterRollLifeUpSpecial&,
                               const RelicMasterRollLifeUpSpecial&) = default;
    };
    // More lots for a rarity in drops of one occasion, per copy held.
    struct RelicMasterDropRateUp {
        int32_t RelicID = 0;
        RelicDropType Type = RelicDropType::shop;
        int32_t Rare = 0;
        int32_t GainRate = 0;
        friend bool operator==(const RelicMasterDropRateUp&,
                               const RelicMasterDropRateUp&) = default;
    };
    // Roll, spec points and gauges in checks whose faces are all equal.
    struct RelicMasterAllUpSame {
        int32_t RelicID = 0;
        int32_t Exp = 0;
        int32_t Roll = 0;
        hd::Life Life;
        friend bool operator==(const RelicMasterAllUpSame&, const RelicMasterAllUpSame&) = default;
    };

    int32_t Num = 0;
    std::vector<RelicMasterDiceUp> DiceUp;
    std::vector<RelicMasterExpUp> ExpUp;
    std::vector<RelicMasterExpUpRepdigit> ExpUpRepdigit;
    std::vector<RelicMasterLifeUp> LifeUp;
    std::vector<RelicMasterChoiceUp> ChoiceUp;
    std::vector<RelicMasterRollLifeUp> RollLifeUp;
    std::vector<RelicMasterRollLifeUpSpecial> RollLifeUpSpecial;
    std::vector<RelicMasterDropRateUp> DropRateUp;
    std::vector<RelicMasterAllUpSame> AllUpSame;

    friend bool operator==(const RelicMaster&, const RelicMaster&) = default;
};

using RelicMasterDiceUp = RelicMaster::RelicMasterDiceUp;
using RelicMasterExpUp = RelicMaster::RelicMasterExpUp;
using RelicMasterExpUpRepdigit = RelicMaster::RelicMasterExpUpRepdigit;
using RelicMasterLifeUp = RelicMaster::RelicMasterLifeUp;
using RelicMasterChoiceUp = RelicMaster::RelicMasterChoiceUp;
using RelicMasterRollLifeUp = RelicMaster::RelicMasterRollLifeUp;
using RelicMasterRollLifeUpSpecialCond = RelicMaster::RelicMasterRollLifeUpSpecialCond;
using RelicMasterRollLifeUpSpecial = RelicMaster::RelicMasterRollLifeUpSpecial;
using RelicMasterDropRateUp = RelicMaster::RelicMasterDropRateUp;
using RelicMasterAllUpSame = RelicMaster::RelicMasterAllUpSame;

}  // namespace hd
