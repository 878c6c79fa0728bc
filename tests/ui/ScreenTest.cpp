// The Screen base: a busy screen takes no tap and keeps its looks, a close runs once and
// its back entry swallows presses until the screen goes, and a scene switch empties the
// back stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/app/App.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/Screen.h"

namespace hd::test {
namespace {

// A panel with one OK button that closes it in 0.2 s, as the back key does.
class PanelScreen : public Screen {
public:
    explicit PanelScreen(BackState& stack) : stack(stack) {}

    int Closes = 0;
    int Backs = 0;
    Button* Ok = nullptr;

    void Start() override {
        Node& ok = node().Add("OK");
        ok.Place({0.5f, 0.5f}, {0, 0}, {120, 48});
        ok.AddComponent<Image>(Color::White());
        Ok = &ok.AddComponent<Button>([this] { close(); });
        Ok->KeyboardClick = true;
        PushBack(stack);
    }
    void OnBack() override {
        ++Backs;
        close();
    }
    bool Close() { return BeginClose(); }

private:
    void close() {
        if (!BeginClose())
            return;
        ++Closes;
        ScaleTo(node(), 0, 0.2)->OnComplete([this] { DestroySelf(); });
    }
    BackState& stack;
};

// The back stack outlives the app, whose teardown still takes the screen's entry off it.
struct BackStackFirst {
    BackState stack;
    CountingTask task;
};

class ScreenTest : protected BackStackFirst, public UiTest {
protected:
    ScreenTest() {
        BackKeyListener::Ensure(scene(), stack, task);
        stack.Push([this] { ++belowBacks; });  // what lies under the screen
        Node& n = scene().Add("Panel");
        n.Stretch();
        panel = &n.AddComponent<PanelScreen>(stack);
        driver.Frame();
    }

    void back() {
        driver.Back();
        driver.Frame();
    }
    bool alive() { return driver.Find("Bare/Panel") != nullptr; }

    PanelScreen* panel = nullptr;
    int belowBacks = 0;
};

// Presses OK and tells whether it looked pressed, then lets go off the button.
bool looksPressed(Headless& driver, Button& ok) {
    Input& input = driver.GetApp().GetInput();
    driver.Layout();
    float unit = driver.GetApp().Unit();
    Vec2 c = ok.GetNode().WorldRect().Center();
    input.PointerDown({c.x * unit, (640 - c.y) * unit});
    bool pressed = ok.Pressed;
    input.PointerMove({0, 0});
    input.PointerUp({0, 0});
    return pressed;
}

TEST_F(ScreenTest, ABusyScreenTakesNoTapNorKeyAndKeepsItsLooks) {
    ASSERT_TRUE(looksPressed(driver, *panel->Ok));
    panel->SetBusy(true);
    EXPECT_FALSE(looksPressed(driver, *panel->Ok)) << "a held tap does not look pressed";
    EXPECT_EQ(panel->Ok->CurrentTint(), Color::White()) << "nor greyed";
    EXPECT_FALSE(driver.Click("Bare/Panel/OK"));
    driver.GetApp().GetInput().KeyboardClick();
    EXPECT_FALSE(panel->Ok->Click());
    driver.Frame();
    EXPECT_EQ(panel->Closes, 0);

    panel->SetBusy(false);
    driver.GetApp().GetInput().KeyboardClick();
    EXPECT_EQ(panel->Closes, 1) << "Space and Enter reach it once it is idle";
}

TEST_F(ScreenTest, TheBackActionWaitsWhileTheScreenIsBusy) {
    panel->SetBusy(true);
    back();
    EXPECT_EQ(panel->Backs, 0);
    EXPECT_EQ(belowBacks, 0) << "the busy screen's entry still holds the key";
    EXPECT_EQ(stack.Size(), 2u);
    panel->SetBusy(false);
    back();
    EXPECT_EQ(panel->Backs, 1);
}

TEST_F(ScreenTest, ACloseRunsOnceAndItsEntrySwallowsBackPressesUntilTheScreenGoes) {
    back();
    ASSERT_EQ(panel->Closes, 1);
    EXPECT_FALSE(panel->Close()) << "BeginClose answers true once";
    EXPECT_TRUE(panel->Busy());
    panel->SetBusy(false);
    EXPECT_TRUE(panel->Busy()) << "closing stays busy";
    EXPECT_FALSE(driver.Click("Bare/Panel/OK"));
    back();
    back();
    EXPECT_EQ(panel->Backs, 1);
    EXPECT_EQ(belowBacks, 0) << "presses during the close reach nothing below";
    EXPECT_EQ(task.moves, 0);
    after(0.2);
    driver.Frame();
    EXPECT_FALSE(alive());
    EXPECT_EQ(stack.Size(), 1u) << "the screen's entry went with it";
    back();
    EXPECT_EQ(belowBacks, 1);
}

TEST_F(ScreenTest, AScreenDestroyedWithoutClosingLeavesNoEntry) {
    panel->GetNode().Destroy();
    driver.Frame();
    EXPECT_EQ(stack.Size(), 1u);
    back();
    EXPECT_EQ(belowBacks, 1);
}

TEST_F(ScreenTest, ASceneSwitchEmptiesTheBackStack) {
    bool oldActionRan = false;
    stack.Push([&] { oldActionRan = true; });  // a dialog's close, pushed by hand
    driver.Load("Other");
    EXPECT_TRUE(stack.Empty());
    back();
    EXPECT_FALSE(oldActionRan);
    EXPECT_EQ(belowBacks, 0);
    EXPECT_EQ(task.moves, 1) << "with nothing open the game goes to the background";
}

}  // namespace
}  // namespace hd::test
