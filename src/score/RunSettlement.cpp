/*
 * Turns a finished run into the profile to save. SettleRun scores the awards against the profile
 * as it was before the run, since applying them first would leave no mission new.
 */
#include "score/RunSettlement.h"

#include "model/Util.h"

namespace hd {

UserState ApplyMissionScore(UserState user, int32_t total, const std::set<int32_t>& newMission) {
    int32_t& exp = user.Hero[user.CurrentHero];
    exp = Util::SatAdd(exp, total);
    for (int32_t id : newMission)
        user.Mission.insert(id);
    // 7 tickets held and 3 new missions make 10.
    user.Ticket = Util::SatAdd(user.Ticket, static_cast<int32_t>(newMission.size()));
    return user;
}

RunSettlement SettleRun(const MissionMaster& mission, const SingleGameState& run,
                        const UserState& user, bool goal, bool inRun) {
    RunSettlement s;
    s.Awards = EvaluateMissions(mission, RunEndOf(run, user, goal, inRun));
    s.Score = ScoreMissions(mission, s.Awards, user);
    s.User = ApplyMissionScore(user, s.Score.Total, s.Score.NewMission);
    return s;
}

}  // namespace hd
