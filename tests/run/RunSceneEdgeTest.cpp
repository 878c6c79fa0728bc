/*
 * Plays short scripted days of the run scene headless and checks the moments where taps, skip
 * mode, animations, deaths, stings and failed saves meet. Most tests hand a script and a setup to
 * start, which stops at the line "day starts"; the rest of the script is then driven by taps and
 * by time. What the turn machine says is compared with what the console, the nodes and the stings
 * show, since the two may differ while text types or a gauge moves. Tests about the hand itself
 * call open instead, because start would already have tapped the card.
 */
#include <gtest/gtest.h>

#include "RunSceneFixture.h"
#include "context/StoreError.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/widget/Image.h"
#include "run/MainPresenter.h"
#include "run/drawer/MainDrawerPresenter.h"
#include "run/story/ActorsPresenter.h"
#include "run/story/EmoticonPresenter.h"
#include "run/story/StoryPresenter.h"
#include "story/MainTextMaster.h"
#include "turn/RunSettle.h"

namespace hd::test {
namespace {

using K = TurnStepKind;

// Two dice that always show 3, against a low goal: the check succeeds.
void twoThrees(const Level&, UserState&, SingleGameState& run) {
    // Setting the dice and the points outright and emptying the relics keeps the roll independent
    // of what the fixture's fresh profile holds.
    run.Player.Weapon.Visual = {5, 5};
    run.Player.Spec.Visual = 19;
    run.Player.Relic.clear();
}

// Shortcuts into the loaded scene. Each call looks its presenter up again, so nothing is kept
// across a reload, but a scene must have been opened first or the lookups dereference null.
class RunSceneEdgeTest : public RunSceneTest {
protected:
    StoryPresenter& storyScreen() { return *mainScreen().StoryPstr; }
    MainPresenter& mainScreen() {
        return *driver.GetApp().SceneRoot()->FindTag(RunController::Tag)->Get<MainPresenter>();
    }
    // The whole line as the machine holds it, there from the moment the step begins; shownText
    // gives what the console has typed of it. It needs a current step that carries a line.
    std::string lineText() { return machine().Current().Line->Text(); }
};

// The first tap spends itself on the typing: the machine stays on "day starts" while the console
// jumps to the full text. The frame in between lets the story's routine take that tap up before
// the second one arrives.
TEST_F(RunSceneEdgeTest, ATapCompletesTheTypingAndTheNextTapGoesOn) {
    start("the second line, long enough to be typing still\n");
    ASSERT_TRUE(typing());
    tap(story);
    EXPECT_FALSE(typing());
    EXPECT_EQ(lineText(), "day starts");
    EXPECT_EQ(shownText(), "day starts");
    frame();
    tap(story);
    frame();
    EXPECT_EQ(lineText(), "the second line, long enough to be typing still");
}

TEST_F(RunSceneEdgeTest, ATargetLineShowsTheTargetsPortraitNameAndBalloon) {
    start("{target} < やあ ^\n");
    tapOn();
    const int target = ctx().TargetID();
    // With the player's hero and the target the same, the portrait and name checks below would
    // prove nothing about who is speaking.
    ASSERT_NE(target, ctx().User().CurrentHero);
    EXPECT_EQ(machine().Current().Line->HeroID(), target);
    const ConsolePresenter& shown = console();
    ASSERT_TRUE(shown.Icon->GetNode().ActiveSelf());
    EXPECT_EQ(shown.Icon->Picture.Tex,
              driver.GetApp().Res().LoadSprite("Hero/Icon/" + std::to_string(target)).Tex);
    EXPECT_EQ(shown.Head->Value, run().Text().Hero(target).Name);
    EXPECT_TRUE(storyScreen().ActorsPstr->EmoOf(target)->Shown());
}

// The music command is no stop of its own: one tap leaves "day starts" and lands on the next text.
// The volume is read 0.6 seconds later, as the music need not be silent at once.
TEST_F(RunSceneEdgeTest, MusicOffThenTextInOneTap) {
    start("music off\nthe wind rises\n");
    tapOn();
    EXPECT_EQ(kind(), K::text);
    EXPECT_EQ(lineText(), "the wind rises");
    advance(0.6);
    EXPECT_FLOAT_EQ(run().Bgm().Volume(), 0);
}

TEST_F(RunSceneEdgeTest, TwoRankUpsGiveTwoLinesAndTwoPicksVisualFirst) {
    // Visual two levels up on one die, luck one.
    start("gauge energy\ngoal fin\n", CardType::work_visual,
          [](const Level&, UserState&, SingleGameState& run) {
              run.Player.Spec.Visual = 20;
              run.Player.Spec.Luck = 8;
          });
    tapOn();
    std::vector<SpecType> ranked, picked;
    ASSERT_TRUE(playUntil([&] {
        const TurnStep& step = machine().Current();
        // This runs once a frame, and a rank-up stays current for many frames. Comparing the sizes
        // records each one once: a typed rank-up makes it 1 ranked to 0 picked, its pick makes it
        // 1 to 1, and only then can the next rank-up count.
        if (step.Kind == K::rankUp && !typing() && (ranked.size() == picked.size())) {
            ranked.push_back(step.Spec);
            EXPECT_NE(shownText().find(run().MainText().Spec[step.Spec].Name), std::string::npos)
                << shownText();
        }
        if (step.Kind == K::candyPick && picked.size() < ranked.size())
            picked.push_back(step.Spec);
        // Never done by itself, so playUntil goes on to the end of the run and returns true for
        // that alone.
        return false;
    }));
    const std::vector<SpecType> order = {SpecType::visual, SpecType::visual, SpecType::luck};
    EXPECT_EQ(ranked, order);
    EXPECT_EQ(picked, order);
}

TEST_F(RunSceneEdgeTest, DeathByAGaugeLineIsTypedWhenTheAnimationEnds) {
    // One point of energy is left, so the gauge line's loss is enough to kill.
    start("ifDead trap\ngauge energy\nchest\ngoal fin\n", CardType::work_visual,
          [](const Level&, UserState&, SingleGameState& run) { run.Player.Life.Energy = 1; });
    tapOn();
    ASSERT_EQ(kind(), K::gauge);
    // The death line waits for the stats to show the loss.
    EXPECT_EQ(shownText(), "day starts");
    // waitFor makes no taps, so the death step has to come by itself once the gauge is through.
    ASSERT_TRUE(waitFor(K::death));
    waitTyped();
    EXPECT_EQ(shownText(), run().MainText().StoryDeadEnergy);
    // A further second without a tap must change nothing: the death line waits for the player, and
    // the results open only after the tap below.
    advance(1);
    EXPECT_EQ(kind(), K::death);
    EXPECT_FALSE(shown(resultNext));
    tapOn();
    EXPECT_TRUE(machine().Over());
    advance(ResultPresenter::RevealSeconds + 0.1);
    ASSERT_TRUE(resultShown());
    EXPECT_NE(textsUnder(driver.Get("Main/Overlay/Result")).find("trap"), std::string::npos);
}

// Unlike the death in the gauge test, this one follows a step that has text of its own. The living
// cost waits for a tap, the death line for another, and only then do the results show.
TEST_F(RunSceneEdgeTest, DeathByTheLivingCostOneTapAtATime) {
    start("ifDead trap\nliving\nchest\ngoal fin\n", CardType::rest,
          [](const Level&, UserState&, SingleGameState& run) { run.Player.Life.Money = 0; });
    tapOn();
    ASSERT_EQ(kind(), K::living);
    waitTyped();
    EXPECT_NE(shownText().find("生活費"), std::string::npos) << shownText();
    tapOn();
    ASSERT_EQ(kind(), K::death);
    waitTyped();
    EXPECT_EQ(shownText(), run().MainText().StoryDeadMoney);
    EXPECT_FALSE(shown(resultNext));
    tapOn();
    advance(ResultPresenter::RevealSeconds + 0.1);
    EXPECT_TRUE(resultShown());
}

TEST_F(RunSceneEdgeTest, SkipMode) {
    start(
        "second line, typing a good while\nthird line\nfourth line\ncheck visual\n"
        "success\ngoal fin\nfail\ngoal fin\n",
        CardType::visual, twoThrees);
    // Toggled while a text is shown: on at once, at the quick pace.
    waitTyped();
    // One frame after the typing ends lets the routine start waiting on the finished line, so the
    // skip tap meets a text at rest, not one still typing.
    frame();
    ASSERT_TRUE(tap(skip));
    frame();
    EXPECT_TRUE(storyScreen().Skip());
    EXPECT_EQ(lineText(), "second line, typing a good while");
    EXPECT_TRUE(typing());
    EXPECT_TRUE(console().Quick);
    // A text still typing goes on when it is typed.
    waitTyped();
    frame();
    EXPECT_EQ(lineText(), "third line");
    // A tap ends skip mode: the line then waits.
    tap(story);
    // The tap is spent on leaving skip mode, so the third line must still be current a second
    // after it is typed.
    frame();
    EXPECT_FALSE(storyScreen().Skip());
    waitTyped();
    advance(1);
    EXPECT_EQ(lineText(), "third line");
    // Skip runs up to the check and stops there.
    ASSERT_TRUE(tap(skip));
    // No taps are made while waiting, so reaching the check shows that skip mode alone carried the
    // day past the third and fourth lines.
    ASSERT_TRUE(waitFor(K::check, 5));
    EXPECT_FALSE(storyScreen().Skip());
}

// Turning skip on in mid-typing does not cut the line short: "day starts" stays current until it
// is typed, and the next frame moves on without a tap.
TEST_F(RunSceneEdgeTest, SkipWhileTypingGoesOnOnceTyped) {
    start("second line\n");
    ASSERT_TRUE(typing());
    ASSERT_TRUE(tap(skip));
    EXPECT_EQ(lineText(), "day starts");
    waitTyped();
    frame();
    EXPECT_EQ(lineText(), "second line");
}

TEST_F(RunSceneEdgeTest, TapsAndSkipDuringAFadeOrTheGaugeAnimationDoNothing) {
    start("fadeOut\nfadeIn\ngauge energy\nafter\n");
    tapOn();
    ASSERT_EQ(kind(), K::fade);
    EXPECT_FALSE(machine().Current().FadeIn);
    // Five rounds of 0.15 seconds make 0.75 seconds of tapping inside the fade-out. The results of
    // the taps are ignored, since a refused tap is as good here as one without effect; what counts
    // is that the step stays the same.
    for (int i = 0; i < 5; ++i) {
        tap(story);
        tap(skip);
        tap(skip);
        advance(0.15);
    }
    EXPECT_EQ(kind(), K::fade);
    EXPECT_FALSE(machine().Current().FadeIn);
    // Both fades pass on time alone, as waitFor does not tap.
    ASSERT_TRUE(waitFor(K::gauge));
    tap(story);
    tap(skip);
    EXPECT_EQ(kind(), K::gauge);
}

TEST_F(RunSceneEdgeTest, ATapOnTheWayToACheckPicksNoBranchBeforeTheRoll) {
    start("check visual\nsuccess\ngoal win\nfail\ngoal lose\n", CardType::visual, twoThrees);
    waitTyped();
    // Taps as fast as a thumb goes, through the line and over the opening check.
    for (int i = 0; i < 30; ++i) {
        // One tap a frame, 30 in all, enough to finish the line, leave it and go on hitting the
        // story while the check opens. These taps go to the story and not to the dice, so no roll
        // may come of them.
        tap(story);
        frame();
    }
    ASSERT_EQ(kind(), K::check);
    EXPECT_TRUE(machine().Current().Rolls.empty());
    ASSERT_TRUE(playUntil([] { return false; }));
    // The goal's message tells which branch was played. It is first matched with the check's own
    // result, then pinned to "win", which twoThrees guarantees.
    EXPECT_EQ(machine().Current().Message, ctx().LastCheckSuccess() ? "win" : "lose");
    EXPECT_EQ(machine().Current().Message, "win");
}

TEST_F(RunSceneEdgeTest, AFailedCheckPlaysItsSting) {
    // One die that always shows 3 against the day's goal: the check fails.
    start("check visual\nsuccess\ngoal win\nfail\ngauge energy\ngoal lose\n", CardType::visual,
          [](const Level&, UserState&, SingleGameState& run) {
              run.Player.Weapon.Visual = {5};
              run.Player.Spec.Visual = 0;
              run.Player.Relic.clear();
          });
    // The gauge line in the fail branch gives the test a place to stop after the check is settled
    // and before the run ends.
    ASSERT_TRUE(playUntil([&] { return kind() == K::gauge; }));
    ASSERT_FALSE(ctx().LastCheckSuccess());
    ASSERT_NE(storyScreen().FailSting(), nullptr);
    EXPECT_EQ(storyScreen().FailSting()->Clip()->Path(), "Sound/check_fail");
    // No heart was lost on a training day.
    EXPECT_EQ(storyScreen().HeartSting(), nullptr);
}

TEST_F(RunSceneEdgeTest, AHeartLostInAGaugeChangePlaysItsSting) {
    // Only a lost date or boss check takes a heart. A date plays its checks in a shuffled
    // order, so the script holds a block for every ability, as a date's own script does;
    // with one block the story stops at the first check the order asks for and lacks.
    std::string script;
    // Builds one block for each ability, such as "check visual", a success branch ending in "win",
    // and a fail branch whose gauge line names the heart, the energy and that same ability.
    for (SpecType spec : AllSpecs) {
        const std::string name(hd::Name(spec));
        script += "check " + name + "\nsuccess\ngoal win\nfail\ngauge heart energy " + name +
                  "\ngoal lose\n";
    }
    // One die that always shows 3 and no points, whatever ability comes first: it fails.
    start(script, CardType::date, [](const Level&, UserState&, SingleGameState& run) {
        for (SpecType spec : AllSpecs) {
            *run.Player.Weapon[spec] = {5};
            run.Player.Spec.Set(spec, 0);
        }
        run.Player.Relic.clear();
    });
    // Read before any check is rolled, so that the loss can be measured as exactly one heart.
    const int32_t hearts = ctx().Player().Life.Heart;
    ASSERT_TRUE(playUntil([&] { return storyScreen().HeartSting() != nullptr; }));
    EXPECT_FALSE(ctx().LastCheckSuccess());
    EXPECT_EQ(ctx().Player().Life.Heart, hearts - 1);
    EXPECT_EQ(storyScreen().HeartSting()->Clip()->Path(), "Sound/heart_lost");
}

// The success branch has a gauge line too, so this also shows that a gauge change without a lost
// heart stays silent. A null sting means none was started in the whole run.
TEST_F(RunSceneEdgeTest, AWonCheckPlaysNoSting) {
    start("check visual\nsuccess\ngauge energy\ngoal win\nfail\ngoal lose\n", CardType::visual,
          twoThrees);
    ASSERT_TRUE(playUntil([] { return false; }));
    EXPECT_EQ(machine().Current().Message, "win");
    EXPECT_EQ(storyScreen().FailSting(), nullptr);
    EXPECT_EQ(storyScreen().HeartSting(), nullptr);
}

// A day inside a floor: the doll walks in for half a second and the hand waits for it.
TEST_F(RunSceneEdgeTest, NoCardBeforeTheDollStandsAndNoSecondCardDuringTheWalk) {
    scenario::Scenario s{.Name = "two cards",
                         .Data = "sim/fixtures",
                         .Script = "meta test room silent\nday starts\n",
                         .Setup = [](const Level&, UserState&, SingleGameState& run) {
                             // The scenario is opened directly, since start would wait for the
                             // hand and miss the walk-in. At 0.2 seconds the doll is still inside
                             // its half second.
                             run.Board.Turn = 2;
                             run.Board.Deck.back() = {CardType::work_visual, CardType::rest};
                         }};
    open(s);
    advance(0.2);
    EXPECT_FALSE(tap(card(0))) << "the hand took a tap while the doll still walks in";
    EXPECT_EQ(kind(), K::pickCard);
    ASSERT_TRUE(waitForHand());
    ASSERT_TRUE(tap(card(0)));
    advance(0.1);
    // Whether this tap lands does not matter; the hand index must stay on the first card either
    // way.
    tap(card(1));
    EXPECT_EQ(ctx().CurrentHandIdx(), 0);
    EXPECT_EQ(kind(), K::story);
    ASSERT_TRUE(waitFor(K::text));
}

TEST_F(RunSceneEdgeTest, AChestOfferingAHeldRelicAddsNoSecondIcon) {
    // Every relic held: the chest has only held ones left to offer.
    start("chest\ngoal fin\n", CardType::work_visual,
          [](const Level& level, UserState&, SingleGameState& run) {
              run.Player.Relic.clear();
              for (int32_t id = 0; id < level.Relic.Num; ++id)
                  run.Player.Relic.push_back(id);
          });
    // Both counts are taken before the chest opens. playUntil then picks its first offer, a relic
    // already held, and neither the list nor the drawer's icons may grow.
    Node& relics = *mainScreen().Drawer->Relics;
    const size_t icons = relics.ChildCount();
    const size_t held = ctx().Player().Relic.size();
    tapOn();
    ASSERT_TRUE(waitFor(K::chest));
    ASSERT_TRUE(playUntil([] { return false; }));
    EXPECT_EQ(ctx().Player().Relic.size(), held);
    EXPECT_EQ(relics.ChildCount(), icons);
}

// A storage whose writes fail while Failing is set, as a full disk would.
class FailingStorage : public MemoryStorage {
public:
    bool Failing = false;
    void Save(const UserState& user) override {
        // The throw comes before the base class stores anything, so a failed save leaves the
        // previous state in place, which the test below compares against.
        fail("UserState.json");
        MemoryStorage::Save(user);
    }
    void Save(const SingleGameState& game) override {
        fail("GameState.json");
        MemoryStorage::Save(game);
    }

private:
    void fail(const char* file) const {
        if (Failing)
            throw StoreError(std::string(file) + ": no space left on the device");
    }
};

TEST_F(RunSceneEdgeTest, ASaveErrorFromATapShowsADialogAndTheGameGoesOn) {
    scenario::Scenario s{.Name = "save error",
                         .Data = "sim/fixtures",
                         .Script = "meta test room silent\nday starts\ngoal fin\n"};
    open(s);
    // Swapped in after the scene has loaded. The saved user and game are taken over while the old
    // store still stands, as Use replaces it. The reference stays good after the move because the
    // object itself does not move, only its ownership.
    auto failing = std::make_unique<FailingStorage>();
    FailingStorage& storage = *failing;
    storage.User = Store::Memory()->User;
    storage.Game = Store::Memory()->Game;
    Store::Use(std::move(failing));
    ASSERT_TRUE(waitForHand());
    // A copy, so that a later save cannot change what the test compares with.
    const SingleGameState before = *storage.Game;

    storage.Failing = true;
    tap(card(0));
    frame();
    Node* dialog = driver.Find("Main/SaveError");
    ASSERT_NE(dialog, nullptr);
    const std::string said = textsUnder(*dialog);
    EXPECT_NE(said.find("GameState.json"), std::string::npos) << said;
    EXPECT_NE(said.find("no space left"), std::string::npos) << said;
    // The day's state in the store must be as it was before the tap, so the card that failed to
    // save is not half played.
    EXPECT_EQ(storage.Game->Board.Deck, before.Board.Deck);
    EXPECT_EQ(storage.Game->Board.Turn, before.Board.Turn);

    // Dismissed, with room on the disk again: the same card plays.
    storage.Failing = false;
    ASSERT_TRUE(tap("Main/SaveError/Frame/Buttons/RightBtn"));
    advance(0.5);
    EXPECT_FALSE(shown("Main/SaveError"));
    EXPECT_EQ(kind(), K::pickCard);
    // The same tap again, now with saves working: the error must not have left the hand or the
    // machine stuck.
    ASSERT_TRUE(tap(card(0)));
    ASSERT_TRUE(waitFor(K::text));
}

}  // namespace
}  // namespace hd::test
