#include "engine/anim/Tween.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "run/title/ProloguePresenter.h"
#include "title/TitleFixture.h"

namespace hd::test {
namespace {

constexpr const char* tapArea = "Prologue/View/Tap";

class PrologueTest : public TitleTest {
protected:
    ProloguePresenter* prologue() {
        Node* n = driver.Find("Prologue/View");
        return n ? n->Get<ProloguePresenter>() : nullptr;
    }
    bool moving() {
        const auto& a = prologue()->CurrentAnimation();
        return a && a->IsPlaying();
    }
};

TEST_F(PrologueTest, TheFirstLaunchTellsThePrologueThenMakesTheProfileAndTheFirstRun) {
    enter();
    ASSERT_EQ(scene(), "Prologue");
    ProloguePresenter& p = *prologue();
    EXPECT_FALSE(p.Console->ActiveSelf());
    after(1);
    EXPECT_GT(p.Curtain->Tint.a, 0.1f);  // the opening fade is under way
    ASSERT_TRUE(driver.Click(tapArea));
    EXPECT_FLOAT_EQ(p.Curtain->Tint.a, 0);
    EXPECT_TRUE(p.Console->ActiveSelf());
    after(0.5);
    EXPECT_FALSE(p.Message->Value.empty());  // the first text is typing
    driver.Screenshot(shot("prologue_legend"));

    int fades = 0;
    bool tookShot = false;
    for (int taps = 0; taps < 80 && scene() == "Prologue"; ++taps) {
        if (!p.Console->ActiveSelf() && moving()) {
            // A fade line: a tap completes it and goes straight on to the next line,
            // which here is the other fade or a text being typed.
            ++fades;
            const float curtain = p.Curtain->Tint.a;
            ASSERT_TRUE(driver.Click(tapArea));
            EXPECT_TRUE(moving());
            EXPECT_TRUE(p.Console->ActiveSelf() || p.Curtain->Tint.a != curtain);
        } else {
            if (!moving() && fades == 2 && !tookShot) {
                driver.Screenshot(shot("prologue_today"));
                tookShot = true;
            }
            ASSERT_TRUE(driver.Click(tapArea));
        }
        after(0.05);
        if (scene() == "Prologue" && !p.Console->ActiveSelf() && !moving())
            ADD_FAILURE() << "the prologue stands still with nothing shown";
    }
    EXPECT_EQ(fades, 2);  // the script's fade-out and fade-in
    frames(3);
    ASSERT_EQ(scene(), "Main");
    ASSERT_TRUE(memory->User.has_value());
    EXPECT_EQ(memory->User->Hero.size(), 2u);
    ASSERT_TRUE(memory->Game.has_value());
    EXPECT_EQ(memory->Game->TargetID, 1);  // the first hero other than the player's
}

TEST_F(PrologueTest, AfterTheFadeOutHalStandsInTheTavernInItsOwnColours) {
    enter();
    ProloguePresenter& p = *prologue();
    after(3.1);
    for (int taps = 0; taps < 40 && p.Right->GetNode().ActiveSelf(); ++taps) {
        driver.Click(tapArea);
        after(0.05);
    }
    EXPECT_FALSE(p.Right->GetNode().ActiveSelf());
    EXPECT_EQ(p.Bg->Tint, Color::White());
    EXPECT_EQ(p.Left->Tint, Color::White());
}

}  // namespace
}  // namespace hd::test
