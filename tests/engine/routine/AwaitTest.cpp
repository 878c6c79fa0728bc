// Routines that wait on things happening elsewhere (a tween, a signal, a child with a
// value) and the loop's sleep meanwhile.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/Fixture.h"
#include "engine/anim/Tweener.h"
#include "engine/node/NodeTweens.h"
#include "engine/routine/RoutineRunner.h"

namespace hd {
namespace {

// Infinity is what the runner and the app report when nothing that waits needs time to pass.
// Infinity equals itself, so EXPECT_EQ can compare it exactly.
constexpr double never = std::numeric_limits<double>::infinity();
using Log = std::vector<std::string>;

// The tween handle is taken by value, so the suspended frame keeps its own copy. The log is a bare
// pointer and must stay alive until the routine ends or is stopped.
Routine awaitTween(TweenPtr tween, Log* log) {
    bool finished = co_await tween;
    log->push_back(finished ? "finished" : "killed");
}

TEST(AwaitTest, ATweenResumesItsRoutineWhenItFinishesOrIsKilled) {
    struct Case {
        const char* how;
        std::string expected;
    };
    for (Case c : {Case{"runs out", "finished"}, Case{"complete", "finished"},
                   Case{"complete quietly", "finished"}, Case{"kill", "killed"}}) {
        Tweener tweens;
        float x = 0;
        auto move = tweens.To<float>(
            nullptr, [&] { return x; }, [&](float v) { x = v; }, 1, 0.5);
        Log log;
        RoutineRunner runner;
        runner.Start(awaitTween(move, &log));
        EXPECT_EQ(runner.NextDue(), never) << "waiting on a tween asks no frame of its own";
        std::string how = c.how;
        if (how == "runs out") {
            // The two clocks are moved by hand. After 0.3 s of 0.5 s the routine still waits; the
            // further 0.2 s goes to the tweener alone, so the check after the branches sees a
            // routine that is due but has not run yet.
            tweens.Update(0.3);
            runner.Update(0.3);
            EXPECT_TRUE(log.empty());
            tweens.Update(0.2);
        } else if (how == "kill") {
            move->Kill();
        } else {
            // The argument is true only for "complete". The quiet form passes false, and the
            // waiting routine must still be told that the tween finished.
            move->Complete(how == "complete");
        }
        EXPECT_EQ(runner.NextDue(), 0) << c.how << ": due once it stopped";
        runner.Update(0.016);
        EXPECT_EQ(log, (Log{c.expected})) << c.how;
        EXPECT_TRUE(runner.Empty());
    }
}

// The sequence is completed before it is awaited, so co_await answers true without suspending and
// the local Tweener never has to outlast a wait.
Routine awaitStopped(Log* log) {
    Tweener tweens;
    auto gone = tweens.NewSequence();
    gone->Complete();
    bool finished = co_await gone;
    log->push_back(finished ? "at once" : "killed");
}

TEST(AwaitTest, ATweenAlreadyStoppedDoesNotWait) {
    Log log;
    RoutineRunner runner;
    runner.Start(awaitStopped(&log));
    EXPECT_EQ(log, (Log{"at once"}));
}

// The waits are in series: nothing listens to pick until click has resumed the routine, so an
// earlier pick is lost. The frame holds references, so pick must still exist when the second wait
// begins.
Routine awaitClicks(Signal<>& click, Signal<int>& pick, Log* log) {
    co_await click;
    log->push_back("click");
    int n = co_await pick;
    log->push_back("pick " + std::to_string(n));
}

TEST(AwaitTest, ASignalResumesOnItsNextRaiseAndHandsOverItsValue) {
    Signal<> click;
    Signal<int> pick;
    Log log;
    RoutineRunner runner;
    pick.Invoke(9);  // before anyone waits: not heard
    runner.Start(awaitClicks(click, pick, &log));
    runner.Update(1);
    EXPECT_EQ(runner.NextDue(), never);
    click.Invoke();
    click.Invoke();  // twice before the runner runs: counts once
    EXPECT_EQ(runner.NextDue(), 0);
    runner.Update(0.016);  // same update: the raise came before it
    EXPECT_EQ(log, (Log{"click"}));
    EXPECT_TRUE(click.Empty()) << "the routine stopped listening once it went on";
    pick.Invoke(3);
    // The first value is kept: 4 arrives before the runner has resumed the routine and does not
    // replace 3.
    pick.Invoke(4);
    runner.Update(0.016);
    EXPECT_EQ(log, (Log{"click", "pick 3"}));
    EXPECT_TRUE(pick.Empty());
}

Task<int> pickOne(Signal<int>* pick) {
    int n = co_await *pick;
    co_return n * 10;
}

// The second pickOne starts listening only after the first has returned. Picks of 1 and 2 become
// 10 and 20, and the text is "30".
Task<std::string> nameOf(Signal<int>* pick) {
    int first = co_await pickOne(pick);
    int second = co_await pickOne(pick);
    co_return std::to_string(first + second);
}

// The body always leaves by the throw, so it has no co_return. Waiting a frame first means the
// error arrives after the caller has suspended on it.
Task<int> failing() {
    co_await WaitFrame();
    throw std::runtime_error("no choice");
}

Routine chooser(Signal<int>* pick, Log* log) {
    std::string name = co_await nameOf(pick);
    log->push_back(name);
    try {
        co_await failing();
    } catch (const std::runtime_error& e) {
        log->push_back(e.what());
    }
}

TEST(AwaitTest, AChildTaskHandsBackItsValueAndItsError) {
    Signal<int> pick;
    Log log;
    RoutineRunner runner;
    runner.Start(chooser(&pick, &log));
    pick.Invoke(1);
    // This update has to come between the two picks: it hands back the first value and gets the
    // second pickOne listening. Without it, 2 would be a second raise for the first wait and would
    // be dropped.
    runner.Update(0.016);
    pick.Invoke(2);
    runner.Update(0.016);
    EXPECT_EQ(log, (Log{"30"}));
    // The update before logged "30" and ran failing() as far as its WaitFrame, so the throw needs
    // one more.
    runner.Update(0.016);
    EXPECT_EQ(log, (Log{"30", "no choice"}));
    EXPECT_TRUE(runner.Empty());
}

// The answer is the position in the argument list: 0 for the click, 1 for the tween, 2 for the
// timeout.
Routine clickOrTimeout(Signal<>* click, TweenPtr tween, Log* log) {
    int which = co_await WhenAny(*click, tween, WaitSeconds(2));
    log->push_back(std::to_string(which));
}

TEST(AwaitTest, WhenAnyTellsWhichCameFirstAndSleepsUntilTheTimeout) {
    for (int first : {0, 1, 2}) {
        Tweener tweens;
        float x = 0;
        // Nothing updates this tweener, so the tween can stop only by the Kill below.
        auto move = tweens.To<float>(
            nullptr, [&] { return x; }, [&](float v) { x = v; }, 1, 5);
        Signal<> click;
        Log log;
        RoutineRunner runner;
        runner.Start(clickOrTimeout(&click, move, &log));
        runner.Update(0.5);
        EXPECT_DOUBLE_EQ(runner.NextDue(), 1.5) << "only the timeout asks for time";
        if (first == 0)
            click.Invoke();
        if (first == 1)
            move->Kill();
        // 0.5 + 1.5 reaches the 2 s timeout. In the other cases only 0.6 s have passed, so the
        // timeout cannot be what answered.
        runner.Update(first == 2 ? 1.5 : 0.1);
        EXPECT_EQ(log, (Log{std::to_string(first)}));
        // This holds when the tween or the timeout wins as well: the waits that lost are taken
        // down too.
        EXPECT_TRUE(click.Empty());
    }
}

TEST(AwaitTest, StoppingAWaitingRoutineLeavesNoListenerBehind) {
    Tweener tweens;
    float x = 0;
    auto move = tweens.To<float>(
        nullptr, [&] { return x; }, [&](float v) { x = v; }, 1, 0.5);
    Signal<> click;
    Signal<int> pick;
    Log log;
    {
        // The inner scope destroys the runner while all three routines are suspended; two of them
        // listen to click and two watch the tween.
        RoutineRunner runner;
        runner.Start(awaitTween(move, &log));
        runner.Start(awaitClicks(click, pick, &log));
        runner.Start(clickOrTimeout(&click, move, &log));
    }
    EXPECT_TRUE(click.Empty());
    click.Invoke();
    move->Kill();  // its watchers are gone: nothing calls into a destroyed frame
    EXPECT_TRUE(log.empty());

    // The signal goes first: the routine waiting on it is left waiting, then stopped safely.
    auto dying = std::make_unique<Signal<>>();
    RoutineRunner runner;
    runner.Start(awaitClicks(*dying, pick, &log));
    // StopAll now has to destroy a frame whose wait was registered with a signal that no longer
    // exists.
    dying.reset();
    runner.StopAll();
    EXPECT_TRUE(runner.Empty());
}

// Through the app's own loop: a routine waiting on a button or a tween lets it sleep.
using AwaitLoop = test::EngineTest;

Routine afterClickThenSlide(Button* ok, Node* panel, Log* log) {
    co_await ok->OnClick;
    log->push_back("clicked");
    bool done = co_await MoveTo(*panel, {100, 0}, 0.5);
    log->push_back(done ? "slid" : "stopped");
}

TEST_F(AwaitLoop, TheLoopSleepsWhileARoutineWaitsAndWakesWhenItsThingHappens) {
    int clicks = 0;
    Node& ok = box(scene(), "OK", {180, 320}, {96, 48});
    Button& button = this->button(ok, clicks);
    Node& panel = box(scene(), "Panel", {180, 100}, {50, 50});
    Log log;
    scene().StartRoutine(afterClickThenSlide(&button, &panel, &log));
    driver.Frame();
    EXPECT_EQ(driver.GetApp().SleepFor(), never) << "waiting on the click keeps nothing awake";

    ASSERT_TRUE(driver.Click("Bare/OK"));
    driver.Frame();
    EXPECT_EQ(log, (Log{"clicked"}));
    EXPECT_EQ(driver.GetApp().SleepFor(), 0) << "the slide itself asks for frames";
    // Half a second is the slide's whole length, so the next frame ends both the slide and the
    // routine.
    driver.Advance(0.5);
    driver.Frame();
    EXPECT_EQ(log, (Log{"clicked", "slid"}));
    EXPECT_EQ(driver.GetApp().SleepFor(), never);
}

TEST_F(AwaitLoop, DestroyingTheNodeWhileItsRoutineWaitsIsSafe) {
    int clicks = 0;
    // The holder runs the routine and contains the panel, while the button sits directly under the
    // scene and outlives it.
    Node& holder = scene().Add("Holder");
    Node& ok = box(scene(), "OK", {180, 320}, {96, 48});
    Button& button = this->button(ok, clicks);
    Node& panel = box(holder, "Panel", {180, 100}, {50, 50});
    Log log;
    holder.StartRoutine(afterClickThenSlide(&button, &panel, &log));
    driver.Frame();
    ASSERT_TRUE(driver.Click("Bare/OK"));
    driver.Frame();
    ASSERT_EQ(log, (Log{"clicked"}));
    holder.Destroy();  // the slide is killed; its routine goes at the safe point
    // One second is longer than the slide, so a surviving routine would have logged "slid" by now.
    // A routine resumed by the kill would have logged "stopped"; the log must show neither.
    driver.Advance(1);
    ASSERT_TRUE(driver.Click("Bare/OK"));
    driver.Frame();
    EXPECT_EQ(log, (Log{"clicked"}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(driver.GetApp().SleepFor(), never);
}

}  // namespace
}  // namespace hd
