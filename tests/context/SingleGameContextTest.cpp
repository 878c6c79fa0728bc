/*
 * Plays turns of a single game against an in-memory store. The fixture puts a profile and a run
 * into the store, a context opened over them makes the moves, and the tests compare the context's
 * live state with the saved one. Picks, dice and offers are saved at once, so that a reopened
 * context can replay them, while their effects on the player wait for StepTurn. The tests
 * therefore adjust saved() before open(), and pick a card before playing its story.
 */
#include "context/SingleGameContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "context/Store.h"
#include "model/Level.h"
#include "story/Story.h"
#include "story/TextManager.h"

namespace hd {
namespace {

// The level is loaded on first use and then shared by the tests, which is why it is handed out as
// const.
const Level& fixtureLevel() {
    static const Level level = Level::Load(HD_TEST_DIR "/fixtures/master");
    return level;
}

// A run in the memory store whose current hand is the given cards; hero 0 (no skills
// that change checks) against hero 1.
class SingleGameContextTest : public ::testing::Test {
protected:
    // The memory reference is the storage the Store itself writes to, so what a context saves can
    // be seen here directly. The fixed seed makes each test draw the same numbers on every run.
    SingleGameContextTest() : level(fixtureLevel()), memory(Store::UseMemory()), rng(7) {}

    // Writes both records straight into the store, without a context. The hands below the given
    // one are dealt from a separate generator with its own seed, so the fixture's rng is not
    // advanced by the setup.
    void saveRun(Hand hand, int32_t heroID = 0, int32_t targetID = 1) {
        UserState user = level.CreateUserState();
        user.CurrentHero = heroID;
        // A hero the profile already owns keeps its value; a new one is added at the end of the
        // map with 0.
        if (!user.Hero.Contains(heroID))
            user.Hero[heroID] = 0;
        memory.User = user;
        Random deal(1);
        SingleGameState game = level.CreateSingleGameState(deal, targetID, heroID, 0);
        // The deck is played from the back, so the hand pushed last is the current one.
        game.Board.Deck.push_back(std::move(hand));
        memory.Game = game;
    }
    // Needs a run in the store. It returns a reference into the storage, so writing through it
    // before open() shapes the run; a test that wants a snapshot must copy it.
    SingleGameState& saved() { return *memory.Game; }
    // The context draws from the fixture's rng, so a test can compare rng before and after a call
    // to see whether anything was drawn.
    std::unique_ptr<SingleGameContext> open() {
        return std::make_unique<SingleGameContext>(level, rng);
    }

    const Level& level;
    MemoryStorage& memory;
    Random rng;
};

TEST_F(SingleGameContextTest, FreshStoreCreatesAndSavesProfileAndRun) {
    auto ctx = open();
    ASSERT_TRUE(memory.User && memory.Game);
    EXPECT_EQ(*memory.User, level.CreateUserState());
    EXPECT_EQ(ctx->TargetID(), 1);  // the first other hero, in the order gained
    // No card has been picked yet, which is -1 and not the index of the first card.
    EXPECT_EQ(ctx->CurrentHandIdx(), -1);
    EXPECT_EQ(ctx->Board(), memory.Game->Board);
    EXPECT_EQ(ctx->CurrentStoryPlayers(), std::vector<int32_t>{0});
}

TEST_F(SingleGameContextTest, DefaultTargetFollowsTheHeroMapOrder) {
    struct Case {
        std::vector<int32_t> owned;
        int32_t hero;
        int32_t target;
    };
    // The target is the first owned hero, in the order gained, that is not the current one. Owned
    // {2, 0, 1} with hero 0 gives 2, not the lower id 1. With {2} alone nobody else is left, so
    // the hero is its own target.
    for (const Case& c : {Case{{2, 0, 1}, 0, 2}, Case{{1, 2}, 2, 1}, Case{{2}, 2, 2}}) {
        UserState user;
        for (int32_t id : c.owned)
            user.Hero[id] = 0;
        user.CurrentHero = c.hero;
        // Opening a context saves a run, so without the Clear the next case would find the run of
        // the last one, with its target.
        memory.Clear();
        memory.User = user;
        EXPECT_EQ(open()->TargetID(), c.target) << "hero " << c.hero;
    }
}

TEST_F(SingleGameContextTest, PickCardSavesTheCheckOrderAndDropsForbiddenMissions) {
    const std::vector<SpecType> specs(std::begin(AllSpecs), std::end(AllSpecs));
    // Walks the card values by number up to boss; a card numbered after boss would not be covered.
    for (int32_t v = 0; v <= static_cast<int32_t>(CardType::boss); ++v) {
        const auto card = static_cast<CardType>(v);
        SCOPED_TRACE(std::string(Name(card)));
        saveRun({CardType::visual, card});
        auto ctx = open();
        ctx->PickCard(1);
        const auto& order = saved().CheckOrderResult;
        // Boss and date cards get a random order of the checks, so just its content can be tested:
        // each spec once. Other cards must leave the order empty.
        if (card == CardType::boss || card == CardType::date) {
            EXPECT_TRUE(
                std::is_permutation(order.begin(), order.end(), specs.begin(), specs.end()));
        } else {
            EXPECT_TRUE(order.empty());
        }
        EXPECT_EQ(saved().PickCardIdx, 1);
        // Mission 5 forbids rest, mission 9 every work card.
        EXPECT_EQ(ctx->MissionFlag().count(5), card == CardType::rest ? 0u : 1u);
        EXPECT_EQ(ctx->MissionFlag().count(9), IsWorkCard(card) ? 0u : 1u);
        EXPECT_EQ(ctx->MissionFlag(), saved().MissionFlag);
    }
}

TEST_F(SingleGameContextTest, StoryIDAndStoryOfThePickedCard) {
    FolderResourceReader reader(HD_TEST_DIR "/context/fixtures");
    TextManager text(reader);
    saveRun({CardType::body, CardType::date}, 1, 3);
    auto ctx = open();
    ctx->PickCard(1);
    // The ID starts with the target, 3, and the name of the picked card.
    EXPECT_EQ(ctx->CurrentStoryID(), "3/date/1");
    // The date story plays the block of the first spec of the saved check order.
    Story date = ctx->CreateStory(text);
    EXPECT_EQ(date.Text().Text(), "ソウタはクロエと出かけた。");
    // A new story already stands on its first text; Step moves on to the next line, here the
    // check.
    const auto* first = date.Step();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Type(), Story::LineType::check);
    EXPECT_EQ(first->As<Story::CheckLine>()->Spec, saved().CheckOrderResult.at(0));

    saveRun({CardType::body, CardType::date}, 1, 2);
    ctx = open();
    ctx->PickCard(0);
    Story story = ctx->CreateStory(text);
    EXPECT_EQ(story.Text().Text(), "ソウタは走り込みをした。");
    // A body card has no saved check order, so the spec of this check cannot come from there as it
    // does for the date.
    const auto* check = story.Step();
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->Type(), Story::LineType::check);
    EXPECT_EQ(check->As<Story::CheckLine>()->Spec, SpecType::body);
}

// Every story is the one script; every hero is called "n".
class OneScriptReader : public ResourceReader {
public:
    explicit OneScriptReader(std::string script) : script(std::move(script)) {}
    // A .json request is answered with the hero data and any other extension with the script,
    // whatever the path, so the test need not know which story is looked up.
    std::string Read(const std::string&, const std::string& extension) const override {
        return extension == ".json" ? R"({"Name": "n", "Desc": "d"})" : script;
    }
    bool Exists(const std::string&, const std::string&) const override { return true; }

private:
    std::string script;
};

TEST_F(SingleGameContextTest, StoryErrorsNameTheLineOfTheFile) {
    struct Case {
        const char* script;
        int line;
    };
    // Blank lines above the first one are trimmed off the script, but still count.
    for (const Case& c : {Case{"fadeIn\n7", 2}, Case{"\n\n \t\r\nfadeIn\n7", 5},
                          Case{"\xEF\xBB\xBF\r\n\r\nmusic", 3}}) {
        SCOPED_TRACE(c.script);
        OneScriptReader reader(c.script);
        TextManager text(reader);
        saveRun({CardType::body});
        auto ctx = open();
        ctx->PickCard(0);
        try {
            ctx->CreateStory(text);
            ADD_FAILURE() << "no error";
        } catch (const StoryError& e) {
            EXPECT_EQ(e.Line, c.line);
            EXPECT_EQ(e.StoryID, ctx->CurrentStoryID());
        }
    }
}

TEST_F(SingleGameContextTest, ThreeDiceCheckResolvesRelicsOnTheLastDie) {
    saveRun({CardType::body});
    // One die is rolled for each entry, so this makes three dice with the last two certain.
    saved().Player.Weapon.Body = {0, 5, 5};  // 5 always shows 3
    saved().Player.Relic = {0};              // AllUpSame: +3 on equal faces
    auto ctx = open();
    ctx->PickCard(0);
    ctx->StartCheck(SpecType::body);
    EXPECT_EQ(ctx->Weapon(SpecType::body), (std::vector<int32_t>{0, 5, 5}));
    const int32_t goal = ctx->CurrentGoal();
    EXPECT_EQ(goal, 5);  // floor 1, week 0

    std::vector<int32_t> faces;
    // The relics look at all the faces together, so their effects come with the third die and the
    // first two return none.
    for (int i = 0; i < 3; ++i) {
        const auto r = ctx->RollDice();
        faces.push_back(r.Roll);
        EXPECT_EQ(saved().DiceResult, faces);  // each new die is saved at once
        EXPECT_EQ(r.RelicEffects.has_value(), i == 2);
    }
    EXPECT_EQ(faces[1], 3);
    EXPECT_EQ(faces[2], 3);
    // The first die is random, so the expected sum is worked out from it. A first face of 3 makes
    // all three equal and gives 3 + 6 + 3 = 12; a first face of 1 gives 1 + 6 = 7 with no bonus.
    const bool same = faces[0] == 3;
    const int32_t sum = faces[0] + 6 + (same ? 3 : 0);
    EXPECT_EQ(ctx->LastCheckSuccess(), sum >= goal);
    // The three dice are used up, and a fourth roll is a mistake of the caller, not a new draw.
    EXPECT_THROW(ctx->RollDice(), std::logic_error);
}

TEST_F(SingleGameContextTest, ReopeningMidCheckReplaysTheRecordedDiceThenDraws) {
    saveRun({CardType::body});
    saved().Player.Weapon.Body = {0, 0, 0};
    // A copy, not a reference: the first play-through changes the saved run, and the second must
    // begin from the same state.
    const SingleGameState start = saved();

    // Played through.
    Random throughRng(99);
    // Taken before the first context draws, so both play-throughs see the same series of numbers.
    Random rngCopy = throughRng;
    std::vector<int32_t> through;
    {
        SingleGameContext ctx(level, throughRng);
        ctx.PickCard(0);
        ctx.StartCheck(SpecType::body);
        for (int i = 0; i < 3; ++i)
            through.push_back(ctx.RollDice().Roll);
    }

    // Closed after two dice, then opened again from the save.
    memory.Game = start;
    Random cutRng = rngCopy;
    {
        SingleGameContext ctx(level, cutRng);
        ctx.PickCard(0);
        ctx.StartCheck(SpecType::body);
        ctx.RollDice();
        ctx.RollDice();
    }
    ASSERT_EQ(saved().DiceResult.size(), 2u);
    // The new context goes on with the generator as the cut run left it, two dice in.
    SingleGameContext again(level, cutRng);
    // The picked card comes back from the save, so PickCard is not called again; the check itself
    // is started anew.
    EXPECT_EQ(again.CurrentHandIdx(), 0);
    again.StartCheck(SpecType::body);
    // Taken after StartCheck, so the comparison below covers the two replayed rolls and nothing
    // else.
    const Random before = cutRng;
    EXPECT_EQ(again.RollDice().Roll, through[0]);
    EXPECT_EQ(again.RollDice().Roll, through[1]);
    EXPECT_EQ(cutRng, before) << "replayed dice must not draw";
    const auto third = again.RollDice();
    EXPECT_NE(cutRng, before);
    // Equal to the unbroken run only if the replay neither skipped nor used up a number.
    EXPECT_EQ(third.Roll, through[2]);
    EXPECT_TRUE(third.RelicEffects.has_value());
    EXPECT_EQ(saved().DiceResult, through);
}

TEST_F(SingleGameContextTest, ReopeningMidTurnReplaysEachRecordedOfferInTurn) {
    // A turn with two candy picks and two relic offers, cut after `played` of them.
    using Offers = std::vector<std::vector<int32_t>>;
    // Offers 0 and 1 are candies, 2 and 3 are relics. Repeating the turn means asking in this same
    // order, as the answers are read back from the record one after another.
    auto offer = [](SingleGameContext& ctx, int i) {
        switch (i) {
            case 0:
                return ctx.PickableCandy(SpecType::luck);
            case 1:
                return ctx.PickableCandy(SpecType::visual);
            case 2:
                return ctx.ChestRelic();
            default:
                return ctx.ShopRelic();
        }
    };
    // The cuts fall after the whole turn (4), between the two candy offers (1) and between the two
    // relic offers (3).
    for (int played : {4, 1, 3}) {
        SCOPED_TRACE("cut after " + std::to_string(played) + " offers");
        saveRun({CardType::chest});
        Offers first;
        {
            auto ctx = open();
            ctx->PickCard(0);
            for (int i = 0; i < played; ++i)
                first.push_back(offer(*ctx, i));
            // Takes the first relic of the chest if the chest was reached, else relic 3. It comes
            // after the offers, so it cannot change what they contain.
            ctx->PickRelic(first.size() > 2 ? first[2][0] : 3);
        }
        // Two empty offers would compare equal below and prove nothing.
        for (const auto& o : first)
            ASSERT_FALSE(o.empty());
        EXPECT_TRUE(saved().Player.Relic.empty()) << "the pick is not saved before the turn ends";

        auto ctx = open();
        const Random before = rng;
        for (int i = 0; i < played; ++i)
            EXPECT_EQ(offer(*ctx, i), first[static_cast<size_t>(i)]) << "offer " << i;
        EXPECT_EQ(rng, before) << "replayed offers must not draw";
        if (played < 4) {
            // Past the record every offer is new, and joins the record.
            const auto next = offer(*ctx, played);
            EXPECT_NE(rng, before);
            // The next offer has the index `played`: after 1 it is a candy offer, after 3 a relic
            // offer, so the matching record is looked at.
            const auto& record = played < 2 ? saved().CandyResult : saved().RelicResult;
            // A record is one flat list with the offers joined end to end, so the new one must be
            // its tail. After a cut at 1, CandyResult holds offer 0 followed by offer 1.
            EXPECT_TRUE(std::equal(next.begin(), next.end(), record.end() - next.size()));
        }
    }
}

TEST_F(SingleGameContextTest, DiceAndCandyUpdateTheMissionCounters) {
    saveRun({CardType::luck});
    saved().Player.Weapon.Luck = {0, 0, 0};
    saved().Player.Relic = {0};
    saved().PickCardIdx = 0;
    saved().DiceResult = {6, 6, 6};  // a recorded turn makes the faces certain
    // Starting from 4 tells adding from setting: one more pair must give 5, not 1.
    saved().MissionFlag[2] = 4;
    auto ctx = open();
    ctx->StartCheck(SpecType::luck);
    for (int i = 0; i < 3; ++i)
        ctx->RollDice();
    // [6, 6, 6]: one copy of [6, 6] (mission 2), a triple (3), relic 0 acted (7).
    EXPECT_EQ(ctx->MissionFlag().at(2), 5);
    EXPECT_EQ(ctx->MissionFlag().at(3), 1);
    EXPECT_EQ(ctx->MissionFlag().at(7), 1);
    ASSERT_EQ(ctx->Log().size(), 1u);
    EXPECT_EQ(ctx->Log()[0].Relic, std::vector<int32_t>{0});
    EXPECT_EQ(ctx->Log()[0].Card, CardType::visual);

    ctx->PickCandy(SpecType::luck, 0);  // mission 6 allows only candy 0
    EXPECT_EQ(ctx->MissionFlag().count(6), 1u);
    ctx->PickCandy(SpecType::luck, 3);
    EXPECT_EQ(ctx->MissionFlag().count(6), 0u);
    // Each candy is appended to the weapon: the three dice {0, 0, 0} gain candy 0 and then candy
    // 3.
    EXPECT_EQ(ctx->Player().Weapon.Luck, (std::vector<int32_t>{0, 0, 0, 0, 3}));
}

TEST_F(SingleGameContextTest, RelicsAreGainedOnceAndLiftTheirGauge) {
    saveRun({CardType::shop});
    saved().Player.Life.Money = 12;
    auto ctx = open();
    ctx->PickCard(0);
    ctx->BuyRelic(1);  // rarity 1: price 5
    EXPECT_EQ(ctx->Player().Life.Money, 7);
    // The relic is already owned, so neither buying nor picking it again may charge money or add a
    // second copy. Money stays at 12 - 5 = 7.
    ctx->BuyRelic(1);
    ctx->PickRelic(1);
    EXPECT_EQ(ctx->Player().Life.Money, 7);
    EXPECT_EQ(ctx->Player().Relic, std::vector<int32_t>{1});

    // The heart must be at its maximum first; otherwise the rise below could not be told from a
    // plain refill.
    ASSERT_EQ(ctx->Player().Life.Heart, level.MaxHeart({}));
    ctx->PickRelic(5);  // heart LifeUp +1 at full hearts
    EXPECT_EQ(ctx->Player().Life.Heart, level.MaxHeart({}) + 1);
    EXPECT_EQ(level.MaxHeart(ctx->Player().Relic), level.MaxHeart({}) + 1);
    EXPECT_EQ(ctx->Player().Life.Money, 7);
}

TEST_F(SingleGameContextTest, RevivalsAndTheLivingCost) {
    saveRun({CardType::rest});
    // In order heart, energy and money: the heart is empty and the money, 3, is less than the
    // living cost of 6.
    saved().Player.Life = {0, 50, 3};
    saved().Player.Revival = {LifeType::heart};
    auto ctx = open();
    ctx->PickCard(0);
    // The revival is spent by this call: it leaves the list and sets the heart to 1. The second
    // call finds the player alive, so its last flag is false.
    EXPECT_EQ(ctx->CheckAlive(), (AliveResult{true, LifeType::heart, true}));
    EXPECT_TRUE(ctx->Player().Revival.empty());
    EXPECT_EQ(ctx->Player().Life.Heart, 1);
    EXPECT_EQ(ctx->CheckAlive(), (AliveResult{true, LifeType::heart, false}));

    // Money below the cost: all of it goes, the full cost is reported, and it kills.
    EXPECT_EQ(ctx->Living(), 6);
    EXPECT_EQ(ctx->Player().Life.Money, 0);
    // The only revival was spent on the heart, so nothing catches the empty money gauge.
    EXPECT_EQ(ctx->CheckAlive(), (AliveResult{false, LifeType::money, false}));
}

TEST_F(SingleGameContextTest, GaugeAfterAFailedCheckUsesTheFailure) {
    saveRun({CardType::visual});
    saved().PickCardIdx = 0;
    // A recorded face is returned by RollDice as it is, which makes the failure certain: 1 is
    // below 5.
    saved().DiceResult = {1};  // fails goal 5
    auto ctx = open();
    ctx->StartCheck(SpecType::visual);
    ctx->RollDice();
    EXPECT_FALSE(ctx->LastCheckSuccess());
    // The failed result has to outlive the turn: the next card runs no check of its own, and its
    // gauge still uses the last one.
    ctx->StepTurn();

    ctx->PickCard(0);  // a card whose story has no check
    const Spec before = ctx->Player().Spec;
    ctx->ResolveGauge({}, {SpecType::body});
    EXPECT_EQ(ctx->Player().Spec.Body, before.Body + 4);  // BaseExp without the bonus
    // The second number is body, so the log shows the same gain of 4 that the player received.
    EXPECT_EQ(ctx->Log().back().Gain, (Spec{0, 4, 0, 0}));
    EXPECT_EQ(ctx->Log().back().To, ctx->Player().Spec);
    EXPECT_FALSE(ctx->Log().back().Relic);
}

TEST_F(SingleGameContextTest, EffectsOfAStoryAreSavedOnlyAtTheEndOfTheTurn) {
    saveRun({CardType::body});
    auto ctx = open();
    ctx->PickCard(0);
    // A copy of the run as it stood right after the pick; the effects below must not show in the
    // store.
    const SingleGameState atPick = saved();
    ctx->ResolveGauge({LifeType::energy}, {SpecType::body});
    ctx->PickRelic(6);
    EXPECT_EQ(saved(), atPick);

    const auto decks = ctx->Board().Deck.size();
    ctx->StepTurn();
    EXPECT_EQ(ctx->CurrentHandIdx(), -1);
    EXPECT_EQ(ctx->Board().Turn, 2);
    // The played hand leaves the deck as the turn goes from 1 to 2.
    EXPECT_EQ(ctx->Board().Deck.size(), decks - 1);
    EXPECT_EQ(saved().Player, ctx->Player());
    // The records belong to the finished turn. If they stayed, the next turn would replay them
    // instead of drawing.
    EXPECT_TRUE(saved().DiceResult.empty() && saved().CheckOrderResult.empty());
}

TEST_F(SingleGameContextTest, TheLastHandOfAFloorDealsTheNext) {
    saveRun({CardType::boss});
    // Leaves one hand on the last turn of floor 1, so the step has to deal floor 2 and go on to
    // turn 9.
    saved().Board.Deck = {{CardType::boss}};
    saved().Board.Turn = 8;
    auto ctx = open();
    ctx->PickCard(0);
    ctx->StepTurn();
    EXPECT_EQ(ctx->Board().Turn, 9);
    EXPECT_EQ(ctx->Board().Deck.size(), 8u);  // floor 2: seven days and the boss
    // The boss is at the front because hands are taken from the back, so it is met last.
    EXPECT_EQ(ctx->Board().Deck.front(), Hand{CardType::boss});

    // Past the last floor there is nothing to deal: the run stays as it was.
    saveRun({CardType::boss});
    saved().Board.Deck = {{CardType::boss}};
    // The floors last 8, 8 and 15 turns, so 31 is the last turn of all.
    saved().Board.Turn = 8 + 8 + 15;
    ctx = open();
    ctx->PickCard(0);
    EXPECT_TRUE(ctx->CalendarOver());
    const SingleGameState before = saved();
    // The step must throw before it touches anything: the board in memory and the saved run are
    // both compared with the state before it.
    EXPECT_THROW(ctx->StepTurn(), std::out_of_range);
    EXPECT_EQ(ctx->Board(), before.Board);
    EXPECT_EQ(saved(), before);
}

TEST_F(SingleGameContextTest, TheCalendarIsOverOnlyOnTheLastHandOfTheLastFloor) {
    struct Case {
        const char* name;
        int32_t turn;
        size_t hands;
        bool over;
    };
    // Both conditions are needed. Turn 8 has a single hand left but a floor follows; turn 30 is on
    // the last floor but has two hands; just turn 31 with one hand is the end.
    const Case cases[] = {
        {"a boss with a floor after it", 8, 1, false},
        {"hands left on the last floor", 8 + 8 + 15 - 1, 2, false},
        {"the last boss", 8 + 8 + 15, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saveRun({CardType::boss});
        saved().Board.Deck = std::vector<Hand>(c.hands, Hand{CardType::boss});
        saved().Board.Turn = c.turn;
        EXPECT_EQ(open()->CalendarOver(), c.over);
    }
}

TEST_F(SingleGameContextTest, NothingStepsOnceTheRunIsOver) {
    saveRun({CardType::visual, CardType::shop});
    auto ctx = open();
    ctx->PickCard(0);
    // With a check under way and a die waiting, RollDice would work in a live run, so its throw
    // comes from the run being over.
    ctx->StartCheck(SpecType::visual);
    ctx->EndRun();
    EXPECT_TRUE(ctx->RunOver());
    const SingleGameState before = saved();
    const std::pair<const char*, std::function<void()>> ops[] = {
        {"PickCard", [&] { ctx->PickCard(1); }},
        {"RollDice", [&] { ctx->RollDice(); }},
        {"ResolveGauge", [&] { ctx->ResolveGauge({LifeType::energy}, {}); }},
        {"PickableCandy", [&] { ctx->PickableCandy(SpecType::visual); }},
        {"PickCandy", [&] { ctx->PickCandy(SpecType::visual, 0); }},
        {"ShopRelic", [&] { ctx->ShopRelic(); }},
        {"ChestRelic", [&] { ctx->ChestRelic(); }},
        {"BuyRelic", [&] { ctx->BuyRelic(0); }},
        {"PickRelic", [&] { ctx->PickRelic(0); }},
        {"Living", [&] { ctx->Living(); }},
        {"StepTurn", [&] { ctx->StepTurn(); }},
    };
    // The live player is compared as well as the save, since effects reach the save only at the
    // end of a turn and a change made before the throw would not show there.
    const PlayerState player = ctx->Player();
    for (const auto& [name, op] : ops) {
        EXPECT_THROW(op(), std::logic_error) << name;
    }
    EXPECT_EQ(ctx->Player(), player);
    EXPECT_EQ(saved(), before);  // the run stays saved until it is settled
}

// Every story names its two heroes; every hero is called name.
class NamedHeroes : public ResourceReader {
public:
    explicit NamedHeroes(std::string name) : name(std::move(name)) {}
    std::string Read(const std::string&, const std::string& extension) const override {
        // The name is pasted into the JSON without escaping, so it must not hold quotes or
        // backslashes.
        return extension == ".json" ? R"({"Name": ")" + name + R"(", "Desc": "d"})"
                                    : "{player}と{target}\n";
    }
    bool Exists(const std::string&, const std::string&) const override { return true; }

private:
    std::string name;
};

TEST_F(SingleGameContextTest, ANewTextManagerWhereAnOldOneStoodGetsItsOwnNames) {
    saveRun({CardType::visual});
    auto ctx = open();
    ctx->PickCard(0);
    NamedHeroes first("A"), second("B");
    // The optional keeps its value inside itself, so emplace destroys the first manager and builds
    // the second in the same place. Names remembered by the manager's address would still give "A"
    // for the second story.
    std::optional<TextManager> text(std::in_place, first);
    EXPECT_EQ(ctx->CreateStory(*text).Text().Text(), "AとA");
    text.emplace(second);  // the same address
    EXPECT_EQ(ctx->CreateStory(*text).Text().Text(), "BとB");
}

// The game's texts, with every story speaking of its floor.
class FloorStories : public ResourceReader {
public:
    std::string Read(const std::string& path, const std::string& extension) const override {
        // Story texts are replaced by one line about the floor; other paths go to the real data,
        // where the floor names come from.
        return path.starts_with("Story/") ? "{floor}の朝\n" : data.Read(path, extension);
    }
    bool Exists(const std::string& path, const std::string& extension) const override {
        return path.starts_with("Story/") || data.Exists(path, extension);
    }

private:
    FolderResourceReader data{HD_SOURCE_DATA_DIR};
};

TEST_F(SingleGameContextTest, AStoryTellsTheFloorOfTheDay) {
    FloorStories reader;
    TextManager text(reader);
    // Turns 1 and 8 are the two ends of the first floor, 9 is the first day of the second and 31
    // the last day of the third, so a count that is off by one shows at an edge.
    for (auto [turn, word] : {std::pair{1, "森"}, {8, "森"}, {9, "洞窟"}, {31, "塔"}}) {
        saveRun({CardType::visual});
        saved().Board.Turn = turn;
        auto ctx = open();
        ctx->PickCard(0);
        EXPECT_EQ(ctx->CreateStory(text).Text().Text(), std::string(word) + "の朝") << turn;
    }
}

}  // namespace
}  // namespace hd
