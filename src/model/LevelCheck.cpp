/*
 * Sets the goal of a check, rolls its dice and turns the finished roll into gains, which come back
 * as values for the caller to apply. Goal leans on the calendar functions Turn2Floor, floorDay and
 * IsFloorTail. Hero skills come in through forSkills, whose callbacks adjust a local total. The
 * methods are const, so what they depend on is the master data and their arguments. Spec values
 * are experience points: SpecSum caps them, while SpecRank, SpecLevel and RankExp read them
 * against MasterDefault.ExpTable.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "model/Level.h"

// Dice checks: the goal of a day, the roll of one die, the dice of a check, what relics
// make of a finished roll, and spec growth and levels.
namespace hd {
namespace {

// Relics the dice row shows, and relics reported after a check as having changed the
// gauges. Fixed by the game design together with the relic master.
constexpr std::array<int32_t, 13> weaponRelics = {20, 37, 44, 65, 66, 67, 68,
                                                  69, 70, 71, 72, 73, 74};

// The ranges overlap with weaponRelics at 20 and 37, so one relic can pass both filters, while 44
// and 65 to 74 belong to the dice row alone.
bool isGaugeRelic(int32_t id) {
    return (id >= 4 && id <= 7) || (id >= 16 && id <= 28) || (id >= 37 && id <= 43) ||
           (id >= 45 && id <= 64);
}

bool held(const std::vector<int32_t>& playerRelic, int32_t id) {
    return std::find(playerRelic.begin(), playerRelic.end(), id) != playerRelic.end();
}

// Reads the present value and writes back the sum, so several relics that raise the same spec in
// one check add up.
void addSpec(hd::Spec& s, SpecType t, int32_t v) {
    s.Set(t, s[t] + v);
}

// Keeps the order of first appearance and drops repeats: {44, 20, 44} with both accepted gives
// {44, 20}.
template <typename Pred>
std::vector<int32_t> distinctWhere(const std::vector<int32_t>& relic, Pred keep) {
    std::vector<int32_t> out;
    for (int32_t id : relic) {
        if (keep(id) && std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    }
    return out;
}

}  // namespace

// The last day of a floor takes a goal that grows with the floor number; other days look it up by
// floor and week. With WeekTurn 7 and WeekEndTurn 2, day index 12 of floor 3 is week 1, d 5, a
// weekend, so it reads row 1, the goals of floor 2.
int32_t Level::Goal(int32_t turn, SpecType spec, int32_t heroID, int32_t heroExp) const {
    const int32_t floor = Turn2Floor(turn);
    int32_t goal = 0;
    if (IsFloorTail(turn)) {
        goal = MasterDefault.BossGoalRate * floor;
    } else {
        const int32_t i = floorDay(turn).second;
        const int32_t week = i / Deck.WeekTurn;
        const int32_t d = i % Deck.WeekTurn;
        // Weekends use the previous floor's goals; floor 1 has none before it and uses
        // its own.
        int32_t row = d < Deck.WeekTurn - Deck.WeekEndTurn ? floor - 1 : floor - 2;
        row = std::max(row, 0);
        // The at calls throw when the goal table has no such row or week, so FloorGoal must cover
        // the whole calendar.
        goal = MasterDefault.FloorGoal.at(static_cast<size_t>(row))
                   .Week.at(static_cast<size_t>(std::max(week, 0)));
    }
    // Added after the branch, so skill goals count on boss days as well as on ordinary ones.
    forSkills(Skill.GoalUp, heroID, heroExp, [&](const auto& r) {
        if (r.Spec == spec)
            goal += r.Goal;
    });
    return goal;
}

// Picks evenly from a pool of faces in which skills add weight. For faces 1 to 6 and one RollUp
// skill for 6, the pool has seven entries and 6 comes up two times in seven.
int32_t Level::RollDice(Random& rng, int32_t candyID, int32_t heroID, int32_t heroExp) const {
    const auto faces = Candy.Table.at(static_cast<size_t>(candyID)).Rolls();
    std::vector<int32_t> pool(faces.begin(), faces.end());
    forSkills(Skill.RollUp, heroID, heroExp, [&](const auto& r) {
        // Counts in faces, not in the growing pool: two skills for the same face give three times
        // its weight, not four. A face the candy lacks adds nothing.
        const auto k = std::count(faces.begin(), faces.end(), r.Roll);
        pool.insert(pool.end(), static_cast<size_t>(k), r.Roll);
    });
    return pool[static_cast<size_t>(rng.Range(0, static_cast<int32_t>(pool.size())))];
}

// Returns a copy of the dice for the spec, empty if the player has no list for it, plus one die 0
// for each held copy of a matching relic. Several DiceUp rows that match the same relic still add
// one die, because any_of only asks whether there is one.
std::vector<int32_t> Level::Weapon(const PlayerState& player, SpecType spec) const {
    const std::vector<int32_t>* list = player.Weapon[spec];
    std::vector<int32_t> dice = list ? *list : std::vector<int32_t>{};
    for (int32_t r : player.Relic) {
        const bool diceUp =
            std::any_of(Relic.DiceUp.begin(), Relic.DiceUp.end(),
                        [&](const auto& d) { return d.RelicID == r && d.Spec == spec; });
        if (diceUp)
            dice.push_back(0);
    }
    return dice;
}

// Goes through the relic tables first and the missions last. A relic works once here however many
// copies are held, since held only tests for presence. Each entry in res.Relic pairs a relic with
// the roll it added, 0 if it gave experience alone.
Level::ResolveDiceRelicResult Level::ResolveDiceRelic(const std::vector<int32_t>& playerRelic,
                                                      SpecType spec,
                                                      const std::vector<int32_t>& roll) const {
    ResolveDiceRelicResult res;
    const auto faces = static_cast<int32_t>(roll.size());
    const auto all = [&](auto pred) { return std::all_of(roll.begin(), roll.end(), pred); };
    // The faces are counted once for every relic and mission that asks.
    const Util::ValueTally<int32_t> faceCount(roll);

    for (const auto& r : Relic.RollLifeUp) {
        if (!held(playerRelic, r.RelicID))
            continue;
        // An empty condition means the relic works once on any roll. Otherwise the count
        // multiplies the gains: a count of 3 with Roll 2 adds 6.
        const int32_t m = r.DiceCond.empty() ? 1 : Util::Count(faceCount, r.DiceCond);
        if (m < 1)
            continue;
        res.GainRoll += r.Roll * m;
        res.GainLife = res.GainLife + r.Life * m;
        res.Relic.push_back({r.RelicID, r.Roll * m});
    }
    using Cond = RelicMaster::RelicMasterRollLifeUpSpecialCond;
    for (const auto& r : Relic.RollLifeUpSpecial) {
        if (!held(playerRelic, r.RelicID))
            continue;
        int32_t m = 0;
        // The continue statements skip to the next relic, while break leaves the switch and
        // applies the gain. The three conditions on the whole roll multiply by the number of dice,
        // so four odd dice with Roll 1 add 4.
        switch (r.CondType) {
            case Cond::repdigit:
                m = Util::RepdigitCount(faceCount, r.CondValue);
                if (m < 1)
                    continue;
                break;
            case Cond::oddAll:
                if (!all([](int32_t v) { return v % 2 == 1; }))
                    continue;
                m = faces;
                break;
            case Cond::evenAll:
                if (!all([](int32_t v) { return (v & 1) == 0; }))
                    continue;
                m = faces;
                break;
            case Cond::lessEqAll:
                if (!all([&](int32_t v) { return v <= r.CondValue; }))
                    continue;
                m = faces;
                break;
            default:
                continue;
        }
        res.GainRoll += r.Roll * m;
        res.GainLife = res.GainLife + r.Life * m;
        res.Relic.push_back({r.RelicID, r.Roll * m});
    }
    for (const auto& r : Relic.ExpUp) {
        if (r.Spec != spec || !held(playerRelic, r.RelicID))
            continue;
        // A DiceCond of 0 means no condition. Value and EnergyCost both scale with the matches:
        // two matches with Value 3 and EnergyCost 1 give 6 experience and take 2 energy. With no
        // match the sums add zero and the relic is not reported.
        const auto m = r.DiceCond == 0
                           ? 1
                           : static_cast<int32_t>(std::count(roll.begin(), roll.end(), r.DiceCond));
        addSpec(res.GainSpec, spec, r.Value * m);
        res.GainLife.Energy -= r.EnergyCost * m;
        if (m >= 1)
            res.Relic.push_back({r.RelicID, 0});
    }
    for (const auto& r : Relic.ExpUpRepdigit) {
        if (r.Spec != spec || !held(playerRelic, r.RelicID))
            continue;
        const int32_t m = Util::RepdigitCount(faceCount, 2);
        if (m < 1)
            continue;
        addSpec(res.GainSpec, spec, r.Value * m);
        res.Relic.push_back({r.RelicID, 0});
    }
    for (const auto& r : Relic.AllUpSame) {
        if (!held(playerRelic, r.RelicID))
            continue;
        // A single die counts as all the same, and so does an empty roll. The gain is flat and
        // does not grow with the number of dice.
        if (!roll.empty() && !all([&](int32_t v) { return v == roll.front(); }))
            continue;
        res.GainRoll += r.Roll;
        addSpec(res.GainSpec, spec, r.Exp);
        res.GainLife = res.GainLife + r.Life;
        res.Relic.push_back({r.RelicID, r.Roll});
    }

    // Stores the count itself, while the two loops below store 1. Missions without a match get no
    // entry.
    for (const auto& m : Mission.Roll) {
        const int32_t c = Util::Count(faceCount, m.DiceCond);
        if (c >= 1)
            res.Mission[m.MissionID] = c;
    }
    for (const auto& m : Mission.RollRepdigit) {
        if (Util::RepdigitCount(faceCount, m.Repdigit) >= 1)
            res.Mission[m.MissionID] = 1;
    }
    // Must stay after the relic loops, because it searches the res.Relic list they fill.
    for (const auto& m : Mission.RelicEffect) {
        const bool acted = std::any_of(res.Relic.begin(), res.Relic.end(),
                                       [&](const RelicEffect& e) { return e.Relic == m.RelicID; });
        if (acted)
            res.Mission[m.MissionID] = 1;
    }
    return res;
}

// Set overwrites, so a type listed twice gains once. With BaseExp 2, BonusExp 3 and a matching
// skill of 1, a success gives 6 and a failure 3.
hd::Spec Level::ResolveSpec(const std::vector<SpecType>& types, bool isCheckSuccess, int32_t heroID,
                            int32_t heroExp) const {
    hd::Spec gain;
    for (SpecType t : types) {
        int32_t v = MasterDefault.BaseExp + (isCheckSuccess ? MasterDefault.BonusExp : 0);
        forSkills(Skill.ExpUp, heroID, heroExp, [&](const auto& r) {
            if (r.Spec == t)
                v += r.Exp;
        });
        gain.Set(t, v);
    }
    return gain;
}

// The saturating addition comes before the cap; a plain sum could overflow and slip under it as a
// negative number.
hd::Spec Level::SpecSum(const hd::Spec& a, const hd::Spec& b) const {
    const int32_t cap = MasterDefault.MaxExp();
    hd::Spec sum;
    for (SpecType t : AllSpecs)
        sum.Set(t, std::min(Util::SatAdd(a[t], b[t]), cap));
    return sum;
}

RankRate Level::SpecRank(int32_t exp) const {
    return RankRate(exp, MasterDefault.ExpTable);
}

int32_t Level::SpecLevel(int32_t exp) const {
    return static_cast<int32_t>(std::floor(RankRate::ValueOf(exp, MasterDefault.ExpTable)));
}

// Sums the first rank - 1 table entries, the experience needed to reach a rank. For a table {10,
// 20, 30}, rank 1 needs 0, rank 3 needs 30, and ranks past the table stay at 60.
int32_t Level::RankExp(int32_t rank) const {
    int32_t sum = 0;
    const auto& table = MasterDefault.ExpTable;
    for (int32_t i = 0; i < rank - 1 && static_cast<size_t>(i) < table.size(); ++i) {
        sum += table[static_cast<size_t>(i)];
    }
    return sum;
}

std::vector<int32_t> Level::FilterWeaponRelic(const std::vector<int32_t>& relic) const {
    return distinctWhere(relic, [](int32_t id) {
        return std::find(weaponRelics.begin(), weaponRelics.end(), id) != weaponRelics.end();
    });
}

std::vector<int32_t> Level::FilterGaugeRelic(const std::vector<int32_t>& relic) const {
    return distinctWhere(relic, isGaugeRelic);
}

}  // namespace hd
