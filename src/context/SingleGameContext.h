#pragma once
// The run context of a single-player run. It owns the profile and the run while the run
// scene lives, applies the rules in the order the story calls them, and records every
// random outcome of the turn in a saved snapshot, so that a turn cut short by closing
// the game replays with the same dice, offers and check order.
#include <map>
#include <optional>
#include <string>

#include "context/GameContext.h"
#include "model/Random.h"
#include "model/SingleGameState.h"

namespace hd {

class SingleGameContext : public GameContext {
public:
    // Loads the profile and the run from the Store, or creates and saves them. The
    // Random is the one every draw of the run comes from; it must outlive the context.
    SingleGameContext(const hd::Level& level, Random& rng);

    const UserState& User() const override { return userState; }
    const BoardState& Board() const override { return gameState.Board; }
    const PlayerState& Player() const override { return gameState.Player; }
    int32_t TargetID() const override { return gameState.TargetID; }
    int32_t CurrentHandIdx() const override { return gameState.PickCardIdx; }
    const std::map<int32_t, int32_t>& MissionFlag() const override { return gameState.MissionFlag; }
    std::vector<int32_t> CurrentStoryPlayers() const override { return {0}; }
    int32_t CurrentGoal() const override;
    bool LastCheckSuccess() const override { return lastCheckSuccess; }
    const std::vector<GainSpec>& Log() const override { return log; }
    int32_t HeroExp() const override;
    const SingleGameState& State() const override { return gameState; }
    bool CalendarOver() const override;
    bool RunOver() const override { return runOver; }
    void EndRun() override { runOver = true; }

    void PickCard(int32_t cardIdx) override;
    Story CreateStory(const TextManager& textMgr) override;
    void StartCheck(SpecType spec) override;
    std::vector<int32_t> Weapon(SpecType spec) const override;
    RollDiceResult RollDice() override;
    void ResolveGauge(const std::set<LifeType>& lifeTypes,
                      const std::set<SpecType>& specTypes) override;
    std::vector<int32_t> PickableCandy(SpecType spec) override;
    void PickCandy(SpecType spec, int32_t id) override;
    std::vector<int32_t> ShopRelic() override;
    void BuyRelic(int32_t relicID) override;
    std::vector<int32_t> ChestRelic() override;
    void PickRelic(int32_t relicID) override;
    int32_t Living() override;
    AliveResult CheckAlive() override;
    void StepTurn() override;

    // Whether each die and offer is saved as it is drawn (the default), so that a turn cut
    // short replays them. The simulator in memory, whose runs nobody continues, turns it
    // off; the day's own saves (the pick, the next day) are made either way.
    void SaveEveryDraw(bool on) { saveEveryDraw = on; }

    // The snapshot saved during the turn, for tests and tools.
    const SingleGameState& GameStateCache() const { return gameStateCache; }

private:
    // Saves the run, or the turn's snapshot, with the random source's place in a seeded run.
    void save(SingleGameState& record);
    // Throws once the run is over: op names the refused operation.
    void stepping(const char* op) const;
    // Replays the turn's next recorded offer of a kind, or draws one, records it and saves.
    template <typename Draw>
    std::vector<int32_t> offer(const std::vector<int32_t>& recorded, size_t& cursor,
                               std::vector<int32_t>& record, Draw&& draw);
    template <typename Draw>
    std::vector<int32_t> relicOffers(Draw&& draw);
    Life relicLifeUp(int32_t relicID) const;
    void gainRelic(int32_t relicID, int32_t price);

    Random& rng;
    UserState userState;
    SingleGameState gameState;
    SingleGameState gameStateCache;
    SpecType currentCheckType = SpecType::visual;
    std::vector<int32_t> rollResult;
    // Weapon(currentCheckType), kept while no candy or relic joins the player.
    std::optional<std::vector<int32_t>> checkDice;
    bool lastCheckSuccess = false;
    size_t diceResultCursor = 0;
    // How many entries of this turn's recorded candy and relic offers have been used.
    size_t candyResultCursor = 0;
    size_t relicResultCursor = 0;
    std::vector<GainSpec> log;
    bool runOver = false;
    bool saveEveryDraw = true;
};

}  // namespace hd
