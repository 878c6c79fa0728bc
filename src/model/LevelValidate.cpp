/*
 * Walks through the masters of a Level in a fixed order and throws a DataError at the first rule
 * that fails, so one run reports one problem. Level::Validate holds the rules, while small helpers
 * build the path of the faulty field and hand the outcome to require, which does the throwing. The
 * order matters: later checks divide by, index with or compare against values that earlier ones
 * have already bounded, such as WeekTurn, the number of floors and the Num of a master. Nothing in
 * the Level is changed.
 */
#include <algorithm>

#include "model/DataError.h"
#include "model/Level.h"

// The properties of the masters that the rules rely on, checked once when a Level is
// made, so that dealing never loops and no rule reads past an array.
namespace hd {
namespace {

// Counts from 0, so at("ExpTable", 2) gives "ExpTable[2]". Calls nest for lists inside records, as
// in "RelicTake[1].Relic[0]".
std::string at(const std::string& field, size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// The arguments are evaluated before the call, so the message is built even when ok is true.
// Whatever it reads must therefore be valid for good and bad data alike.
void require(bool ok, const char* file, const std::string& field, const std::string& what) {
    if (!ok)
        throw DataError(file, field, what);
}

// A table of thresholds: non-empty, every entry positive.
void checkExpTable(const char* file, const std::vector<int32_t>& table) {
    // The loop below passes an empty table without complaint, so emptiness needs its own check.
    require(!table.empty(), file, "ExpTable", "must not be empty");
    for (size_t i = 0; i < table.size(); ++i) {
        require(table[i] > 0, file, at("ExpTable", i), "must be positive");
    }
}

// The per-ID array of a master holds one entry per ID.
void checkPerId(const char* file, const char* field, size_t size, int32_t num) {
    // The size is widened to a signed 64-bit number so that a negative num compares as unequal
    // instead of wrapping to a huge unsigned value.
    require(static_cast<int64_t>(size) == num, file, field,
            "needs one entry per ID (" + std::to_string(num) + "), has " + std::to_string(size));
}

// Every record's ID field lies within 0 … num − 1.
template <typename R, typename M>
void checkIds(const char* file, const char* field, const std::vector<R>& records, M R::*id,
              const char* idName, int32_t num, const char* kind) {
    // The pointer to member picks the field, so one template serves every record type. With num 3,
    // IDs 0 to 2 pass and 3 throws "relic 3 is not in 0 … 2". An empty array passes.
    for (size_t i = 0; i < records.size(); ++i) {
        const int32_t v = records[i].*id;
        require(v >= 0 && v < num, file, at(field, i) + "." + idName,
                kind + std::string(" ") + std::to_string(v) + " is not in 0 … " +
                    std::to_string(num - 1));
    }
}

// The same range rule for records that hold a list of IDs; the path gives the position of both the
// record and the entry. An empty list passes.
template <typename R>
void checkIdLists(const char* file, const char* field, const std::vector<R>& records,
                  std::vector<int32_t> R::*ids, const char* idName, int32_t num, const char* kind) {
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& list = records[i].*ids;
        for (size_t j = 0; j < list.size(); ++j) {
            require(list[j] >= 0 && list[j] < num, file, at(at(field, i) + "." + idName, j),
                    kind + std::string(" ") + std::to_string(list[j]) + " is not in 0 … " +
                        std::to_string(num - 1));
        }
    }
}

}  // namespace

void Level::Validate() const {
    // The calendar.
    const char* deckFile = "DeckMaster.json";
    require(!Deck.FloorTurn.empty(), deckFile, "FloorTurn", "needs at least one floor");
    for (size_t i = 0; i < Deck.FloorTurn.size(); ++i) {
        require(Deck.FloorTurn[i] >= 1, deckFile, at("FloorTurn", i), "must be at least 1");
    }
    // The goal loop further down divides by WeekTurn, so zero must be ruled out before it.
    require(Deck.WeekTurn >= 1, deckFile, "WeekTurn", "must be at least 1");
    require(Deck.WeekEndTurn >= 0, deckFile, "WeekEndTurn", "must not be negative");
    // Both numbers are known to be non-negative by now, so the subtraction cannot overflow.
    // WeekTurn 7 with WeekEndTurn 2 leaves 5 weekdays; 7 with 7 fails.
    require(Deck.WeekTurn - Deck.WeekEndTurn >= 1, deckFile, "WeekEndTurn",
            "must leave at least one weekday in a week");
    // An empty TrainingCards fails here whatever CardInHand is, because no number is both at least
    // 1 and at most 0. That is why it has no emptiness check of its own, unlike WorkCards.
    require(
        Deck.CardInHand >= 1 && static_cast<size_t>(Deck.CardInHand) <= Deck.TrainingCards.size(),
        deckFile, "CardInHand",
        "must be between 1 and the number of TrainingCards (" +
            std::to_string(Deck.TrainingCards.size()) + ")");
    require(!Deck.WorkCards.empty(), deckFile, "WorkCards", "must not be empty");
    // Floor 1 allows the fewest relic cards: no date below CanDateFloor.
    const bool relicOnFloor1 =
        std::any_of(Deck.RelicCards.begin(), Deck.RelicCards.end(),
                    [&](CardType c) { return c != CardType::date || Deck.CanDateFloor <= 1; });
    // An empty RelicCards fails as well, since any_of over nothing is false. A list of dates alone
    // passes with CanDateFloor 1 and fails with 2.
    require(relicOnFloor1, deckFile, "RelicCards",
            "needs a card allowed on floor 1 (a date is allowed from CanDateFloor)");

    // The goals of every week with a check. Weekend days use the previous floor's row
    // (floor 1's weekends its own).
    const char* defaultFile = "MasterDefault.json";
    checkExpTable(defaultFile, MasterDefault.ExpTable);
    const size_t floors = Deck.FloorTurn.size();
    // Must come before the loop, which indexes FloorGoal with rows below floors. Extra rows are
    // accepted.
    require(MasterDefault.FloorGoal.size() >= floors, defaultFile, "FloorGoal",
            "needs a row for each of the " + std::to_string(floors) + " floors");
    const int32_t weekdays = Deck.WeekTurn - Deck.WeekEndTurn;
    for (size_t f = 0; f < floors; ++f) {
        // The last turn of a floor asks for no week goal, so a floor with FloorTurn 1 needs none
        // at all.
        for (int32_t i = 0; i < Deck.FloorTurn[f] - 1; ++i) {
            const size_t week = static_cast<size_t>(i / Deck.WeekTurn);
            const bool weekend = i % Deck.WeekTurn >= weekdays;
            // With WeekTurn 7 and 5 weekdays, turn index 12 lies in week 1 (12 / 7) and is a
            // weekend day (12 % 7 = 5), so on the third floor (f = 2) it uses row 1. The f > 0
            // test also keeps the unsigned f - 1 from wrapping on the first floor.
            const size_t row = weekend && f > 0 ? f - 1 : f;
            // A row may need more weeks than its own floor has, when the next floor is longer and
            // its weekends reach back to this row. The message therefore names the floor that
            // asks, counted from 1, while the row and week count from 0.
            require(week < MasterDefault.FloorGoal[row].Week.size(), defaultFile,
                    at("FloorGoal", row) + ".Week",
                    "needs a goal for week " + std::to_string(week) + " (used on floor " +
                        std::to_string(f + 1) + (weekend ? " weekends)" : ")"));
        }
    }

    // The dice.
    const char* candyFile = "CandyMaster.json";
    require(Candy.Num >= 5, candyFile, "Num",
            "must be at least 5: candies 0 to 4 are owned from the start");
    checkPerId(candyFile, "Table", Candy.Table.size(), Candy.Num);

    // The heroes.
    const char* heroFile = "HeroMaster.json";
    require(Hero.Num >= 2, heroFile, "Num", "must be at least 2: heroes 0 and 1 start owned");
    checkPerId(heroFile, "Theme", Hero.Theme.size(), Hero.Num);
    checkExpTable(heroFile, Hero.ExpTable);

    // The relics; relic 0 is what a drop offers when nothing is left.
    const char* relicFile = "RelicMaster.json";
    const int32_t relics = Relic.Num;
    require(relics >= 1, relicFile, "Num", "must be at least 1");
    // The record type is taken from records[0] inside decltype, which is not evaluated, so an
    // empty array is fine. Any record with a RelicID member fits, but a new kind of record is
    // checked only once it gets its own call below.
    const auto relicIds = [&](const char* field, const auto& records) {
        checkIds(relicFile, field, records, &std::decay_t<decltype(records[0])>::RelicID, "RelicID",
                 relics, "relic");
    };
    relicIds("DiceUp", Relic.DiceUp);
    relicIds("ExpUp", Relic.ExpUp);
    relicIds("ExpUpRepdigit", Relic.ExpUpRepdigit);
    relicIds("LifeUp", Relic.LifeUp);
    relicIds("ChoiceUp", Relic.ChoiceUp);
    relicIds("RollLifeUp", Relic.RollLifeUp);
    relicIds("RollLifeUpSpecial", Relic.RollLifeUpSpecial);
    relicIds("DropRateUp", Relic.DropRateUp);
    relicIds("AllUpSame", Relic.AllUpSame);

    const char* rareFile = "RelicRareMaster.json";
    checkPerId(rareFile, "Table", RelicRare.Table.size(), relics);
    require(!RelicRare.PriceTable.empty(), rareFile, "PriceTable", "must not be empty");
    const auto rarities = static_cast<int32_t>(RelicRare.PriceTable.size());
    for (size_t i = 0; i < RelicRare.Table.size(); ++i) {
        // Rarities count from 1, unlike IDs: with five prices, 1 to 5 pass while 0 and 6 fail.
        require(RelicRare.Table[i] >= 1 && RelicRare.Table[i] <= rarities, rareFile, at("Table", i),
                "rarity " + std::to_string(RelicRare.Table[i]) + " is not in 1 … " +
                    std::to_string(rarities) + " (the PriceTable length)");
    }

    // Skills name heroes, relics and candies of the masters.
    const char* skillFile = "SkillMaster.json";
    const auto heroIds = [&](const char* field, const auto& records) {
        checkIds(skillFile, field, records, &std::decay_t<decltype(records[0])>::HeroID, "HeroID",
                 Hero.Num, "hero");
    };
    heroIds("RollUp", Skill.RollUp);
    heroIds("LivingDown", Skill.LivingDown);
    heroIds("Fatigue", Skill.Fatigue);
    heroIds("RelicTake", Skill.RelicTake);
    heroIds("ExpUp", Skill.ExpUp);
    heroIds("WorkMoney", Skill.WorkMoney);
    heroIds("Revival", Skill.Revival);
    heroIds("ForceCandy", Skill.ForceCandy);
    heroIds("ForceShop", Skill.ForceShop);
    heroIds("Rest", Skill.Rest);
    heroIds("StartMoney", Skill.StartMoney);
    heroIds("GoalUp", Skill.GoalUp);
    heroIds("Discount", Skill.Discount);
    heroIds("DropRateUp", Skill.DropRateUp);
    // Records that refer to something besides their hero get a second pass. Relic is a list in
    // RelicTake but a single ID in ForceShop, hence the different helpers.
    checkIdLists(skillFile, "RelicTake", Skill.RelicTake, &SkillMasterRelicTake::Relic, "Relic",
                 relics, "relic");
    checkIds(skillFile, "ForceShop", Skill.ForceShop, &SkillMasterForceShop::Relic, "Relic", relics,
             "relic");
    checkIds(skillFile, "ForceCandy", Skill.ForceCandy, &SkillMasterForceCandy::Candy, "Candy",
             Candy.Num, "candy");

    // Missions.
    const char* missionFile = "MissionMaster.json";
    // Zero missions are allowed; then Score must be empty and any mission record fails its
    // MissionID check.
    require(Mission.Num >= 0, missionFile, "Num", "must not be negative");
    checkPerId(missionFile, "Score", Mission.Score.size(), Mission.Num);
    // Scores become experience, which only grows.
    for (size_t i = 0; i < Mission.Score.size(); ++i)
        require(Mission.Score[i] >= 0, missionFile, at("Score", i), "must not be negative");
    const auto missionIds = [&](const char* field, const auto& records) {
        checkIds(missionFile, field, records, &std::decay_t<decltype(records[0])>::MissionID,
                 "MissionID", Mission.Num, "mission");
    };
    missionIds("AliveDay", Mission.AliveDay);
    missionIds("DeadCause", Mission.DeadCause);
    missionIds("Roll", Mission.Roll);
    missionIds("RollRepdigit", Mission.RollRepdigit);
    missionIds("Relic", Mission.Relic);
    missionIds("NGCard", Mission.NGCard);
    missionIds("OneCandy", Mission.OneCandy);
    missionIds("RelicEffect", Mission.RelicEffect);
    missionIds("GoalHero", Mission.GoalHero);
    for (size_t i = 0; i < Mission.Roll.size(); ++i) {
        require(!Mission.Roll[i].DiceCond.empty(), missionFile, at("Roll", i) + ".DiceCond",
                "must not be empty");
    }
    checkIdLists(missionFile, "Relic", Mission.Relic, &MissionMasterRelic::Relic, "Relic", relics,
                 "relic");
    // These records carry two references, the MissionID checked above and an ID into another
    // master, and each is held against the Num of its own master.
    checkIds(missionFile, "OneCandy", Mission.OneCandy, &MissionMasterOneCandy::Candy, "Candy",
             Candy.Num, "candy");
    checkIds(missionFile, "RelicEffect", Mission.RelicEffect, &MissionMasterRelicEffect::RelicID,
             "RelicID", relics, "relic");
    checkIds(missionFile, "GoalHero", Mission.GoalHero, &MissionMasterGoalHero::HeroID, "HeroID",
             Hero.Num, "hero");
}

}  // namespace hd
