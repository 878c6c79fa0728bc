/*
 * Follows a dialog from opening to its answer. Show fills in the texts and starts the opening, and
 * a click on a button starts the close. The callback runs only when the close has ended, and it
 * falls to the callback's owner to pop the back stack and destroy the dialog. Under reduced motion
 * a fade takes the place of the scaling, with the same order of events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/widget/Button.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Text.h"
#include "ui/AccessLook.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/DialogPresenter.h"

namespace hd::test {
namespace {

// Once answer() has destroyed the dialog its reference is dead, so after an answer the tests look
// only at answers and stack.
class DialogTest : public UiTest {
protected:
    DialogTest() : dialog(DialogPresenter::Create(scene())) {}

    // Opens the dialog the way its users do: the back key answers as the left button, and
    // each answer pops the back stack and destroys the dialog.
    void openWithCancel() {
        dialog.Show("Resign", "Give up this run?", "Resign", [this] { answer("right"); });
        dialog.Left("Cancel", [this] { answer("left"); });
        stack.Push([this] { dialog.OnLeftClick(); });
    }
    void answer(const std::string& which) {
        answers.push_back(which);
        // The stacked action calls into the dialog, so it has to leave the stack together with the
        // dialog.
        stack.Pop();
        dialog.GetNode().Destroy();
    }

    BackState stack;
    DialogPresenter& dialog;
    std::vector<std::string> answers;
};

TEST_F(DialogTest, ShowPopsTheFrameOpenInATenthOfASecond) {
    dialog.Show("Title", "Message", "OK", [] {});
    EXPECT_EQ(dialog.Frame->Scale, (Vec2{0, 0}));
    advance(0.05);
    EXPECT_GT(dialog.Frame->Scale.x, 0);
    EXPECT_LT(dialog.Frame->Scale.x, 1);
    // The two steps of 0.05 make up the tenth of a second, and the hair that after() adds takes
    // the tween past its end.
    after(0.05);
    EXPECT_EQ(dialog.Frame->Scale, (Vec2{1, 1}));
    EXPECT_EQ(dialog.Title->Value, "Title");
    EXPECT_EQ(dialog.Desc->Value, "Message");
    EXPECT_EQ(dialog.RightBtnLabel->Value, "OK");
    // Left() was not called, so the dialog has one button: the left label is empty and its node
    // inactive.
    EXPECT_EQ(dialog.LeftBtnLabel->Value, "");
    EXPECT_FALSE(dialog.LeftBtn->GetNode().ActiveInHierarchy());
}

TEST_F(DialogTest, UnderReducedMotionTheFrameFadesAtItsFullSize) {
    // Set before Show, which chooses between scaling and fading as it opens the dialog. The
    // setting is global, so the test puts the default back at its end.
    AccessLook::Apply({1, true, false});
    openWithCancel();
    EXPECT_EQ(dialog.Frame->Scale, (Vec2{1, 1}));
    GroupOpacity* group = dialog.Frame->Get<GroupOpacity>();
    ASSERT_NE(group, nullptr);
    advance(0.05);
    EXPECT_EQ(dialog.Frame->Scale, (Vec2{1, 1}));
    EXPECT_GT(group->Alpha, 0);
    EXPECT_LT(group->Alpha, 1);
    after(0.15);
    EXPECT_EQ(group->Alpha, 1);

    ASSERT_TRUE(driver.Click(dialog.RightBtn->GetNode()));
    advance(0.05);
    EXPECT_EQ(dialog.Frame->Scale, (Vec2{1, 1}));
    // The answer must wait for the fade just as it waits for the scaling: nothing at 0.05 seconds,
    // the callback by 0.15.
    EXPECT_TRUE(answers.empty());
    after(0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"right"});
    AccessLook::Apply({});
}

TEST_F(DialogTest, AnAnswerRunsItsCallbackOnlyAfterTheCloseAndOnlyOnce) {
    openWithCancel();
    after(DialogPresenter::ScaleSeconds);
    ASSERT_TRUE(dialog.RightBtn->GetNode().ActiveInHierarchy());
    ASSERT_TRUE(driver.Click(dialog.RightBtn->GetNode()));
    // A second tap, and the back key, while it closes change nothing.
    driver.Click(dialog.RightBtn->GetNode());
    driver.Back();
    // At 0.09 of the 0.1 seconds the frame is still shrinking and no answer may have run. The next
    // 0.01 ends the close.
    advance(0.09);
    EXPECT_TRUE(answers.empty());
    EXPECT_GT(dialog.Frame->Scale.x, 0);
    after(0.01);
    EXPECT_EQ(answers, (std::vector<std::string>{"right"}));
    EXPECT_TRUE(stack.Empty());
}

TEST_F(DialogTest, TheCancelButtonAndTheBackKeyBothAnswerLeft) {
    CountingTask task;
    BackKeyListener::Ensure(scene(), stack, task);
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        // Its own name sets it apart from the fixture's dialog, which is never shown in this test.
        DialogPresenter& d = DialogPresenter::Create(scene(), "Another");
        std::vector<std::string> heard;
        d.Show("", "Switch hero?", "Switch", [&] { heard.push_back("right"); });
        d.Left("Cancel", [&] {
            heard.push_back("left");
            stack.Pop();
        });
        // The action holds a reference to this round's dialog. The left answer pops it before the
        // dialog is destroyed at the end of the round.
        stack.Push([&d] { d.OnLeftClick(); });
        after(DialogPresenter::ScaleSeconds);
        ASSERT_EQ(d.LeftBtnLabel->Value, "Cancel");
        if (byBackKey) {
            driver.Back();
            driver.Frame();  // the listener answers on the next frame
        } else {
            ASSERT_TRUE(driver.Click(d.LeftBtn->GetNode()));
        }
        after(DialogPresenter::ScaleSeconds);
        EXPECT_EQ(heard, (std::vector<std::string>{"left"}));
        EXPECT_TRUE(stack.Empty());
        EXPECT_EQ(task.moves, 0);
        // Here the callbacks only record and pop, so the loop destroys the dialog itself.
        d.GetNode().Destroy();
        driver.Frame();
    }
}

TEST_F(DialogTest, NeitherTapsNorKeysReachTheScreenBelow) {
    int below = 0;
    Node& under = scene().Add("Under");
    // The fixture's dialog is already in the scene. Without the move to the front of the list this
    // button would lie above it and take the tap.
    under.SetSiblingIndex(0);
    under.Stretch();
    // The button fills the screen and also listens to the keyboard, so it would hear both inputs
    // if the dialog let them through.
    under.AddComponent<Button>([&below] { ++below; }).KeyboardClick = true;
    dialog.Show("Title", "Message", "OK", [] {});
    after(DialogPresenter::ScaleSeconds);
    driver.Tap({20, 20});
    driver.GetApp().GetInput().KeyboardClick();
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace hd::test
