// A still screen draws nothing and wakes for nothing: the run's screens once they wait on
// the player, also with the keyboard's ring, badges and key hints shown.
#include <limits>

#include "RunSceneFixture.h"

namespace hd::test {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();

class StillScreensTest : public RunSceneTest {
protected:
    // What the loop would sleep for once the screen has settled.
    double settled() {
        advance(8);
        frame();
        return driver.GetApp().SleepFor();
    }
};

TEST_F(StillScreensTest, TheHandAndTheStorySleepWhileTheyWaitTouchedOrByKeys) {
    openReal(7, [](const Level&, UserState&, SingleGameState&) {});
    ASSERT_TRUE(waitForHand());
    EXPECT_EQ(settled(), never) << "the hand";
    driver.Press(SDLK_RIGHT);
    EXPECT_EQ(settled(), never) << "the hand with the ring and its numbers";

    ASSERT_TRUE(tap(card(0)));
    ASSERT_TRUE(waitFor(TurnStepKind::text));
    EXPECT_EQ(settled(), never) << "a story line typed out";
    driver.Press(SDLK_TAB);
    EXPECT_EQ(settled(), never) << "a story line with the key hints";
}

// The dice spin while they wait for the roll; under reduced motion they wait still.
TEST_F(StillScreensTest, UnderReducedMotionADiceCheckWaitingForItsRollSleeps) {
    start("check body\nsuccess\nok\nfail\nno");
    AccessLook::Apply({1, true, false});
    tapOn();
    ASSERT_TRUE(waitFor(TurnStepKind::check));
    EXPECT_EQ(settled(), never);
    driver.Press(SDLK_TAB);
    EXPECT_EQ(settled(), never) << "with the key hints";
}

}  // namespace
}  // namespace hd::test
