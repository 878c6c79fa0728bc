/*
 * Turns parsed JSON into the master structs, with one reader for each struct. A reader wraps the
 * object in JsonFields, takes its fields by key and ends with Done, so a key that no line asks for
 * is an error; records and lot repeat that pattern for nested objects. A new member therefore
 * needs a read here before data files can contain it. The readers compare no ranges: IDs, sizes
 * and references between masters are left to Level::Validate, which needs the masters together.
 */
#include "model/MasterJson.h"

namespace hd {
namespace {

// Reads one record: read(fields) fills it, then unknown fields are rejected.
template <typename T, typename F>
std::vector<T> records(JsonFields& parent, const char* key, F read) {
    // T appears only in the return type, so callers must spell it out, while F is deduced. Done
    // has to follow read, because the fields count as known only once read has asked for them.
    return parent[key].Records<T>([&](const JsonValue& v) {
        JsonFields f(v);
        T record = read(f);
        f.Done();
        return record;
    });
}

// Keeps the parser and its label together for every spec field. The key is a parameter because it
// varies: "Spec" in most records, "DiceType" in ChoiceUp.
SpecType spec(JsonFields& f, const char* key) {
    return f[key].Enum<SpecType>(ParseSpecType, "spec");
}
// Reads which gauge is meant, not an amount. Amounts for the three gauges go through LifeValue
// instead, and the key "Life" is used for both: a gauge name in the Revival skill, amounts in
// RollLifeUp.
LifeType life(JsonFields& f, const char* key) {
    return f[key].Enum<LifeType>(ParseLifeType, "gauge");
}

RelicRareMaster::RelicRareMasterLot lot(const JsonValue& v) {
    JsonFields f(v);
    // The braces fill the struct by position, so the reads must stay in the order of its members.
    // All five are plain numbers, and a swapped pair would still compile.
    RelicRareMaster::RelicRareMasterLot l{f["One"].Int(), f["Two"].Int(), f["Three"].Int(),
                                          f["Four"].Int(), f["Five"].Int()};
    f.Done();
    return l;
}

}  // namespace

// Serves as the parser for CondType below. The match is exact, so "OddAll" gives nullopt, and a
// new enumerator cannot be used in data until it has a line here.
std::optional<RelicMaster::RelicMasterRollLifeUpSpecialCond> ParseRollLifeUpSpecialCond(
    std::string_view name) {
    using C = RelicMaster::RelicMasterRollLifeUpSpecialCond;
    if (name == "repdigit")
        return C::repdigit;
    if (name == "oddAll")
        return C::oddAll;
    if (name == "evenAll")
        return C::evenAll;
    if (name == "lessEqAll")
        return C::lessEqAll;
    return std::nullopt;
}

hd::MasterDefault ReadMasterDefault(const JsonValue& json) {
    JsonFields f(json);
    hd::MasterDefault m;
    m.MaxHeart = f["MaxHeart"].Int();
    m.MaxEnergy = f["MaxEnergy"].Int();
    m.StartMoney = f["StartMoney"].Int();
    m.WorkMoney = f["WorkMoney"].Int();
    m.BonusWorkMoney = f["BonusWorkMoney"].Int();
    m.ExpTable = f["ExpTable"].Ints();
    m.BaseExp = f["BaseExp"].Int();
    m.BonusExp = f["BonusExp"].Int();
    m.PickableCandyNum = f["PickableCandyNum"].Int();
    m.PickableRelicNum = f["PickableRelicNum"].Int();
    m.Living = f["Living"].Int();
    m.FatigueSuccess = f["FatigueSuccess"].Int();
    m.Fatigue = f["Fatigue"].Int();
    m.RestEnergy = f["RestEnergy"].Int();
    // Each row is an object with one list: {"Week": [10, 20]} as the first row means goal 10 in
    // week 0 and 20 in week 1 of floor 1.
    m.FloorGoal = records<hd::MasterDefault::WeekGoal>(f, "FloorGoal", [](JsonFields& r) {
        return hd::MasterDefault::WeekGoal{r["Week"].Ints()};
    });
    m.BossGoalRate = f["BossGoalRate"].Int();
    f.Done();
    return m;
}

DeckMaster ReadDeckMaster(const JsonValue& json) {
    JsonFields f(json);
    DeckMaster m;
    m.FloorTurn = f["FloorTurn"].Ints();
    m.WeekTurn = f["WeekTurn"].Int();
    m.WeekEndTurn = f["WeekEndTurn"].Int();
    m.CardInHand = f["CardInHand"].Int();
    m.TrainingCards = f["TrainingCards"].Enums<CardType>(ParseCardType, "card");
    m.WorkCards = f["WorkCards"].Enums<CardType>(ParseCardType, "card");
    m.RelicCards = f["RelicCards"].Enums<CardType>(ParseCardType, "card");
    m.CanDateFloor = f["CanDateFloor"].Int();
    f.Done();
    return m;
}

CandyMaster ReadCandyMaster(const JsonValue& json) {
    JsonFields f(json);
    CandyMaster m;
    // Num is read from its own field rather than taken from the length of Table, which gives
    // Level::Validate two numbers to hold against each other.
    m.Num = f["Num"].Int();
    // DiceValue takes the whole JSON value of an entry, so the records helper with its own
    // JsonFields is not used here.
    m.Table = f["Table"].Records<Dice>([](const JsonValue& v) { return v.DiceValue(); });
    f.Done();
    return m;
}

RelicMaster ReadRelicMaster(const JsonValue& json) {
    using M = RelicMaster;
    JsonFields f(json);
    M m;
    m.Num = f["Num"].Int();
    m.DiceUp = records<M::RelicMasterDiceUp>(f, "DiceUp", [](JsonFields& r) {
        return M::RelicMasterDiceUp{r["RelicID"].Int(), spec(r, "Spec")};
    });
    // Value, EnergyCost and DiceCond are all plain numbers filled by position, so their order must
    // follow the struct; the compiler would not notice a swap. The other brace-built records here
    // follow the same rule.
    m.ExpUp = records<M::RelicMasterExpUp>(f, "ExpUp", [](JsonFields& r) {
        return M::RelicMasterExpUp{r["RelicID"].Int(), spec(r, "Spec"), r["Value"].Int(),
                                   r["EnergyCost"].Int(), r["DiceCond"].Int()};
    });
    m.ExpUpRepdigit = records<M::RelicMasterExpUpRepdigit>(f, "ExpUpRepdigit", [](JsonFields& r) {
        return M::RelicMasterExpUpRepdigit{r["RelicID"].Int(), spec(r, "Spec"), r["Value"].Int()};
    });
    m.LifeUp = records<M::RelicMasterLifeUp>(f, "LifeUp", [](JsonFields& r) {
        return M::RelicMasterLifeUp{r["RelicID"].Int(), life(r, "Type"), r["Value"].Int()};
    });
    m.ChoiceUp = records<M::RelicMasterChoiceUp>(f, "ChoiceUp", [](JsonFields& r) {
        return M::RelicMasterChoiceUp{r["RelicID"].Int(), r["Dice"].Int(), spec(r, "DiceType"),
                                      r["Chest"].Int(), r["Shop"].Int()};
    });
    // DiceCond is a list of numbers here but a single number in ExpUp, so the two cannot share a
    // read.
    m.RollLifeUp = records<M::RelicMasterRollLifeUp>(f, "RollLifeUp", [](JsonFields& r) {
        return M::RelicMasterRollLifeUp{r["RelicID"].Int(), r["DiceCond"].Ints(), r["Roll"].Int(),
                                        r["Life"].LifeValue()};
    });
    m.RollLifeUpSpecial =
        records<M::RelicMasterRollLifeUpSpecial>(f, "RollLifeUpSpecial", [](JsonFields& r) {
            // Filled by member name, so the order of these lines does not decide which member gets
            // which value.
            M::RelicMasterRollLifeUpSpecial s;
            s.RelicID = r["RelicID"].Int();
            s.CondType = r["CondType"].Enum<M::RelicMasterRollLifeUpSpecialCond>(
                ParseRollLifeUpSpecialCond, "condition");
            s.CondValue = r["CondValue"].Int();
            s.Roll = r["Roll"].Int();
            s.Life = r["Life"].LifeValue();
            return s;
        });
    m.DropRateUp = records<M::RelicMasterDropRateUp>(f, "DropRateUp", [](JsonFields& r) {
        return M::RelicMasterDropRateUp{
            r["RelicID"].Int(), r["Type"].Enum<RelicDropType>(ParseRelicDropType, "drop type"),
            r["Rare"].Int(), r["GainRate"].Int()};
    });
    m.AllUpSame = records<M::RelicMasterAllUpSame>(f, "AllUpSame", [](JsonFields& r) {
        return M::RelicMasterAllUpSame{r["RelicID"].Int(), r["Exp"].Int(), r["Roll"].Int(),
                                       r["Life"].LifeValue()};
    });
    f.Done();
    return m;
}

RelicRareMaster ReadRelicRareMaster(const JsonValue& json) {
    JsonFields f(json);
    RelicRareMaster m;
    m.Table = f["Table"].Ints();
    m.PriceTable = f["PriceTable"].Ints();
    // The four lots have the same shape, and each call closes its own nested object; the Done
    // below covers just the outer keys.
    m.Shop = lot(f["Shop"]);
    m.Chest = lot(f["Chest"]);
    m.Date = lot(f["Date"]);
    m.Boss = lot(f["Boss"]);
    f.Done();
    return m;
}

HeroMaster ReadHeroMaster(const JsonValue& json) {
    JsonFields f(json);
    HeroMaster m;
    m.Num = f["Num"].Int();
    // A theme entry is a single colour value, not an object with named fields, so it also bypasses
    // the records helper.
    m.Theme =
        f["Theme"].Records<ThemeColor>([](const JsonValue& v) { return v.ThemeColorValue(); });
    m.ExpTable = f["ExpTable"].Ints();
    f.Done();
    return m;
}

SkillMaster ReadSkillMaster(const JsonValue& json) {
    using M = SkillMaster;
    JsonFields f(json);
    M m;
    // Every skill record starts with HeroID and Rank.
    auto head = [](JsonFields& r, auto& s) {
        s.HeroID = r["HeroID"].Int();
        s.Rank = r["Rank"].Int();
    };
// #Field turns the member name into the JSON key, so RollUp is read from "RollUp" and renaming a
// member changes the data format. The body may hold several statements split by semicolons, but a
// comma outside parentheses would be taken as the start of another macro argument; angle brackets
// and braces do not protect it.
#define HD_READ_SKILL(Field, Type, body)                       \
    m.Field = records<M::Type>(f, #Field, [&](JsonFields& r) { \
        M::Type s;                                             \
        head(r, s);                                            \
        body;                                                  \
        return s;                                              \
    })
    HD_READ_SKILL(RollUp, SkillMasterRollUp, s.Roll = r["Roll"].Int());
    HD_READ_SKILL(LivingDown, SkillMasterLivingDown, s.Living = r["Living"].Int());
    HD_READ_SKILL(Fatigue, SkillMasterFatigue, s.Fatigue = r["Fatigue"].Int());
    HD_READ_SKILL(RelicTake, SkillMasterRelicTake, s.Relic = r["Relic"].Ints());
    HD_READ_SKILL(ExpUp, SkillMasterExpUp, s.Spec = spec(r, "Spec"); s.Exp = r["Exp"].Int());
    HD_READ_SKILL(WorkMoney, SkillMasterWorkMoney, s.Money = r["Money"].Int());
    HD_READ_SKILL(Revival, SkillMasterRevival, s.Life = life(r, "Life"));
    HD_READ_SKILL(ForceCandy, SkillMasterForceCandy, s.Candy = r["Candy"].Int());
    HD_READ_SKILL(ForceShop, SkillMasterForceShop, s.Relic = r["Relic"].Int());
    HD_READ_SKILL(Rest, SkillMasterRest, s.Rest = r["Rest"].Int());
    HD_READ_SKILL(StartMoney, SkillMasterStartMoney, s.Money = r["Money"].Int());
    HD_READ_SKILL(GoalUp, SkillMasterGoalUp, s.Spec = spec(r, "Spec"); s.Goal = r["Goal"].Int());
    HD_READ_SKILL(Discount, SkillMasterDiscount, s.Discount = r["Discount"].Int());
    HD_READ_SKILL(DropRateUp, SkillMasterDropRateUp, s.Rare = r["Rare"].Int();
                  s.GainRate = r["GainRate"].Int());
#undef HD_READ_SKILL
    // Must stay below the last HD_READ_SKILL line, since each of those asks for one more key of
    // the outer object.
    f.Done();
    return m;
}

MissionMaster ReadMissionMaster(const JsonValue& json) {
    using M = MissionMaster;
    JsonFields f(json);
    M m;
    m.Num = f["Num"].Int();
    m.Score = f["Score"].Ints();
// Follows the same scheme and the same comma rule as the skill macro, but the common part is the
// MissionID alone, so it is read inline.
#define HD_READ_MISSION(Field, Type, body)                     \
    m.Field = records<M::Type>(f, #Field, [&](JsonFields& r) { \
        M::Type s;                                             \
        s.MissionID = r["MissionID"].Int();                    \
        body;                                                  \
        return s;                                              \
    })
    HD_READ_MISSION(AliveDay, MissionMasterAliveDay, s.Day = r["Day"].Int());
    // Cause is the name of a gauge, using the same names as the Type of a LifeUp relic.
    HD_READ_MISSION(DeadCause, MissionMasterDeadCause, s.Cause = life(r, "Cause"));
    HD_READ_MISSION(Roll, MissionMasterRoll, s.DiceCond = r["DiceCond"].Ints());
    HD_READ_MISSION(RollRepdigit, MissionMasterRollRepdigit, s.Repdigit = r["Repdigit"].Int());
    HD_READ_MISSION(Relic, MissionMasterRelic, s.Relic = r["Relic"].Ints());
    HD_READ_MISSION(NGCard, MissionMasterNGCard,
                    s.Card = r["Card"].Enums<CardType>(ParseCardType, "card");
                    s.AliveDay = r["AliveDay"].Int());
    HD_READ_MISSION(OneCandy, MissionMasterOneCandy, s.Candy = r["Candy"].Int();
                    s.AliveDay = r["AliveDay"].Int());
    // A single ID under the key "RelicID", whereas the Relic mission above takes a list under
    // "Relic".
    HD_READ_MISSION(RelicEffect, MissionMasterRelicEffect, s.RelicID = r["RelicID"].Int());
    HD_READ_MISSION(GoalHero, MissionMasterGoalHero, s.HeroID = r["HeroID"].Int());
#undef HD_READ_MISSION
    f.Done();
    return m;
}

}  // namespace hd
