/*
 * Checks single tweens: when they start and end, which values they pass through, and what Complete
 * and Kill do to them. The tweener is given elapsed seconds by hand, and each tween reads and
 * writes a local variable through its getter and setter. Most timings use a linear ease so that
 * the expected value follows from the share of time passed. The last test checks the ease curves
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/anim/Tweener.h"

namespace hd {
namespace {

// Steps the tweener frame by frame like the main loop does.
void run(Tweener& tweener, double seconds, double dt) {
    // Adding 0.5 rounds to the nearest count. In doubles 0.3 / 0.1 comes out just below 3, and
    // plain truncation would run two frames instead of three.
    int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        tweener.Update(dt);
    }
}

TEST(TweenTest, MoveOfPointTwoSecondsEndsOnTheFrameAtPointTwo) {
    // Driven as the main loop does: the clock is read once a frame and the difference passed.
    ManualClock clock(1000);
    // Starting the clock at 1000 gives the differences between readings a small rounding error.
    // The twelve steps may therefore not sum to exactly 0.2, and the tween must still end on frame
    // 12.
    double last = clock.Now();
    Tweener tweener;
    float x = 0;
    int completedAtFrame = -1;
    int frame = 0;
    // No ease is set, so the default out-quadratic applies: at half time 1 - 0.5 * 0.5 = 0.75 of
    // the way to 10.
    auto tween = tweener.To<float>(
        &x, [&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.2);
    tween->OnComplete([&] { completedAtFrame = frame; });
    // Runs one frame more than needed, so an end that came a frame late would be recorded as 13.
    for (frame = 1; frame <= 13; ++frame) {
        clock.Advance(1.0 / 60);
        tweener.Update(clock.Now() - last);
        last = clock.Now();
        if (frame == 6) {
            // Halfway in time, out-quadratic has covered three quarters of the way.
            EXPECT_NEAR(x, 7.5f, 1e-3);
        }
    }
    EXPECT_EQ(completedAtFrame, 12);
    EXPECT_EQ(x, 10.0f);
    EXPECT_FALSE(tweener.Active());
}

TEST(TweenTest, ValueKindsInterpolateAndLandExactlyOnTheirEnd) {
    Tweener tweener;
    int n = 0;
    Vec2 p{0, 0};
    Color c = Color::Black();
    std::vector<int> seen;
    tweener
        .To<int>(
            &n, [&] { return n; }, [&](int v) { n = v, seen.push_back(v); }, 4, 0.4)
        ->SetEase(Ease::linear);
    tweener
        .To<Vec2>(
            &p, [&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{2, -4}, 0.4)
        ->SetEase(Ease::linear);
    tweener
        .To<Color>(
            &c, [&] { return c; }, [&](Color v) { c = v; }, Color::Clear(), 0.4)
        ->SetEase(Ease::linear);
    // A quarter of the time has passed, so the point has covered a quarter of the way to (2, -4),
    // and alpha has gone from 1 to 0.75 on its way to 0.
    tweener.Update(0.1);
    EXPECT_EQ(p, (Vec2{0.5f, -1}));
    EXPECT_FLOAT_EQ(c.a, 0.75f);
    run(tweener, 0.3, 0.1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(p, (Vec2{2, -4}));
    EXPECT_EQ(c, Color::Clear());
}

TEST(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Tweener tweener;
    float x = 0;
    auto tween = tweener.To<float>(
        &x, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1);
    // The wait ends at 0.05 and the move at 0.15.
    tween->SetDelay(0.05).SetEase(Ease::linear);
    tweener.Update(0.04);
    EXPECT_EQ(x, 0.0f);
    x = 0.5f;  // moved by something else before the tween starts
    tweener.Update(0.01);
    EXPECT_EQ(x, 0.5f);
    // At 0.1 the move is half done. It started from the 0.5 found when the wait ended, so x is 0.5
    // + 0.5 * 0.5 = 0.75; a start of 0 would have given 0.5.
    tweener.Update(0.05);
    EXPECT_FLOAT_EQ(x, 0.75f);
    tweener.Update(0.05);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(tween->IsFinished());
}

TEST(TweenTest, ZeroDurationSetsTheEndAndCompletesOnTheFirstUpdate) {
    Tweener tweener;
    int n = 7;
    bool done = false;
    tweener
        .To<int>(
            &n, [&] { return n; }, [&](int v) { n = v; }, 0, 0.0)
        ->OnComplete([&] { done = true; });
    // Creating the tween does not finish it, even with no duration. The end value and the callback
    // wait for an update, for which a step of 0 is enough.
    EXPECT_TRUE(tweener.Active());
    tweener.Update(0);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tweener.Active());
}

TEST(TweenTest, CompleteJumpsToTheEndWithOrWithoutItsCallback) {
    for (bool withCallbacks : {true, false}) {
        Tweener tweener;
        float x = 0;
        bool done = false;
        auto tween = tweener.To<float>(
            &x, [&] { return x; }, [&](float v) { x = v; }, 3.0f, 1.0);
        tween->OnComplete([&] { done = true; });
        tweener.Update(0.1);
        tween->Complete(withCallbacks);
        EXPECT_EQ(x, 3.0f);
        EXPECT_EQ(done, withCallbacks);
        EXPECT_FALSE(tween->IsPlaying());
        // In the round without callbacks, this checks that the one skipped above is not made up
        // for later.
        tween->Complete(true);  // a finished tween stays finished
        EXPECT_EQ(done, withCallbacks);
    }
}

TEST(TweenTest, KilledTweenNeitherMovesNorCompletes) {
    Tweener tweener;
    float x = 0;
    bool done = false;
    auto tween = tweener.To<float>(
        &x, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.2);
    tween->OnComplete([&] { done = true; });
    // Lets the tween move first, so that the kill stops it midway.
    tweener.Update(0.1);
    float stopped = x;
    tween->Kill();
    // Runs far past the 0.2 the tween would have needed, so a later move or completion would show.
    run(tweener, 1.0, 0.1);
    EXPECT_EQ(x, stopped);
    EXPECT_FALSE(done);
    EXPECT_TRUE(tween->IsKilled());
    EXPECT_FALSE(tweener.Active());
}

TEST(TweenTest, EasesStartAtZeroEndAtOneAndHaveTheirShape) {
    struct Case {
        Ease ease;
        // The eased value at half time, for example 1 - 0.5 * 0.5 * 0.5 = 0.875 for outCubic.
        double half;
    };
    for (Case c :
         {Case{Ease::linear, 0.5}, Case{Ease::inQuad, 0.25}, Case{Ease::outQuad, 0.75},
          Case{Ease::inOutQuad, 0.5}, Case{Ease::outCubic, 0.875}, Case{Ease::inOutQuart, 0.5}}) {
        // Compared exactly, since a tween is expected to land on its end value without a
        // remainder.
        EXPECT_EQ(ApplyEase(c.ease, 0), 0);
        EXPECT_EQ(ApplyEase(c.ease, 1), 1);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5), c.half, 1e-12) << static_cast<int>(c.ease);
    }
    // Symmetric in-out curves all pass 0.5 at half time, so a quarter tells them apart: 8 * 0.25^4
    // = 0.03125 here, where a quadratic one gives 0.125.
    EXPECT_NEAR(ApplyEase(Ease::inOutQuart, 0.25), 8 * 0.25 * 0.25 * 0.25 * 0.25, 1e-12);
    EXPECT_EQ(kDefaultEase, Ease::outQuad);
}

}  // namespace
}  // namespace hd
