// The title's screens at the largest text scale: every shown text stays inside its box and
// off its neighbours', from the speed dial to the staff roll.
#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/widget/Text.h"
#include "run/title/ProloguePresenter.h"
#include "scenes/GameScenes.h"
#include "support/CrowdedTexts.h"
#include "title/TitleFixture.h"
#include "ui/CreditPresenter.h"

namespace hd::test {
namespace {

constexpr const char* picker = "Tavern/Overlay/PickTarget";

class LargeTextTest : public TitleTest {
protected:
    // Set after the base constructor and before the body loads a scene, so the screens are built
    // at this scale. The base destructor applies a default AccessLook, so the scale does not last
    // into the next test.
    LargeTextTest() { applyLargestText(); }
    void expectRoomy(const std::string& path, const std::string& name) {
        Node* n = driver.Find(path);
        ASSERT_NE(n, nullptr) << path;
        // An empty string means nothing was found crowded. The ASSERT above returns from this
        // helper alone, so an absent node fails here and the calling test still goes on to its
        // next screen.
        EXPECT_EQ(crowdedShot(driver, *n, "title_large_" + name), "") << name;
    }
};

TEST_F(LargeTextTest, TheSpeedDialTheQuestionThePickerAndTheSeedPad) {
    savedProfile(true);
    enter();
    ASSERT_TRUE(tap("Tavern/Title/PressStart/Start"));
    after(0.2);
    expectRoomy("Tavern/Title/PressStart", "speed_dial");
    ASSERT_TRUE(tap("Tavern/Title/PressStart/NewGame"));
    after(0.2);
    expectRoomy("Tavern/Overlay/NewGameDialog", "new_game_dialog");
    // The first back closes the question, the second the speed dial under it.
    driver.Back();
    driver.Back();
    after(0.3);

    // With no run saved, the reloaded title answers Start with the picker instead of the speed
    // dial.
    memory->Game.reset();
    driver.Load("Tavern");
    frames(3);
    ASSERT_TRUE(tap("Tavern/Title/PressStart/Start"));
    after(2);
    expectRoomy(picker, "picker");
    ASSERT_TRUE(tap(std::string(picker) + "/Root/Seed"));
    after(0.3);
    expectRoomy("Tavern/Overlay/SeedPad", "seed_pad");
}

TEST_F(LargeTextTest, EveryLineOfThePrologue) {
    enter();
    ASSERT_EQ(scene(), "Prologue");
    int checked = 0;
    for (int taps = 0; taps < 80 && scene() == "Prologue"; ++taps) {
        auto& p = *driver.Get("Prologue/View").Get<ProloguePresenter>();
        const auto& a = p.CurrentAnimation();
        // Measured with the console up and its motion at rest; a text still being typed would be
        // judged by part of its letters.
        if (p.Console->ActiveSelf() && !(a && a->IsPlaying())) {
            driver.Layout();
            EXPECT_EQ(crowdedTexts(p.GetNode()), "") << p.Message->Value;
            if (checked == 0)
                expectRoomy("Prologue/View", "prologue");
            ++checked;
        }
        driver.Click("Prologue/View/Tap");
        after(0.05);
    }
    // Keeps the loop from passing when hardly a line was measured.
    EXPECT_GT(checked, 5);
}

TEST_F(LargeTextTest, TheCreditsListAndTheStaffRollAsItRises) {
    savedProfile(false);
    enter();
    ASSERT_TRUE(driver.Click("Tavern/Bar/Appbar/Root/Row/Menu"));
    after(0.2);
    ASSERT_TRUE(driver.Click("Tavern/Bar/Appbar/OverflowMenu/Menu/Item0"));
    after(0.3);
    expectRoomy("Tavern/Overlay/Credit", "credits");

    driver.Load(CreditSceneName);
    frames(2);
    auto* roll = driver.Get("Credit/Credit").Get<CreditPresenter>();
    // Every entry passes the middle of the screen on the way up; shot at the first.
    expectRoomy("Credit/Credit", "staff_roll");
    // One look every two seconds until the roll has passed, 60 at most. A failure prints the time
    // before the step, so 0 stands for the look at two seconds.
    for (double t = 0; t < 120 && !roll->Passed(); t += 2) {
        after(2);
        driver.Layout();
        EXPECT_EQ(crowdedTexts(roll->GetNode()), "") << t;
    }
}

}  // namespace
}  // namespace hd::test
