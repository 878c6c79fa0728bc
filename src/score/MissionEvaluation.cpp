/*
 * Turns the final state of a run into a flat list of mission IDs. The groups are checked in a
 * fixed order, which is the order of the list. Some read the turn, the life or the relics
 * directly, others the counters kept in MissionFlag, where for the avoidance missions the mere
 * presence of a key counts.
 */
#include "score/MissionEvaluation.h"

#include <algorithm>

namespace hd {
namespace {

int32_t counted(const std::map<int32_t, int32_t>& flag, int32_t id) {
    auto it = flag.find(id);
    return it == flag.end() ? 0 : it->second;
}

}  // namespace

MissionRunEnd RunEndOf(const SingleGameState& run, const UserState& user, bool goal, bool inRun) {
    return {run.Board.Turn, run.Player, run.MissionFlag, goal, inRun, user.CurrentHero};
}

LifeType DeathCause(const Life& life) {
    if (life.Heart <= 0)
        return LifeType::heart;
    if (life.Energy <= 0)
        return LifeType::energy;
    if (life.Money <= 0)
        return LifeType::money;
    return LifeType::heart;
}

std::vector<int32_t> EvaluateMissions(const MissionMaster& mission, const MissionRunEnd& end) {
    std::vector<int32_t> awards;
    // Repeats the ID times over; zero adds nothing. The callers clamp counters at zero because a
    // negative count would turn into a huge unsigned one.
    auto award = [&](int32_t id, int32_t times = 1) { awards.insert(awards.end(), times, id); };
    const auto& flag = end.MissionFlag;

    for (const auto& m : mission.AliveDay) {
        // For Day 10, turn 11 is enough by itself, while turn 10 counts only if the run reached
        // the goal.
        if (end.Turn > m.Day || (end.Goal && end.Turn == m.Day))
            award(m.MissionID);
    }
    // An abandoned run has no cause of death, though DeathCause would still answer heart for it.
    if (end.InRun && !end.Goal) {
        LifeType cause = DeathCause(end.Player.Life);
        for (const auto& m : mission.DeadCause) {
            if (m.Cause == cause)
                award(m.MissionID);
        }
    }
    for (const auto& m : mission.Roll)
        award(m.MissionID, std::max(0, counted(flag, m.MissionID)));
    for (const auto& m : mission.RollRepdigit) {
        award(m.MissionID, std::max(0, counted(flag, m.MissionID)));
    }
    for (const auto& m : mission.Relic) {
        // Every listed relic must be held; others held besides do not matter.
        bool held = std::all_of(m.Relic.begin(), m.Relic.end(), [&](int32_t id) {
            return std::find(end.Player.Relic.begin(), end.Player.Relic.end(), id) !=
                   end.Player.Relic.end();
        });
        if (held)
            award(m.MissionID);
    }
    for (const auto& m : mission.NGCard) {
        // The key must have survived all picks and the turn must be past AliveDay; reaching the
        // goal on that very day is not enough here.
        if (flag.contains(m.MissionID) && end.Turn > m.AliveDay)
            award(m.MissionID);
    }
    for (const auto& m : mission.OneCandy) {
        if (flag.contains(m.MissionID) && end.Turn > m.AliveDay)
            award(m.MissionID);
    }
    for (const auto& m : mission.RelicEffect) {
        award(m.MissionID, std::max(0, counted(flag, m.MissionID)));
    }
    if (end.Goal) {
        for (const auto& m : mission.GoalHero) {
            if (m.HeroID == end.CurrentHero)
                award(m.MissionID);
        }
    }
    return awards;
}

}  // namespace hd
