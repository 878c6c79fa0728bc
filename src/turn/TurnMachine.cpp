/*
 * Plays a run as a chain of steps: current is the step that waits for an answer, and an answer
 * that does not fit its kind throws std::logic_error. A picked card starts a story, nextLine turns
 * the story's lines into steps, and finishDay moves the calendar on or ends the run. The rules and
 * gauges live in the GameContext, which the machine changes as it goes, often before the matching
 * step is shown. A step decided early waits in queued until the one before it is answered, and
 * picksLeft limits the candy offers that follow one gauge change.
 */
#include "turn/TurnMachine.h"

#include <stdexcept>

#include "model/Level.h"
#include "story/TextManager.h"

namespace hd {
namespace {

// Any cause other than energy and money ends the run as heart, so a further LifeType would need
// its own case here to be told apart.
RunEnd deathOf(LifeType cause) {
    switch (cause) {
        case LifeType::energy:
            return RunEnd::energy;
        case LifeType::money:
            return RunEnd::money;
        default:
            return RunEnd::heart;
    }
}

// Starts from a blank step, so no offers, dice or message of the previous one linger. Assigning
// the result to current drops the old fields; whatever is still needed from them has to be copied
// first.
TurnStep stepOf(TurnStepKind kind) {
    TurnStep s;
    s.Kind = kind;
    return s;
}

}  // namespace

std::string_view Name(TurnStepKind kind) {
    switch (kind) {
        case TurnStepKind::pickCard:
            return "pickCard";
        case TurnStepKind::story:
            return "story";
        case TurnStepKind::text:
            return "text";
        case TurnStepKind::music:
            return "music";
        case TurnStepKind::background:
            return "background";
        case TurnStepKind::fade:
            return "fade";
        case TurnStepKind::gauge:
            return "gauge";
        case TurnStepKind::check:
            return "check";
        case TurnStepKind::relicMessage:
            return "relicMessage";
        case TurnStepKind::death:
            return "death";
        case TurnStepKind::revival:
            return "revival";
        case TurnStepKind::rankUp:
            return "rankUp";
        case TurnStepKind::candyPick:
            return "candyPick";
        case TurnStepKind::chest:
            return "chest";
        case TurnStepKind::shop:
            return "shop";
        case TurnStepKind::living:
            return "living";
        case TurnStepKind::dayEnd:
            return "dayEnd";
        case TurnStepKind::runOver:
            return "runOver";
    }
    return "";
}

// The story source keeps a reference to text, which must therefore outlive the machine.
TurnMachine::TurnMachine(GameContext& ctx, const TextManager& text, DrawHook beforeDraw)
    : TurnMachine(
          ctx, [&text](GameContext& c) { return c.CreateStory(text); }, std::move(beforeDraw)) {}

TurnMachine::TurnMachine(GameContext& ctx, StorySource stories, DrawHook beforeDraw)
    : ctx(ctx), stories(std::move(stories)), beforeDraw(std::move(beforeDraw)) {
    // Without a picked card the day waits for one. Otherwise the pick was made before this machine
    // existed, so its story is played from the start and no second pick is asked for.
    if (ctx.CurrentHandIdx() < 0) {
        current = stepOf(TurnStepKind::pickCard);
    } else {
        playStory();
    }
}

// A story exists from playStory until finishDay drops it. Asking at pickCard or dayEnd throws, and
// so does asking after the calendar has run out, while a run ended by a goal, a death or a
// resignation in mid-story still has its story.
const Story& TurnMachine::CurrentStory() const {
    if (!story)
        throw std::logic_error("TurnMachine: no story is being played at " +
                               std::string(Name(current.Kind)));
    return *story;
}

void TurnMachine::expect(TurnStepKind kind, const char* answer) const {
    if (current.Kind != kind) {
        throw std::logic_error("TurnMachine: " + std::string(answer) +
                               " does not answer the step " + std::string(Name(current.Kind)));
    }
}

// Tells the hook, if one is set, what is about to be drawn. It has to be called ahead of the
// context call it announces, so that the hook sees the state before the draw.
void TurnMachine::draw(TurnDraw what) {
    if (beforeDraw)
        beforeDraw(what);
}

void TurnMachine::playStory() {
    story.emplace(stories(ctx));
    current = stepOf(TurnStepKind::story);
}

void TurnMachine::PickCard(int32_t idx) {
    expect(TurnStepKind::pickCard, "PickCard");
    const auto& deck = ctx.Board().Deck;
    // Checked before the hook and the context are touched, so a refused pick changes nothing. The
    // hand is the last entry of the deck.
    if (deck.empty() || idx < 0 || static_cast<size_t>(idx) >= deck.back().size())
        throw std::logic_error("TurnMachine: PickCard of card " + std::to_string(idx) +
                               ", which the hand does not hold");
    draw(TurnDraw::pickCard);
    ctx.PickCard(idx);
    playStory();
}

// Answers the steps that ask for no choice. pickCard, candyPick, chest, shop and runOver fall
// through to the default and throw, since they have answers of their own or none at all.
void TurnMachine::Continue() {
    switch (current.Kind) {
        case TurnStepKind::story:
            // The first line is shown with the story itself, never stepped to.
            if (!story->Text().Text().empty()) {
                current = stepOf(TurnStepKind::text);
                // Points into the story, so it must not be used once finishDay has dropped it.
                current.Line = &story->Text();
                return;
            }
            return nextLine();
        case TurnStepKind::text:
        case TurnStepKind::music:
        case TurnStepKind::background:
        case TurnStepKind::fade:
            return nextLine();
        case TurnStepKind::gauge:
            return afterGauge();
        case TurnStepKind::check: {
            // A check without dice passes at once, as 0 rolls already cover 0 dice.
            if (!CheckRolled())
                throw std::logic_error("TurnMachine: Continue before every die of the check");
            std::vector<int32_t> acted;
            for (const auto& e : current.Effects)
                acted.push_back(e.Relic);
            auto relics = ctx.Level.FilterGaugeRelic(acted);
            // A moved-from optional still counts as set, hence the reset. A step left in queued
            // would be taken for the outcome of the next living line. If no relic moved a gauge,
            // the prepared gauge step is simply dropped.
            std::optional<TurnStep> gauge = std::move(queued);
            queued.reset();
            if (relics.empty() || !gauge)
                return nextLine();
            // Relics that moved the gauges get their own message and stats animation.
            current = stepOf(TurnStepKind::relicMessage);
            current.Relics = std::move(relics);
            queued = std::move(gauge);
            return;
        }
        case TurnStepKind::relicMessage:
            // queued is set whenever this step is current, because the check case above fills it
            // together with the message. The gauge step it holds leads on to afterGauge, so relic
            // effects can also kill, revive or earn candy.
            current = std::move(*queued);
            queued.reset();
            return;
        case TurnStepKind::death:
            // The message is copied into the by-value parameter before over replaces current.
            return over(deathOf(current.Cause), current.Message);
        case TurnStepKind::revival:
            // After a living line only the story goes on; after a gauge change the candy picks are
            // still due.
            if (revivalAfterLiving)
                return nextLine();
            return candyPickCheck();
        case TurnStepKind::rankUp:
            return offerCandy();
        case TurnStepKind::living:
            // Set if the charge led to a revival or a death; otherwise the story just goes on.
            if (queued) {
                current = std::move(*queued);
                queued.reset();
                return;
            }
            return nextLine();
        case TurnStepKind::dayEnd:
            current = stepOf(TurnStepKind::pickCard);
            return;
        default:
            throw std::logic_error("TurnMachine: Continue does not answer the step " +
                                   std::string(Name(current.Kind)));
    }
}

bool TurnMachine::CheckRolled() const {
    return current.Kind == TurnStepKind::check && current.Rolls.size() >= current.Dice.size();
}

RollDiceResult TurnMachine::RollDie() {
    expect(TurnStepKind::check, "RollDie");
    if (CheckRolled())
        throw std::logic_error("TurnMachine: RollDie after the last die of the check");
    // With three dice and two rolls made, 2 + 1 == 3 marks this roll as the last. It is worked out
    // before the roll is added, because the old gauge values must be taken before the context
    // rolls.
    const bool last = current.Rolls.size() + 1 == current.Dice.size();
    if (last) {
        // The last die brings the relics; their gauge step shows the values before them.
        queued = stepOf(TurnStepKind::gauge);
        queued->LifeBefore = ctx.Player().Life;
        queued->SpecBefore = ctx.Player().Spec;
    }
    draw(TurnDraw::rollDie);
    RollDiceResult r = ctx.RollDice();
    current.Rolls.push_back(r.Roll);
    if (last) {
        if (r.RelicEffects)
            current.Effects = *r.RelicEffects;
        // The outcome is read only after the last roll, and the story is told of it here, before
        // Continue can ask for its next line.
        current.Success = ctx.LastCheckSuccess();
        story->CheckDone(current.Success);
    }
    return r;
}

void TurnMachine::PickCandy(size_t index) {
    expect(TurnStepKind::candyPick, "PickCandy");
    // at() throws on a bad index before the context is changed. The check that follows may find
    // another die owed and offer again.
    ctx.PickCandy(current.Spec, current.Offers.at(index));
    candyPickCheck();
}

bool TurnMachine::PickRelic(size_t index) {
    expect(TurnStepKind::chest, "PickRelic");
    const size_t held = ctx.Player().Relic.size();
    ctx.PickRelic(current.Offers.at(index));
    // Compared before nextLine, which already applies the next line's effects to the context.
    const bool gained = ctx.Player().Relic.size() > held;
    nextLine();
    return gained;
}

bool TurnMachine::Buy(size_t index) {
    expect(TurnStepKind::shop, "Buy");
    // The range test comes first, as Affordable has exactly one entry per offer and is indexed
    // unchecked. A refused offer leaves the shop open and the context unchanged.
    if (index >= current.Offers.size() || !current.Affordable[index]) {
        throw std::logic_error("TurnMachine: Buy of offer " + std::to_string(index) +
                               ", which the money does not cover");
    }
    const size_t held = ctx.Player().Relic.size();
    ctx.BuyRelic(current.Offers[index]);
    const bool gained = ctx.Player().Relic.size() > held;
    nextLine();
    return gained;
}

void TurnMachine::Leave() {
    expect(TurnStepKind::shop, "Leave");
    nextLine();
}

// Allowed at every step but runOver, even between two dice of a check; over then discards whatever
// is queued.
void TurnMachine::Resign() {
    if (Over())
        throw std::logic_error("TurnMachine: Resign does not answer the step runOver");
    over(RunEnd::resign, "");
}

// Steps through the story until a line gives something to stop at. Lines for which lineStep
// returns false are passed over without the player seeing a step, and a null line means the story
// is finished and the day with it.
void TurnMachine::nextLine() {
    while (true) {
        const Story::Line* line = story->Step();
        if (line == nullptr)
            return finishDay();
        if (lineStep(*line))
            return;
    }
}

bool TurnMachine::lineStep(const Story::Line& line) {
    if (const auto* text = line.As<Story::TextLine>()) {
        current = stepOf(TurnStepKind::text);
        current.Line = text;
        return true;
    }
    switch (line.Type()) {
        case Story::LineType::music:
            current = stepOf(TurnStepKind::music);
            current.Music = line.As<Story::MusicLine>()->Name();
            return true;
        case Story::LineType::bg:
            current = stepOf(TurnStepKind::background);
            current.Background = line.As<Story::BgLine>()->Name();
            return true;
        case Story::LineType::gauge: {
            const auto* g = line.As<Story::GaugeLine>();
            // Copied before ResolveGauge changes the player, so the step can show the way from the
            // old values to the new ones the context already holds.
            const Life life = ctx.Player().Life;
            const Spec spec = ctx.Player().Spec;
            ctx.ResolveGauge(g->Lifes(), g->Specs());
            gaugeStep(g, life, spec);
            return true;
        }
        case Story::LineType::check: {
            const SpecType spec = line.As<Story::CheckLine>()->Spec;
            // The check must be started before its goal is read from the context.
            ctx.StartCheck(spec);
            current = stepOf(TurnStepKind::check);
            current.Spec = spec;
            current.Goal = ctx.CurrentGoal();
            current.Dice = ctx.Weapon(spec);
            current.Rolls.reserve(current.Dice.size());
            if (current.Dice.empty()) {
                // Nothing to roll: the check stands as the context has it.
                current.Success = ctx.LastCheckSuccess();
                story->CheckDone(current.Success);
            }
            return true;
        }
        case Story::LineType::goal:
            over(RunEnd::goal, line.As<Story::GoalLine>()->Message());
            return true;
        case Story::LineType::fadeIn:
        case Story::LineType::fadeOut:
            current = stepOf(TurnStepKind::fade);
            current.FadeIn = line.Type() == Story::LineType::fadeIn;
            return true;
        case Story::LineType::living: {
            current = stepOf(TurnStepKind::living);
            current.Cost = ctx.Living();
            // Survival is decided with the charge; the living line is shown first.
            const AliveResult r = ctx.CheckAlive();
            if (r.Revival) {
                // The flag makes Continue go back to the story after this revival, where one
                // caused by a gauge change goes on to the candy picks.
                queued = stepOf(TurnStepKind::revival);
                revivalAfterLiving = true;
            } else if (!r.Alive) {
                queued = stepOf(TurnStepKind::death);
            }
            if (queued)
                queued->Cause = r.Cause;
            return true;
        }
        case Story::LineType::chest:
            relicOffers(false);
            return current.Kind == TurnStepKind::chest;
        case Story::LineType::shop:
            relicOffers(true);
            return true;
        default:
            return false;
    }
}

// A shop without offers still becomes a step: Buy then refuses every index, so Leave or Resign is
// the way out.
void TurnMachine::relicOffers(bool shop) {
    draw(TurnDraw::relicOffer);
    auto offers = shop ? ctx.ShopRelic() : ctx.ChestRelic();
    if (!shop && offers.empty())
        return;
    current = stepOf(shop ? TurnStepKind::shop : TurnStepKind::chest);
    current.Offers = std::move(offers);
    if (!shop)
        return;
    // Affordability is decided once, with the money the shop opens with.
    const int32_t hero = ctx.User().CurrentHero;
    const int32_t exp = ctx.HeroExp();
    const int32_t money = ctx.Player().Life.Money;
    // Offers, Prices and Affordable run in parallel, one entry per relic. With 30 money, a price
    // of 30 is affordable and 31 is not.
    for (int32_t id : current.Offers) {
        current.Prices.push_back(ctx.Level.RelicPrice(id, hero, exp));
        current.Affordable.push_back(money >= current.Prices.back());
    }
}

void TurnMachine::gaugeStep(const Story::GaugeLine* line, const Life& lifeBefore,
                            const Spec& specBefore) {
    current = stepOf(TurnStepKind::gauge);
    current.Gauge = line;
    current.LifeBefore = lifeBefore;
    current.SpecBefore = specBefore;
}

// Settles what a gauge change led to, in fixed order: death ends the matter, a revival is shown
// next, and only then come the candy picks.
void TurnMachine::afterGauge() {
    const AliveResult r = ctx.CheckAlive();
    if (!r.Alive) {
        current = stepOf(TurnStepKind::death);
        current.Cause = r.Cause;
        current.Message = story->DeadMessage();
        return;
    }
    // Refilled ahead of the revival branch, because continuing from that revival goes straight to
    // candyPickCheck and relies on the fresh count.
    picksLeft = PicksPerGauge;
    if (r.Revival) {
        current = stepOf(TurnStepKind::revival);
        current.Cause = r.Cause;
        revivalAfterLiving = false;
        return;
    }
    candyPickCheck();
}

// Looks for the first spec, in the order of AllSpecs, that holds fewer dice than its level grants:
// level 3 with 2 dice gives a rankUp step, with 3 dice the search moves on. It runs again after
// each pick, so one spec may be served several times. With no picks left, or no spec short of
// dice, the story goes on.
void TurnMachine::candyPickCheck() {
    if (picksLeft > 0) {
        const PlayerState& player = ctx.Player();
        for (SpecType spec : AllSpecs) {
            const auto count = static_cast<int32_t>(player.Weapon[spec]->size());
            if (count < ctx.Level.SpecLevel(player.Spec[spec])) {
                current = stepOf(TurnStepKind::rankUp);
                current.Spec = spec;
                return;
            }
        }
    }
    nextLine();
}

void TurnMachine::offerCandy() {
    // Copied because current is replaced below, while the new step still needs the spec.
    const SpecType spec = current.Spec;
    draw(TurnDraw::candyOffer);
    auto offers = ctx.PickableCandy(spec);
    // Nothing to offer: the dice still owed stay owed until the next gauge change.
    if (offers.empty())
        return nextLine();
    // Counted when the offer is made, so an empty offer uses up no pick.
    --picksLeft;
    current = stepOf(TurnStepKind::candyPick);
    current.Spec = spec;
    current.Offers = std::move(offers);
}

void TurnMachine::finishDay() {
    story.reset();
    // Asked before StepTurn, so the last day ends the run without another turn being drawn.
    if (ctx.CalendarOver())
        return over(RunEnd::calendar, "");
    draw(TurnDraw::stepTurn);
    ctx.StepTurn();
    current = stepOf(TurnStepKind::dayEnd);
}

// Every ending passes through here, whether goal, death, calendar or resignation. The context's
// run is ended first, then queued is cleared so that no prepared step outlives the run. No answer
// is accepted at runOver.
void TurnMachine::over(RunEnd end, std::string message) {
    ctx.EndRun();
    queued.reset();
    current = stepOf(TurnStepKind::runOver);
    current.End = end;
    current.Message = std::move(message);
}

}  // namespace hd
