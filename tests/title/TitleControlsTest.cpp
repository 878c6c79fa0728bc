/*
 * Plays the title's controls by taps and back presses: the speed dial of a saved run, the new game
 * question, the results of the old run and the picker of the next opponent. Each test first puts a
 * profile, with or without a run, in the memory store and then enters, because that decides what
 * Start opens. Outcomes are read from the presenters, the shown nodes, the scene's name, the store
 * and BackState, where each open layer here holds one entry. The waits between steps let the
 * opening and closing motions finish.
 */
#include <memory>

#include "engine/anim/Tween.h"
#include "run/title/PickTargetPresenter.h"
#include "run/title/PressStartPresenter.h"
#include "title/TitleFixture.h"

namespace hd::test {
namespace {

constexpr const char* start = "Tavern/Title/PressStart/Start";
constexpr const char* cont = "Tavern/Title/PressStart/Continue";
constexpr const char* newGame = "Tavern/Title/PressStart/NewGame";
constexpr const char* scrim = "Tavern/Title/PressStart/Scrim";
constexpr const char* dialog = "Tavern/Overlay/NewGameDialog";
constexpr const char* picker = "Tavern/Overlay/PickTarget";

class TitleControlsTest : public TitleTest {
protected:
    // Looked up at each call, so no reference outlives a scene change. The result is dereferenced
    // unasked: call it with the title in the scene.
    PressStartPresenter& title() {
        return *PressStartPresenter::Find(*driver.GetApp().SceneRoot());
    }
    // Null while no picker is open, which the tests use as their sign that it has closed.
    PickTargetPresenter* pick() {
        Node* n = driver.Find(picker);
        return n ? n->Get<PickTargetPresenter>() : nullptr;
    }
};

TEST_F(TitleControlsTest, ASavedRunOpensTheSpeedDialAndATapTheScrimOrBackClosesIt) {
    savedProfile(true);
    enter();
    ASSERT_EQ(scene(), "Tavern");
    // Start itself is a closer too: a second tap on it shuts the open dial. The passes share one
    // scene, so each closer must leave the dial ready to open again.
    const std::function<void()> closers[] = {
        [&] { EXPECT_TRUE(tap(start)); },
        [&] { EXPECT_TRUE(tap(scrim)); },
        [&] { driver.Back(); },
    };
    for (const auto& close : closers) {
        ASSERT_TRUE(tap(start));
        after(0.2);
        EXPECT_TRUE(title().SpeedDialOpen());
        EXPECT_TRUE(shown(cont));
        EXPECT_TRUE(shown(newGame));
        EXPECT_EQ(BackState::Shared().Size(), 1u);
        close();
        after(0.2);
        EXPECT_FALSE(title().SpeedDialOpen());
        EXPECT_FALSE(shown(cont));
        EXPECT_FALSE(shown(scrim));
        EXPECT_TRUE(BackState::Shared().Empty());
    }
    // The dial used up the back press, so none reached the device to put the app in the
    // background.
    EXPECT_EQ(driver.Device().SentToBack, 0);
    driver.Screenshot(shot("tavern"));
    ASSERT_TRUE(tap(start));
    after(0.2);
    driver.Screenshot(shot("speed_dial"));
    ASSERT_TRUE(tap(cont));
    frames(2);
    EXPECT_EQ(scene(), "Main");
}

TEST_F(TitleControlsTest, ClosingTheSpeedDialLeavesOtherMotionsRunning) {
    savedProfile(true);
    enter();
    float walked = 0;
    // Runs from 0 to 100 in five seconds, so after the few frames below it must still be short of
    // its end.
    auto walk = driver.GetApp().Tweens().To<float>(
        &walked, [&] { return walked; }, [&](float v) { walked = v; }, 100, 5);
    ASSERT_TRUE(tap(start));
    frames(1);  // mid-opening: the dial's own motions are completed, not the walk
    ASSERT_TRUE(tap(start));
    EXPECT_TRUE(walk->IsPlaying());
    EXPECT_LT(walked, 100);
    after(0.2);
    EXPECT_FALSE(shown(cont));
    walk->Kill();  // it moves a value of this test's own
}

TEST_F(TitleControlsTest, TheNewGameQuestionCancelsByBackAndConfirmingLeadsToThePicker) {
    savedProfile(true);
    enter();
    ASSERT_TRUE(tap(start));
    after(0.2);
    ASSERT_TRUE(tap(newGame));
    after(0.2);
    ASSERT_TRUE(shown(dialog));
    // One entry for the dial and one for the question above it; back takes the upper one first.
    EXPECT_EQ(BackState::Shared().Size(), 2u);
    driver.Screenshot(shot("new_game_dialog"));
    driver.Back();
    after(0.2);
    EXPECT_EQ(driver.Find(dialog), nullptr);
    EXPECT_TRUE(title().SpeedDialOpen());  // only the question went
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    EXPECT_TRUE(memory->Game.has_value());

    ASSERT_TRUE(tap(newGame));
    after(0.2);
    ASSERT_TRUE(tap(std::string(dialog) + "/Frame/Buttons/RightBtn"));
    after(0.2);
    EXPECT_EQ(driver.Find(dialog), nullptr);
    EXPECT_FALSE(title().SpeedDialOpen());
    // The saved run's results first: it stays saved until their last Next settles it.
    EXPECT_TRUE(memory->Game.has_value());
    EXPECT_EQ(pick(), nullptr);
    const std::string results = "Tavern/Overlay/Result";
    for (const std::string& next :
         {results + "/Root/NextButton", results + "/ResultScore/Root/NextButton",
          results + "/ResultHero/Root/NextButton"}) {
        bool tapped = false;
        // The button may not be up yet, and tap is false until it can be clicked. 100 tries of 0.2
        // seconds give each screen 20 seconds before the test fails.
        for (int i = 0; i < 100 && !tapped; ++i) {
            after(0.2);
            tapped = tap(next);
        }
        ASSERT_TRUE(tapped) << next;
    }
    after(2.5);
    EXPECT_FALSE(memory->Game.has_value());
    EXPECT_EQ(driver.Find(results), nullptr);
    ASSERT_NE(pick(), nullptr);
    EXPECT_EQ(BackState::Shared().Size(), 1u);  // the picker's own
}

TEST_F(TitleControlsTest, WithoutARunThePickerPreselectsTheFirstOtherHeroAndPickingOpensTheRun) {
    savedProfile(false);
    // Must follow savedProfile, which replaces the whole profile. The key is the hero's id, so
    // heroes 0, 1 and 3 are there and 1 is the player's, leaving 0 and 3 to pick from.
    memory->User->Hero[3] = 0;
    memory->User->CurrentHero = 1;
    enter();
    ASSERT_TRUE(tap(start));
    frames(1);
    ASSERT_NE(pick(), nullptr);
    // No target is chosen until the walk has ended; -1 stands for none.
    EXPECT_EQ(pick()->TargetID(), -1);
    after(PickTargetPresenter::WalkSeconds + PickTargetPresenter::FrameSeconds);
    EXPECT_EQ(pick()->TargetID(), 0);  // the profile's heroes in order: 0, 1, 3
    EXPECT_FALSE(shown(std::string(picker) + "/Root/TargetLayout/Target1"));
    ASSERT_TRUE(tap(std::string(picker) + "/Root/TargetLayout/Target3"));
    EXPECT_EQ(pick()->TargetID(), 3);
    after(0.2);
    driver.Screenshot(shot("picker"));
    ASSERT_TRUE(tap(std::string(picker) + "/Root/Pick"));
    frames(2);
    EXPECT_EQ(scene(), "Main");
    ASSERT_TRUE(memory->Game.has_value());
    EXPECT_EQ(memory->Game->TargetID, 3);
}

TEST_F(TitleControlsTest, ASecondBackDuringThePickersSlideClosesItOnce) {
    savedProfile(false);
    enter();
    ASSERT_TRUE(tap(start));
    after(0.7);
    driver.Back();
    after(0.1);
    driver.Back();  // the close is under way: swallowed
    // The closing picker must not take a pick, or a run would start from a screen on its way out.
    EXPECT_TRUE(tap(std::string(picker) + "/Root/Pick") == false);
    EXPECT_EQ(driver.Device().SentToBack, 0);
    after(0.2);
    EXPECT_EQ(pick(), nullptr);
    EXPECT_TRUE(BackState::Shared().Empty());
    EXPECT_FALSE(memory->Game.has_value());
    EXPECT_EQ(scene(), "Tavern");
    // And it opens again as new.
    ASSERT_TRUE(tap(start));
    frames(1);
    EXPECT_NE(pick(), nullptr);
}

}  // namespace
}  // namespace hd::test
