/*
 * Checks the stack of back actions on its own, then the listener that feeds it from the back key.
 * On a frame with a back press the listener runs the stack's top action, or sends the game to the
 * background when the stack is empty. The stack does not pop what it runs, so each action has to
 * pop its own entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"

namespace hd::test {
namespace {

TEST(BackStateTest, InvokeRunsTheTopWithoutPoppingAndEmptyStackIsHarmless) {
    BackState stack;
    std::vector<std::string> ran;
    stack.Pop();
    stack.Invoke();
    stack.Push([&] { ran.push_back("A"); });
    stack.Push([&] { ran.push_back("B"); });
    // Two calls in a row both reach B, since only Pop uncovers A.
    stack.Invoke();
    stack.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(stack.Size(), 2u);
    stack.Pop();
    stack.Invoke();
    EXPECT_EQ(ran.back(), "A");
    stack.Clear();
    EXPECT_TRUE(stack.Empty());
}

TEST(BackStateTest, AnActionMayPopItselfWhileRunning) {
    BackState stack;
    int closed = 0;
    // The action goes on using its captures after its entry is gone, so Invoke has to keep the
    // function alive until it returns.
    stack.Push([&] {
        stack.Pop();
        ++closed;
    });
    stack.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(stack.Empty());
}

class BackKeyTest : public UiTest {
protected:
    // The stack is the fixture's own and not the shared one, so it starts empty without a Clear.
    BackKeyTest() { BackKeyListener::Ensure(scene(), stack, task); }

    // Something that opens by pushing its close action and pops it once as it closes.
    void open(const std::string& name) {
        // The name is captured by value because the action runs long after the argument has gone.
        stack.Push([this, name] {
            stack.Pop();
            closed.push_back(name);
        });
    }

    BackState stack;
    CountingTask task;
    std::vector<std::string> closed;
};

TEST_F(BackKeyTest, WithNothingOpenTheGameGoesToTheBackground) {
    driver.Back();
    driver.Frame();
    EXPECT_EQ(task.moves, 1);
    EXPECT_TRUE(stack.Empty());
}

TEST_F(BackKeyTest, ClosesWhatOpenedLastFirst) {
    open("A");
    open("B");
    driver.Back();
    driver.Frame();
    EXPECT_EQ(closed, (std::vector<std::string>{"B"}));
    driver.Back();
    driver.Frame();
    EXPECT_EQ(closed, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(stack.Empty());
    EXPECT_EQ(task.moves, 0);
}

TEST_F(BackKeyTest, TwoReleasesInOneFrameCountOnce) {
    open("A");
    open("B");
    driver.Back();
    // Both presses arrive before the frame in which the listener looks, so they close B and leave
    // A open.
    driver.Back();
    driver.Frame();
    EXPECT_EQ(closed, (std::vector<std::string>{"B"}));
}

TEST_F(BackKeyTest, OneListenerLivesAcrossScenesAndASecondRemovesItself) {
    BackKeyListener* first = BackKeyListener::Live();
    ASSERT_NE(first, nullptr);
    BackState otherStack;
    CountingTask otherTask;
    Node& extra = scene().Add("Extra");
    // Added directly, without Ensure, so that a second listener really comes to life. It must be
    // gone by the next frame.
    extra.AddComponent<BackKeyListener>(otherStack, otherTask);
    driver.Frame();
    EXPECT_EQ(driver.Find("Bare/Extra"), nullptr);
    EXPECT_EQ(BackKeyListener::Live(), first);

    // Loading replaces the scene's nodes. The listener has to survive that and keep its first
    // stack and task.
    driver.Load("Other");
    EXPECT_EQ(BackKeyListener::Live(), first);
    driver.Back();
    driver.Frame();
    EXPECT_EQ(task.moves, 1);
    EXPECT_EQ(otherTask.moves, 0);
}

}  // namespace
}  // namespace hd::test
