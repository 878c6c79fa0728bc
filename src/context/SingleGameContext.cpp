/*
 * Plays a run turn by turn: a card is picked, its checks are rolled and resolved, candy and relics
 * are offered, and StepTurn moves to the next day. gameState is the live run that the steps
 * change, while gameStateCache holds the run as it was picked or loaded plus the draws made since.
 * Saves in mid-turn write the cache, so an interrupted turn starts again from the pick, and the
 * same steps, called in the same order, get the recorded faces and offers back before anything new
 * is drawn. Three cursors mark how far each record has been replayed.
 */
#include "context/SingleGameContext.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "context/Store.h"
#include "model/Level.h"
#include "score/MissionCounter.h"
#include "story/Story.h"
#include "story/TextManager.h"

namespace hd {

SingleGameContext::SingleGameContext(const hd::Level& level, Random& rng)
    : GameContext(level), rng(rng) {
    if (Store::UserStateExists()) {
        userState = Store::LoadUserState(level);
    } else {
        userState = Level.CreateUserState();
        Store::Save(userState);
    }
    if (Store::SingleGameStateExists()) {
        gameState = Store::LoadSingleGameState(level);
        // A seeded run goes on drawing where its last save left the stream.
        if (gameState.Seed && gameState.Draws)
            rng = Random::Resume(*gameState.Draws);
        // The cache starts with the draws already recorded, so new ones are added after them and a
        // second interruption loses none.
        gameStateCache = gameState;
        return;
    }
    // Normally the target pick has saved the run already; this is the fallback.
    const int32_t heroID = userState.CurrentHero;
    // The target is the first owned hero other than the current one; a player who owns a single
    // hero gets that hero as the target too.
    int32_t targetID = heroID;
    for (const auto& [id, exp] : userState.Hero) {
        if (id != heroID) {
            targetID = id;
            break;
        }
    }
    gameState = Level.CreateSingleGameState(rng, targetID, heroID, HeroExp());
    save(gameState);
}

// Stamps Draws into the record it is given, either gameState or gameStateCache, which is why the
// parameter is not const. A run without a seed keeps no stream.
void SingleGameContext::save(SingleGameState& record) {
    // The stream is kept with the outcomes it gave, in the same write: a stop at any
    // point resumes both together.
    if (record.Seed)
        record.Draws = rng.Save();
    Store::Save(record);
}

int32_t SingleGameContext::HeroExp() const {
    const int32_t* exp = userState.Hero.Get(userState.CurrentHero);
    return exp ? *exp : 0;
}

// Steps call this before they touch anything, so a refused step leaves the run as it was.
void SingleGameContext::stepping(const char* op) const {
    if (runOver)
        throw std::logic_error(std::string(op) + ": the run is over");
}

// True on the last day of the last floor, when StepTurn has no floor left to deal. With floors of
// 7 and 10 days that is turn 17: one hand is left and turn 18 falls past floor 2.
bool SingleGameContext::CalendarOver() const {
    const auto& board = gameState.Board;
    return board.Deck.size() <= 1 &&
           Level.Turn2Floor(board.Turn + 1) > static_cast<int32_t>(Level.Deck.FloorTurn.size());
}

int32_t SingleGameContext::CurrentGoal() const {
    return Level.Goal(gameState.Board.Turn, currentCheckType, userState.CurrentHero, HeroExp());
}

// Fixes the turn's card and everything that follows from it at once, then saves. The index is
// checked before any change, so a bad one leaves the run untouched.
void SingleGameContext::PickCard(int32_t cardIdx) {
    stepping("PickCard");
    const auto& deck = gameState.Board.Deck;
    if (deck.empty() || cardIdx < 0 || static_cast<size_t>(cardIdx) >= deck.back().size()) {
        throw std::out_of_range("PickCard: no card " + std::to_string(cardIdx) +
                                " in the current hand");
    }
    gameState.PickCardIdx = cardIdx;
    const CardType card = deck.back()[static_cast<size_t>(cardIdx)];
    gameState.MissionFlag =
        MissionFlagAfterCard(Level.Mission, std::move(gameState.MissionFlag), card);
    // Stays empty for cards other than boss and date; those two get the four specs in a drawn
    // order, which CreateStory hands to the story.
    gameState.CheckOrderResult.clear();
    if (card == CardType::boss || card == CardType::date) {
        gameState.CheckOrderResult =
            Util::Shuffle(rng, std::vector<SpecType>(std::begin(AllSpecs), std::end(AllSpecs)))
                .ToList();
    }
    save(gameState);
    // Copied after the save, so the cache also has the Draws that save() stamped. From here on,
    // gains go to gameState alone and draws are recorded in the cache.
    gameStateCache = gameState;
}

Story SingleGameContext::CreateStory(const TextManager& textMgr) {
    const std::string id = CurrentStoryID();
    const TextManager::Script script = textMgr.StoryScript(id);
    // The names are read each time: a text manager is cheap to ask, and one kept by its
    // address would serve a stale name to a new manager made where the old one stood.
    // The floor's word is looked up only for a script that speaks of it.
    const std::string floorName =
        script.Text.find("{floor}") == std::string::npos
            ? ""
            : textMgr.Main().FloorName(Level.Turn2Floor(gameState.Board.Turn));
    return Story::FromText(script.Text, textMgr.Hero(userState.CurrentHero).Name,
                           textMgr.Hero(gameState.TargetID).Name, gameState.CheckOrderResult, id,
                           script.FirstLine, userState.CurrentHero, gameState.TargetID, floorName);
}

// Must come before the first roll of each check, or RollDice still counts the last check's dice as
// rolled. diceResultCursor is left alone, because it counts faces over the whole turn, which may
// hold several checks.
void SingleGameContext::StartCheck(SpecType spec) {
    currentCheckType = spec;
    rollResult.clear();
    checkDice.reset();
}

std::vector<int32_t> SingleGameContext::Weapon(SpecType spec) const {
    return Level.Weapon(gameState.Player, spec);
}

// Rolls one die per call. With three dice, the first two calls return a face and nullopt; the
// third also settles the check and returns the relics that acted, possibly none.
RollDiceResult SingleGameContext::RollDice() {
    stepping("RollDice");
    // The dice are read once and kept until StartCheck, a new candy or a new relic resets them.
    if (!checkDice)
        checkDice = Weapon(currentCheckType);
    const std::vector<int32_t>& dice = *checkDice;
    if (rollResult.size() >= dice.size()) {
        throw std::logic_error("RollDice: every die of this check is already rolled");
    }
    int32_t face = 0;
    // With two faces on record, the first two rolls of the turn take them without touching the
    // random source, and the third draws.
    if (diceResultCursor < gameState.DiceResult.size()) {
        face = gameState.DiceResult[diceResultCursor];  // replaying an interrupted turn
    } else {
        face = Level.RollDice(rng, dice[rollResult.size()], userState.CurrentHero, HeroExp());
        // Recorded in the cache only. gameState.DiceResult keeps its loaded length, so a cursor at
        // its end means the replay is over.
        gameStateCache.DiceResult.push_back(face);
        if (saveEveryDraw)
            save(gameStateCache);
    }
    ++diceResultCursor;
    rollResult.push_back(face);
    if (rollResult.size() < dice.size())
        return {face, std::nullopt};

    auto& player = gameState.Player;
    const auto r = Level.ResolveDiceRelic(player.Relic, currentCheckType, rollResult);
    player.Spec = Level.SpecSum(player.Spec, r.GainSpec);
    player.Life = Level.LifeSum(player.Life, r.GainLife, player.Relic);
    const int32_t sum = std::accumulate(rollResult.begin(), rollResult.end(), 0);
    // Reaching the goal exactly is enough: faces 3 and 4 with a GainRoll of 1 pass a goal of 8.
    // ResolveGauge reads this result later.
    lastCheckSuccess = sum + r.GainRoll >= CurrentGoal();
    gameState.MissionFlag = MissionFlagAfterCheck(std::move(gameState.MissionFlag), r.Mission);
    if (!r.Relic.empty()) {
        std::vector<int32_t> relics;
        for (const auto& e : r.Relic)
            relics.push_back(e.Relic);
        // Card visual (0): this gain comes from the relics, not from the card.
        log.push_back({r.GainSpec, player.Spec, CardType::visual, std::move(relics)});
    }
    return {face, r.Relic};
}

// Uses the outcome of the last finished check, so it belongs after that check's final RollDice.
// Taking sets means that each life or spec type is passed on once, however often it was named.
void SingleGameContext::ResolveGauge(const std::set<LifeType>& lifeTypes,
                                     const std::set<SpecType>& specTypes) {
    stepping("ResolveGauge");
    const CardType card = CurrentCard();
    auto& player = gameState.Player;
    const int32_t hero = userState.CurrentHero;
    const Life life = Level.ResolveLife(std::vector<LifeType>(lifeTypes.begin(), lifeTypes.end()),
                                        card, lastCheckSuccess, player.Relic, hero, HeroExp());
    player.Life = Level.LifeSum(player.Life, life, player.Relic);
    const Spec gain = Level.ResolveSpec(std::vector<SpecType>(specTypes.begin(), specTypes.end()),
                                        lastCheckSuccess, hero, HeroExp());
    player.Spec = Level.SpecSum(player.Spec, gain);
    // No relic list here, unlike the entry RollDice adds, as this gain comes from the card.
    log.push_back({gain, player.Spec, card, std::nullopt});
}

template <typename Draw>
std::vector<int32_t> SingleGameContext::offer(const std::vector<int32_t>& recorded, size_t& cursor,
                                              std::vector<int32_t>& record, Draw&& draw) {
    if (cursor < recorded.size()) {
        // A replayed turn: each offer gets its own part of the record, as long as a draw
        // in this state is (the state of the first play). It is measured on a copy of the
        // random source, so replaying draws nothing.
        Random measure = rng;
        // The record is one flat list without lengths. With 4, 9, 2, 7, 5 on record and draws of
        // three, the first offer is 4, 9, 2 and the second is cut at the end to 7, 5.
        const size_t end = std::min(recorded.size(), cursor + draw(measure).size());
        std::vector<int32_t> offers(recorded.begin() + static_cast<std::ptrdiff_t>(cursor),
                                    recorded.begin() + static_cast<std::ptrdiff_t>(end));
        cursor = end;
        return offers;
    }
    // Past the record the real source is used, so the stream moves on. The offer goes into the
    // cache, and the cursor stays at or beyond the end of recorded, so later offers are drawn too.
    std::vector<int32_t> offers = draw(rng);
    record.insert(record.end(), offers.begin(), offers.end());
    cursor += offers.size();
    if (saveEveryDraw)
        save(gameStateCache);
    return offers;
}

std::vector<int32_t> SingleGameContext::PickableCandy(SpecType spec) {
    stepping("PickableCandy");
    // The draw takes its random source as a parameter, so that offer() can run it on a copy to
    // measure or on the real one to draw.
    return offer(
        gameState.CandyResult, candyResultCursor, gameStateCache.CandyResult, [&](Random& r) {
            return Level.ResolvePickableCandy(r, userState.Candy, spec, gameState.Player.Relic,
                                              userState.CurrentHero, HeroExp());
        });
}

// The same candy may be added more than once. The pick changes only the live run; after an
// interruption the offer is replayed and the choice is made again.
void SingleGameContext::PickCandy(SpecType spec, int32_t id) {
    stepping("PickCandy");
    gameState.Player.Weapon[spec]->push_back(id);
    checkDice.reset();
    gameState.MissionFlag =
        MissionFlagAfterCandy(Level.Mission, std::move(gameState.MissionFlag), id);
}

// Shop and chest offers share one record and one cursor, so a replay has to ask for them in the
// order of the first play.
template <typename Draw>
std::vector<int32_t> SingleGameContext::relicOffers(Draw&& draw) {
    return offer(gameState.RelicResult, relicResultCursor, gameStateCache.RelicResult,
                 [&](Random& r) {
                     return draw(r, userState.Relic, gameState.Player.Relic, userState.CurrentHero,
                                 HeroExp());
                 });
}

std::vector<int32_t> SingleGameContext::ShopRelic() {
    stepping("ShopRelic");
    return relicOffers([this](auto&&... a) { return Level.DropShopRelic(a...); });
}

// The picked card decides the kind of drop: boss and date have their own, and other cards use the
// ordinary chest.
std::vector<int32_t> SingleGameContext::ChestRelic() {
    stepping("ChestRelic");
    switch (CurrentCard()) {
        case CardType::boss:
            return relicOffers([this](auto&&... a) { return Level.DropBossRelic(a...); });
        case CardType::date:
            return relicOffers([this](auto&&... a) { return Level.DropDateRelic(a...); });
        default:
            return relicOffers([this](auto&&... a) { return Level.DropChestRelic(a...); });
    }
}

Life SingleGameContext::relicLifeUp(int32_t relicID) const {
    Life delta;
    // A relic may have several rows, and rows of the same type add up: values 1 and 2 give 3.
    for (const auto& r : Level.Relic.LifeUp) {
        if (r.RelicID == relicID)
            delta.Set(r.Type, delta[r.Type] + r.Value);
    }
    return delta;
}

void SingleGameContext::gainRelic(int32_t relicID, int32_t price) {
    auto& player = gameState.Player;
    // A relic already held changes nothing and costs nothing.
    if (std::find(player.Relic.begin(), player.Relic.end(), relicID) != player.Relic.end()) {
        return;
    }
    // May go below zero for a moment: money 5 at a price of 8 stands at -3 until LifeSum runs.
    player.Life.Money -= price;
    // Added before LifeSum, which takes the relics held, so that the new one already counts there.
    player.Relic.push_back(relicID);
    checkDice.reset();
    // Also lifts money that the price took below zero back to zero.
    player.Life = Level.LifeSum(player.Life, relicLifeUp(relicID), player.Relic);
}

void SingleGameContext::BuyRelic(int32_t relicID) {
    stepping("BuyRelic");
    const auto& held = gameState.Player.Relic;
    if (std::find(held.begin(), held.end(), relicID) != held.end())
        return;
    gainRelic(relicID, Level.RelicPrice(relicID, userState.CurrentHero, HeroExp()));
}

void SingleGameContext::PickRelic(int32_t relicID) {
    stepping("PickRelic");
    gainRelic(relicID, 0);
}

// Returns the full cost even when the money falls short: with 3 in hand and a cost of 5, money
// ends at 0 and the result is 5.
int32_t SingleGameContext::Living() {
    stepping("Living");
    const int32_t cost = Level.ResolveLiving(userState.CurrentHero, HeroExp());
    auto& money = gameState.Player.Life.Money;
    money = std::max(money - cost, 0);
    return cost;
}

// A revival uses up one entry for the gauge that ran out and sets that gauge to 1. If the cause is
// listed twice, the second entry remains for another time.
AliveResult SingleGameContext::CheckAlive() {
    auto& player = gameState.Player;
    const AliveResult r = Level.CheckAlive(player.Life, player.Revival);
    if (r.Revival) {
        auto it = std::find(player.Revival.begin(), player.Revival.end(), r.Cause);
        // Erasing end() would be undefined, so a cause that is not listed removes nothing.
        if (it != player.Revival.end())
            player.Revival.erase(it);
        player.Life.Set(r.Cause, 1);
    }
    return r;
}

void SingleGameContext::StepTurn() {
    stepping("StepTurn");
    auto& board = gameState.Board;
    // The next floor is dealt before anything changes, so a calendar that has no next
    // floor throws with the run as it was.
    const bool floorDone = board.Deck.size() <= 1;
    std::vector<Hand> nextFloor;
    // On the last day of a 7-day floor, turn 7, this deals the floor that holds turn 8. It draws
    // before the save below, so the stored stream already includes it.
    if (floorDone)
        nextFloor = Level.CreateDeck(rng, board.Turn + 1);
    board.Turn += 1;
    if (!board.Deck.empty())
        board.Deck.pop_back();
    if (floorDone)
        board.Deck = std::move(nextFloor);
    // The records and their cursors are reset together, because a cursor counts from the start of
    // its own list.
    gameState.PickCardIdx = -1;
    gameState.DiceResult.clear();
    gameState.CandyResult.clear();
    gameState.RelicResult.clear();
    gameState.CheckOrderResult.clear();
    diceResultCursor = 0;
    candyResultCursor = 0;
    relicResultCursor = 0;
    // Writes the live run, so the day's gains and purchases reach the store along with the new
    // turn.
    save(gameState);
}

}  // namespace hd
