/*
 * Works out how a card changes heart, energy and money, adds such changes to the gauges and judges
 * whether the run goes on. ResolveLife hands each requested gauge to its own resolver and returns
 * a change that is not yet limited. LifeSum is the step that applies the limits, so a change
 * should pass through it before CheckAlive looks at the gauges.
 */
#include <algorithm>

#include "model/Level.h"

// The life economy: what a card does to the gauges, clamped sums, the living cost and
// whether the hero survives.
namespace hd {

// Each case assigns its gauge, so a type listed twice still counts once.
hd::Life Level::ResolveLife(const std::vector<LifeType>& types, CardType card, bool isCheckSuccess,
                            const std::vector<int32_t>& playerRelic, int32_t heroID,
                            int32_t heroExp) const {
    hd::Life delta;
    for (LifeType t : types) {
        switch (t) {
            case LifeType::heart:
                delta.Heart = resolveHeart(card, isCheckSuccess, playerRelic);
                break;
            case LifeType::energy:
                delta.Energy = resolveEnergy(card, isCheckSuccess, playerRelic, heroID, heroExp);
                break;
            case LifeType::money:
                delta.Money = resolveMoney(card, isCheckSuccess, heroID, heroExp);
                break;
        }
    }
    return delta;
}

// A won boss returns the whole maximum as a gain and leaves the cut to LifeSum: heart 1 with
// maximum 3 sums to 4 and ends at 3. A failed date or boss costs one heart.
int32_t Level::resolveHeart(CardType card, bool success,
                            const std::vector<int32_t>& playerRelic) const {
    if (card == CardType::date && !success)
        return -1;
    if (card == CardType::boss)
        return success ? MaxHeart(playerRelic) : -1;
    return 0;
}

int32_t Level::resolveEnergy(CardType card, bool success, const std::vector<int32_t>& playerRelic,
                             int32_t heroID, int32_t heroExp) const {
    if (card == CardType::boss && success)
        return MaxEnergy(playerRelic);
    // Rest gives energy whatever the outcome. The cards that remain, a lost boss among them, pay
    // the fatigue below.
    if (card == CardType::rest) {
        int32_t gain = MasterDefault.RestEnergy;
        forSkills(Skill.Rest, heroID, heroExp, [&](const auto& r) { gain += r.Rest; });
        return gain;
    }
    int32_t cost = success ? MasterDefault.FatigueSuccess : MasterDefault.Fatigue;
    // Skill values are added to the cost, so a skill that spares energy has a negative value: 10
    // with -3 returns -7.
    forSkills(Skill.Fatigue, heroID, heroExp, [&](const auto& r) { cost += r.Fatigue; });
    return -cost;
}

// Work pays its base even after a failed check; success adds the bonus and skills add theirs in
// both cases.
int32_t Level::resolveMoney(CardType card, bool success, int32_t heroID, int32_t heroExp) const {
    if (!IsWorkCard(card))
        return 0;
    int32_t money = MasterDefault.WorkMoney + (success ? MasterDefault.BonusWorkMoney : 0);
    forSkills(Skill.WorkMoney, heroID, heroExp, [&](const auto& r) { money += r.Money; });
    return money;
}

hd::Life Level::LifeSum(const hd::Life& a, const hd::Life& b,
                        const std::vector<int32_t>& playerRelic) const {
    // max before min: a maximum below zero (relics with negative values) still yields 0.
    const auto clamp = [](int32_t v, int32_t hi) { return std::max(std::min(v, hi), 0); };
    // With a maximum energy of 10, 8 + 5 gives 10 and 2 - 5 gives 0. Money has a lower limit but
    // no maximum from relics.
    return {clamp(Util::SatAdd(a.Heart, b.Heart), MaxHeart(playerRelic)),
            clamp(Util::SatAdd(a.Energy, b.Energy), MaxEnergy(playerRelic)),
            std::max(Util::SatAdd(a.Money, b.Money), 0)};
}

// Stops at 0 so that large reductions do not turn the cost into income.
int32_t Level::ResolveLiving(int32_t heroID, int32_t heroExp) const {
    int32_t living = MasterDefault.Living;
    forSkills(Skill.LivingDown, heroID, heroExp, [&](const auto& r) { living -= r.Living; });
    return std::max(living, 0);
}

// Checks heart, energy and money in that order, and the first empty gauge without a revival ends
// the run as the cause. If no revival was needed, the cause is just the starting value heart and
// carries no meaning.
AliveResult Level::CheckAlive(const hd::Life& life, const std::vector<LifeType>& revival) const {
    const auto has = [&](LifeType t) {
        return std::find(revival.begin(), revival.end(), t) != revival.end();
    };
    bool used = false;
    LifeType cause = LifeType::heart;
    if (life.Heart <= 0) {
        if (!has(LifeType::heart))
            return {false, LifeType::heart, false};
        used = true;
    }
    if (life.Energy <= 0) {
        if (!has(LifeType::energy))
            return {false, LifeType::energy, false};
        used = true;
        cause = LifeType::energy;
    }
    if (life.Money > 0)
        return {true, cause, used};
    // Empty money is reported as the cause even if heart or energy was revived just before.
    const bool r = has(LifeType::money);
    return {r, LifeType::money, r};
}

}  // namespace hd
