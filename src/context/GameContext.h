#pragma once
// What the run scene's screens talk to: the profile and the run as read-only views and
// the operations a story calls, in the order it calls them. The screens never touch the
// rules or the saved state directly; SingleGameContext is the one implementation.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/BoardState.h"
#include "model/GameRecords.h"
#include "model/PlayerState.h"
#include "model/SingleGameState.h"
#include "model/UserState.h"

namespace hd {

class Level;
class Story;
class TextManager;

class GameContext {
public:
    using RollDiceResult = hd::RollDiceResult;
    using RelicEffect = hd::RelicEffect;
    using AliveResult = hd::AliveResult;
    using GainSpec = hd::GainSpec;

    explicit GameContext(const hd::Level& level) : Level(level) {}
    virtual ~GameContext() = default;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    const hd::Level& Level;

    virtual const UserState& User() const = 0;
    virtual const BoardState& Board() const = 0;
    virtual const PlayerState& Player() const = 0;
    virtual int32_t TargetID() const = 0;
    // Index of the card picked this turn in the current hand; −1 before a pick.
    virtual int32_t CurrentHandIdx() const = 0;
    virtual const std::map<int32_t, int32_t>& MissionFlag() const = 0;
    virtual std::vector<int32_t> CurrentStoryPlayers() const = 0;
    // The goal of the check in progress on this day.
    virtual int32_t CurrentGoal() const = 0;
    virtual bool LastCheckSuccess() const = 0;
    // Spec gains since the run scene opened.
    virtual const std::vector<GainSpec>& Log() const = 0;
    // The current hero's experience (goals, prices and offers depend on it).
    virtual int32_t HeroExp() const = 0;
    // The run as it stands now, for settling it at its end.
    virtual const SingleGameState& State() const = 0;
    // The story just played is the last of the calendar: no hand is left on the floor
    // and there is no next floor.
    virtual bool CalendarOver() const = 0;
    // Once the run is over nothing steps any more: every operation that would change the
    // run throws std::logic_error. Not saved: the run stays saved until it is settled.
    virtual bool RunOver() const = 0;
    virtual void EndRun() = 0;

    virtual void PickCard(int32_t cardIdx) = 0;
    virtual Story CreateStory(const TextManager& textMgr) = 0;
    virtual void StartCheck(SpecType spec) = 0;
    virtual std::vector<int32_t> Weapon(SpecType spec) const = 0;
    // One die of the check in progress; the last one also brings the relic effects.
    virtual RollDiceResult RollDice() = 0;
    virtual void ResolveGauge(const std::set<LifeType>& lifeTypes,
                              const std::set<SpecType>& specTypes) = 0;
    virtual std::vector<int32_t> PickableCandy(SpecType spec) = 0;
    virtual void PickCandy(SpecType spec, int32_t id) = 0;
    virtual std::vector<int32_t> ShopRelic() = 0;
    virtual void BuyRelic(int32_t relicID) = 0;
    virtual std::vector<int32_t> ChestRelic() = 0;
    virtual void PickRelic(int32_t relicID) = 0;
    // Charges the living cost and returns it.
    virtual int32_t Living() = 0;
    virtual AliveResult CheckAlive() = 0;
    virtual void StepTurn() = 0;

    // The card picked this turn in the current hand; valid only after a pick.
    CardType CurrentCard() const;
    // The story ID of the picked card on this day; valid only after a pick.
    std::string CurrentStoryID() const;
};

}  // namespace hd
