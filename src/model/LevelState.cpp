/*
 * Creates the starting state of a profile and of a run, and computes the highest heart and energy
 * for a set of relics. CreateSingleGameState joins the fresh player and board, then lays the
 * hero's skills over them. The initial lists also serve the lottery and the collection rate, so a
 * change to them shifts those results too.
 */
#include <algorithm>

#include "model/Level.h"

// New profiles, new runs and the gauge maxima that relics raise.
namespace hd {

UserState Level::CreateUserState() const {
    UserState us;
    for (int32_t id : InitialHero())
        us.Hero[id] = 0;
    for (int32_t id : InitialRelic())
        us.Relic.insert(id);
    for (int32_t id : InitialCandy())
        us.Candy.insert(id);
    us.Ticket = 0;
    us.RewardAt = 0;
    us.CurrentHero = 0;
    return us;
}

std::vector<int32_t> Level::InitialHero() const {
    return {0, 1};
}

// The table index is the relic ID. Rarities {1, 4, 3} give relics 0 and 2.
std::vector<int32_t> Level::InitialRelic() const {
    std::vector<int32_t> out;
    for (size_t i = 0; i < RelicRare.Table.size(); ++i) {
        if (RelicRare.Table[i] < 4)
            out.push_back(static_cast<int32_t>(i));
    }
    return out;
}

std::vector<int32_t> Level::InitialCandy() const {
    return {0, 1, 2, 3, 4};
}

// Copies add up: a relic with Value 2 held twice raises the maximum by 4. A negative Value lowers
// it.
int32_t Level::relicLifeGain(const std::vector<int32_t>& playerRelic, LifeType type) const {
    int32_t gain = 0;
    for (const auto& r : Relic.LifeUp) {
        if (r.Type != type)
            continue;
        gain += r.Value *
                static_cast<int32_t>(std::count(playerRelic.begin(), playerRelic.end(), r.RelicID));
    }
    return gain;
}

int32_t Level::MaxHeart(const std::vector<int32_t>& playerRelic) const {
    return MasterDefault.MaxHeart + relicLifeGain(playerRelic, LifeType::heart);
}

int32_t Level::MaxEnergy(const std::vector<int32_t>& playerRelic) const {
    return MasterDefault.MaxEnergy + relicLifeGain(playerRelic, LifeType::energy);
}

// p.Relic is still empty here, so the gauges start at the plain maxima. Each spec begins with a
// single die 0.
PlayerState Level::CreatePlayerState() const {
    PlayerState p;
    p.Life.Heart = MaxHeart(p.Relic);
    p.Life.Energy = MaxEnergy(p.Relic);
    p.Life.Money = MasterDefault.StartMoney;
    p.Weapon.Visual = {0};
    p.Weapon.Body = {0};
    p.Weapon.Intel = {0};
    p.Weapon.Luck = {0};
    return p;
}

// Turn and deck must agree: the deck holds the hands of the floor that contains this turn.
BoardState Level::CreateBoardState(Random& rng) const {
    BoardState b;
    b.Turn = 1;
    b.Deck = CreateDeck(rng, 1);
    return b;
}

SingleGameState Level::CreateSingleGameState(Random& rng, int32_t targetID, int32_t heroID,
                                             int32_t heroExp) const {
    SingleGameState s;
    s.Player = CreatePlayerState();
    s.Board = CreateBoardState(rng);
    s.TargetID = targetID;
    // -1 is not a valid index, so no card counts as picked yet.
    s.PickCardIdx = -1;
    // Missions that forbid something start fulfilled; picking the card or candy clears them.
    for (const auto& m : Mission.NGCard)
        s.MissionFlag[m.MissionID] = 1;
    for (const auto& m : Mission.OneCandy)
        s.MissionFlag[m.MissionID] = 1;
    // The gauges were filled from no relics: taken relics raise the maxima only.
    forSkills(Skill.RelicTake, heroID, heroExp, [&](const auto& r) {
        s.Player.Relic.insert(s.Player.Relic.end(), r.Relic.begin(), r.Relic.end());
    });
    // Each skill adds its own entry to the revivals, the kind of list CheckAlive searches.
    forSkills(Skill.Revival, heroID, heroExp,
              [&](const auto& r) { s.Player.Revival.push_back(r.Life); });
    // Added to the start money that CreatePlayerState has already set, so this must come after it.
    forSkills(Skill.StartMoney, heroID, heroExp,
              [&](const auto& r) { s.Player.Life.Money += r.Money; });
    return s;
}

}  // namespace hd
