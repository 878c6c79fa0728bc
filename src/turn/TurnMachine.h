#pragma once
// The day's flow, decided once: a plain step machine over the run context that says what
// comes next (a story line, music, a background, a curtain fade, a gauge change, a dice
// check, a candy pick, a chest, a shop, the living cost, a death, a revival, the end of
// the day or of the run) and takes the player's answers. It holds no pictures, timers or
// callbacks of the screen's: the simulator answers it synchronously with a policy, the
// run scene answers it from one routine that awaits each step's presentation. Same
// context, same random source and same answers give the same run and the same saved
// files through either.
//
// Use: read Current(); present it; answer with the operation its kind names. An answer
// that does not fit the current step throws std::logic_error and changes nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "context/GameContext.h"
#include "story/Story.h"
#include "turn/RunEnd.h"

namespace hd {

enum class TurnStepKind {
    pickCard,      // between days: the hand (GameContext::Board().Deck.back()) waits; PickCard
    story,         // a card was picked: its story begins (title, background, actors); Continue
    text,          // a story text line to type; Continue when the player goes on
    music,         // change the music (Music: a clip name or "off"); Continue at once
    background,    // change the background (Background: a picture of Bg/); Continue at once
    fade,          // the inner curtain fades in (FadeIn) or out; Continue when it is done
    gauge,         // gauges and specs changed (already applied): animate; Continue
    check,         // a dice check: RollDie once per die; Continue when its screen has closed
    relicMessage,  // relics moved the gauges during the check (Relics); Continue, a gauge follows
    death,         // a gauge ran out (Cause); the death line; Continue, the run is then over
    revival,       // a gauge ran out and a revival saved the hero (Cause); Continue
    rankUp,        // a spec gained a level and owes a die (Spec); the rank-up line; Continue
    candyPick,     // candies offered for Spec (Offers); PickCandy
    chest,         // relics offered by a chest (Offers); PickRelic
    shop,          // relics for sale (Offers, Prices, Affordable); Buy or Leave
    living,        // the living cost (Cost) was charged; the living line; Continue
    dayEnd,        // the story is over and the next day is saved; Continue for the next hand
    runOver,       // the run has ended (End, Message); nothing steps any more
};

std::string_view Name(TurnStepKind kind);

// What the machine waits on now. Only the fields of its kind are meaningful.
struct TurnStep {
    TurnStepKind Kind = TurnStepKind::pickCard;

    const Story::TextLine* Line = nullptr;  // text: owned by CurrentStory()
    std::string Music;                      // music
    std::string Background;                 // background
    bool FadeIn = false;                    // fade: true for fadeIn, false for fadeOut

    // gauge: the values before the change (the context holds the new ones), and the story's
    // gauge line; null when relics moved the gauges during a check.
    const Story::GaugeLine* Gauge = nullptr;
    Life LifeBefore;
    hd::Spec SpecBefore;

    // check: the spec under test, the goal and the candy IDs of the dice, left to right.
    SpecType Spec = SpecType::visual;
    int32_t Goal = 0;
    std::vector<int32_t> Dice;
    // check, filled by RollDie: the faces so far; after the last die the relic effects on
    // the roll and whether the check succeeded (the story has taken its branch then).
    std::vector<int32_t> Rolls;
    std::vector<RelicEffect> Effects;
    bool Success = false;

    std::vector<int32_t> Relics;  // relicMessage: the relics that moved the gauges

    LifeType Cause = LifeType::heart;  // death, revival
    std::string Message;               // death: the story's ifDead message; runOver

    std::vector<int32_t> Offers;   // candyPick (candy IDs), chest and shop (relic IDs)
    std::vector<int32_t> Prices;   // shop: the price of each offer
    std::vector<bool> Affordable;  // shop: decided once, with the money when it opens

    int32_t Cost = 0;  // living

    RunEnd End = RunEnd::goal;  // runOver
};

// The calls on the context that draw from the run's random source, announced just before
// each so that a client may seed the source (the simulator seeds one per call).
enum class TurnDraw { pickCard, rollDie, candyOffer, relicOffer, stepTurn };

class TurnMachine {
public:
    // Candy picks one gauge change may pay out; more means broken data, and the rest are
    // not offered.
    static constexpr int32_t PicksPerGauge = 64;

    // Makes the story of the picked card; by default GameContext::CreateStory(text).
    using StorySource = std::function<Story(GameContext&)>;
    using DrawHook = std::function<void(TurnDraw)>;

    // Takes up the run where the context stands: the hand when no card is picked yet,
    // else the picked card's story from its first line (recorded outcomes replay).
    TurnMachine(GameContext& ctx, const TextManager& text, DrawHook beforeDraw = {});
    TurnMachine(GameContext& ctx, StorySource stories, DrawHook beforeDraw = {});

    const TurnStep& Current() const { return current; }
    bool Over() const { return current.Kind == TurnStepKind::runOver; }
    GameContext& Context() const { return ctx; }
    // The story of the day; valid from the story step until the day ends.
    const Story& CurrentStory() const;

    // pickCard: plays the card at idx of the current hand.
    void PickCard(int32_t idx);
    // Every kind that only waits for the client to be done with it.
    void Continue();
    // check: rolls the next die; after the last one the story takes its branch.
    RollDiceResult RollDie();
    bool CheckRolled() const;  // check: every die has been rolled
    // candyPick, chest: takes the offer at index.
    void PickCandy(size_t index);
    // Returns whether the relic joined the player's relics (false when already held).
    bool PickRelic(size_t index);
    // shop: buys the offer at index, when it is affordable (else throws, nothing bought);
    // returns whether the relic joined the player's relics.
    bool Buy(size_t index);
    void Leave();
    // Ends the run at once, from any step but runOver.
    void Resign();

private:
    void playStory();
    // Steps the story to its next line and turns it into the current step.
    void nextLine();
    // A line's own step; false for a line that shows nothing (the story steps on).
    bool lineStep(const Story::Line& line);
    void gaugeStep(const Story::GaugeLine* line, const Life& lifeBefore, const Spec& specBefore);
    void afterGauge();
    void candyPickCheck();
    void offerCandy();
    void relicOffers(bool shop);
    void finishDay();
    void over(RunEnd end, std::string message);
    void draw(TurnDraw what);
    void expect(TurnStepKind kind, const char* answer) const;

    GameContext& ctx;
    StorySource stories;
    DrawHook beforeDraw;
    std::optional<Story> story;
    TurnStep current;
    // The step a living line or a relic message still owes before the story goes on.
    std::optional<TurnStep> queued;
    // A revival after the living cost goes on with the story, after a gauge with the picks.
    bool revivalAfterLiving = false;
    int32_t picksLeft = 0;
};

}  // namespace hd
