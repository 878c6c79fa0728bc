/*
 * Drives a RoutineRunner by hand with chosen frame lengths and checks when its coroutines resume,
 * stop and fail. Start runs a coroutine at once up to its first wait; after that each Update moves
 * time on and resumes what has come due. The coroutines report through a log or a counter passed
 * by pointer, which must stay alive for as long as they can still run. NextDue is read between
 * updates to see how long the runner could sleep.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/RoutineRunner.h"

namespace hd {
namespace {

using Log = std::vector<std::string>;

Routine waitThenLog(double seconds, Log* log) {
    co_await WaitSeconds(seconds);
    log->push_back("woke");
}

TEST(RoutineRunnerTest, WaitSecondsResumesOnTheFrameThatReachesTheTime) {
    struct Case {
        double seconds, dt;
        int frame;
    };
    // At 0.1 s a frame, 0.25 s is passed on the third frame, since two give only 0.2. Twelve steps
    // of 1/60 must count as 0.2 s even if the rounded sum lands a hair off. A wait of zero still
    // takes one update.
    for (Case c :
         {Case{0.3, 0.1, 3}, Case{0.2, 1.0 / 60, 12}, Case{0.25, 0.1, 3}, Case{0.0, 0.1, 1}}) {
        Log log;
        RoutineRunner runner;
        runner.Start(waitThenLog(c.seconds, &log));
        int frame = 0;
        // The cap turns a wait that never ends into a failed count instead of a hung test.
        while (log.empty() && frame < 100) {
            runner.Update(c.dt);
            ++frame;
        }
        EXPECT_EQ(frame, c.frame) << c.seconds << " s at dt " << c.dt;
        EXPECT_TRUE(runner.Empty());
    }
}

// The loop has no exit, so the frame lives until the runner destroys it. Each wait is created only
// after the previous one has resumed.
Routine tickEvery(double seconds, int* count) {
    while (true) {
        co_await WaitSeconds(seconds);
        ++*count;
    }
}

TEST(RoutineRunnerTest, LoopOfWaitsKeepsTimeWithoutBurstingAfterALongFrame) {
    int count = 0;
    RoutineRunner runner;
    runner.Start(tickEvery(0.1, &count));
    for (int i = 0; i < 60; ++i) {
        runner.Update(1.0 / 60);  // a wait of 0.1 s is 6 frames, not 7
    }
    // 60 frames at 6 a wait make 10. Waits that slipped to 7 frames would give only 8.
    EXPECT_EQ(count, 10);
    runner.Update(5);  // a stall resumes the loop once, not fifty times
    EXPECT_EQ(count, 11);
}

Routine frames(Log* log) {
    log->push_back("start");
    co_await WaitFrame();
    log->push_back("frame 1");
    co_await WaitFrame();
    log->push_back("frame 2");
}

TEST(RoutineRunnerTest, StartRunsToTheFirstWaitAndWaitFrameTakesOneUpdate) {
    Log log;
    RoutineRunner runner;
    runner.Start(frames(&log));
    EXPECT_EQ(log, (Log{"start"}));
    // A frame wait is due at the very next update, so the runner may not sleep at all.
    EXPECT_EQ(runner.NextDue(), 0);
    runner.Update(0.016);
    EXPECT_EQ(log, (Log{"start", "frame 1"}));
    runner.Update(0.016);
    EXPECT_EQ(log, (Log{"start", "frame 1", "frame 2"}));
    EXPECT_TRUE(runner.Empty());
}

// The condition captures the pointer, not the value, so the test can change the flag between
// updates and the waiting routine sees it.
Routine waitFlag(const bool* flag, double timeout, Log* log) {
    bool met = co_await WaitUntil([flag] { return *flag; }, timeout);
    log->push_back(met ? "met" : "timed out");
}

TEST(RoutineRunnerTest, WaitUntilAnswersWhetherTheConditionOrTheTimeoutEndedIt) {
    bool flag = true;
    Log log;
    RoutineRunner runner;
    runner.Start(waitFlag(&flag, 1, &log));
    EXPECT_EQ(log, (Log{"met"}));  // already true: no wait at all

    flag = false;
    log.clear();
    runner.Start(waitFlag(&flag, 1, &log));
    runner.Update(0.5);
    flag = true;
    // 0.6 s have passed in all, inside the 1 s limit, so the answer comes from the flag.
    runner.Update(0.1);
    EXPECT_EQ(log, (Log{"met"}));

    flag = false;
    log.clear();
    runner.Start(waitFlag(&flag, 0.3, &log));
    runner.Update(0.2);
    EXPECT_TRUE(log.empty());
    // 0.2 + 0.1 reaches the 0.3 s limit with the flag still false.
    runner.Update(0.1);
    EXPECT_EQ(log, (Log{"timed out"}));
}

// Held as a local in a coroutine, it lives in that coroutine's frame, so its destructor counts
// frames torn down while suspended as well as those that ran to their end.
struct Counted {
    explicit Counted(int* destroyed) : destroyed(destroyed) {}
    ~Counted() { ++*destroyed; }
    int* destroyed;
};

// With no timeout given and a condition that stays false, only stopping the routine can end it.
Routine holdForever(int* destroyed) {
    Counted local(destroyed);
    co_await WaitUntil([] { return false; });
}

Routine holdWithChild(int* destroyed) {
    Counted local(destroyed);
    co_await holdForever(destroyed);
}

TEST(RoutineRunnerTest, StoppingDestroysSuspendedFramesAndTheirChildren) {
    int destroyed = 0;
    {
        RoutineRunner runner;
        runner.Start(holdForever(&destroyed));
        auto id = runner.Start(holdWithChild(&destroyed));
        runner.Update(0.1);
        EXPECT_EQ(destroyed, 0);
        EXPECT_TRUE(runner.IsRunning(id));
        runner.StopAll();
        // One for the first routine and two for the second, whose own frame and awaited child hold
        // one each.
        EXPECT_EQ(destroyed, 3);
        EXPECT_TRUE(runner.Empty());
        EXPECT_FALSE(runner.IsRunning(id));
        EXPECT_EQ(runner.NextDue(), std::numeric_limits<double>::infinity());

        // This one is left running on purpose, so that only the runner's destructor can raise the
        // count from 3 to 4.
        runner.Start(holdForever(&destroyed));
    }
    EXPECT_EQ(destroyed, 4);  // the runner's end takes its routines with it
}

// StopAll is called while this very frame is executing, so it cannot be destroyed there. It runs
// on to its next wait and is destroyed then, which is why the line after that wait is not reached.
Routine stopsItself(RoutineRunner* runner, int* destroyed, Log* log) {
    Counted local(destroyed);
    co_await WaitFrame();
    runner->StopAll();
    log->push_back("after stop");
    co_await WaitFrame();
    log->push_back("never");
}

TEST(RoutineRunnerTest, StopAllFromInsideARoutineTakesEffectWhenItWaits) {
    int destroyed = 0;
    Log log;
    RoutineRunner runner;
    runner.Start(stopsItself(&runner, &destroyed, &log));
    runner.Update(0.1);
    EXPECT_EQ(log, (Log{"after stop"}));
    EXPECT_EQ(destroyed, 1);
    runner.Update(0.1);
    EXPECT_EQ(log, (Log{"after stop"}));
}

Routine child(Log* log) {
    log->push_back("child start");
    co_await WaitSeconds(0.2);
    log->push_back("child end");
}

// The routine started beside this one logs nothing until it wakes, so "child start" comes first in
// the log.
Routine parent(RoutineRunner* runner, Log* log) {
    runner->Start(waitThenLog(0.1, log));  // runs beside this one
    co_await child(log);                   // runs inside this one
    log->push_back("parent after child");
}

TEST(RoutineRunnerTest, RoutineStartsAnotherAndAwaitsAChild) {
    Log log;
    RoutineRunner runner;
    runner.Start(parent(&runner, &log));
    EXPECT_EQ(log, (Log{"child start"}));
    // The nearer of the two waits counts: 0.1 s beside the child's 0.2 s. After the first update
    // the child has 0.1 s left, which gives the same answer again.
    EXPECT_DOUBLE_EQ(runner.NextDue(), 0.1);
    runner.Update(0.1);
    EXPECT_EQ(log, (Log{"child start", "woke"}));
    EXPECT_DOUBLE_EQ(runner.NextDue(), 0.1);
    runner.Update(0.1);
    EXPECT_EQ(log, (Log{"child start", "woke", "child end", "parent after child"}));
    EXPECT_TRUE(runner.Empty());
}

// With true, the first frame only starts a second copy, which waits a frame of its own and throws
// on frame 2. That error passes through the co_await here, so the throw at the bottom belongs to
// the copy.
Routine throwsLater(bool childThrows) {
    co_await WaitFrame();
    if (childThrows) {
        co_await throwsLater(false);
    }
    throw std::runtime_error("broken routine");
}

TEST(RoutineRunnerTest, ExceptionEndsTheRoutineAndReachesUpdateAfterTheOthersRan) {
    // Thrown by the routine itself on the first frame, or through a child on the second.
    for (bool childThrows : {false, true}) {
        Log log;
        RoutineRunner runner;
        runner.Start(throwsLater(childThrows));
        // Started after the one that throws, so it would miss its turn if Update let the error out
        // straight away.
        runner.Start(frames(&log));
        int throwingFrame = 0;
        // The third update has nothing left to run; an error reported twice would move
        // throwingFrame to 3.
        for (int frame = 1; frame <= 3; ++frame) {
            try {
                runner.Update(0.1);
            } catch (const std::runtime_error&) {
                throwingFrame = frame;
                // The log holds "start" plus one entry a frame: 2 after frame 1, 3 after frame 2.
                EXPECT_EQ(log.size(), static_cast<std::size_t>(frame + 1));  // the other ran
            }
        }
        EXPECT_EQ(throwingFrame, childThrows ? 2 : 1);
        EXPECT_EQ(log, (Log{"start", "frame 1", "frame 2"}));
        EXPECT_TRUE(runner.Empty());
    }
}

Routine throwsAtOnce() {
    throw std::runtime_error("broken at start");
    // Never reached, but its presence makes this a coroutine, so the throw happens when the body
    // is run and not while the argument for Start is being made.
    co_return;
}

Routine startsABrokenOne(RoutineRunner* runner, Log* log) {
    co_await WaitFrame();
    try {
        runner->Start(throwsAtOnce());
    } catch (const std::runtime_error&) {
        log->push_back("caught");
    }
}

TEST(RoutineRunnerTest, ExceptionBeforeTheFirstWaitReachesTheStarterOnly) {
    RoutineRunner runner;
    EXPECT_THROW(runner.Start(throwsAtOnce()), std::runtime_error);
    EXPECT_TRUE(runner.Empty());
    Log log;
    runner.Start(startsABrokenOne(&runner, &log));
    EXPECT_NO_THROW(runner.Update(0.1));  // the starter handled it; not reported twice
    EXPECT_EQ(log, (Log{"caught"}));
    EXPECT_TRUE(runner.Empty());
}

}  // namespace
}  // namespace hd
