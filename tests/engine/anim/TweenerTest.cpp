/*
 * Checks what the tweener does with many tweens at once: killing by target, completing them
 * together, and reporting when it next needs an update. Several cases change the set of tweens
 * from inside a callback, while the tweener is still going through it. The node's address is the
 * key that links a tween, and a sequence holding it, to KillTarget.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/anim/Tweener.h"

namespace hd {
namespace {

struct Node {
    float x = 0;
};

// The getter and setter hold the node by reference, so it must outlive the tween. Callers may drop
// the returned pointer, since the tweener keeps the tween going.
std::shared_ptr<ValueTween<float>> moveX(Tweener& tweener, Node& node, float end, double seconds) {
    return tweener.To<float>(
        &node, [&node] { return node.x; }, [&node](float v) { node.x = v; }, end, seconds);
}

TEST(TweenerTest, KillTargetStopsItsTweensAndTheSequencesHoldingThem) {
    Tweener tweener;
    Node dying, other;
    bool seqDone = false;
    moveX(tweener, dying, 5, 1);
    auto seq = tweener.NewSequence();
    // This tween already comes from the tweener, and the sequence takes it over before its first
    // update, while it still counts as fresh.
    seq->AppendInterval(0.1).Append(moveX(tweener, dying, 1, 1));
    seq->OnComplete([&] { seqDone = true; });
    auto survivor = moveX(tweener, other, 1, 0.5);
    // At 0.2 the sequence is past its interval of 0.1, so both tweens on the dying node are under
    // way when it is killed.
    tweener.Update(0.2);
    float left = dying.x;
    tweener.KillTarget(&dying);
    tweener.Update(2);
    EXPECT_EQ(dying.x, left);
    // Killing the child ended the whole sequence, so its completion callback never ran although
    // the time for it has passed.
    EXPECT_FALSE(seqDone);
    EXPECT_EQ(other.x, 1);
    EXPECT_TRUE(survivor->IsFinished());
}

TEST(TweenerTest, KillTargetWithCompleteEndsTheTweensAndRunsCallbacks) {
    Tweener tweener;
    Node node;
    bool done = false;
    moveX(tweener, node, 5, 1)->OnComplete([&] { done = true; });
    tweener.Update(0.1);
    // With true the tween jumps to its end and runs its callback, instead of stopping where it is.
    tweener.KillTarget(&node, true);
    EXPECT_EQ(node.x, 5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tweener.Active());
}

TEST(TweenerTest, KillingAndAddingFromACallbackDuringUpdateIsSafe) {
    Tweener tweener;
    Node a, b, c;
    std::shared_ptr<ValueTween<float>> later;
    moveX(tweener, a, 1, 0.1)->OnComplete([&] {
        tweener.KillTarget(&b);             // b comes later in this same update
        later = moveX(tweener, c, 1, 0.1);  // starts with the next update
    });
    moveX(tweener, b, 1, 1);
    // The first tween ends in this update and its callback kills b before b has had its turn, so b
    // stays at 0 and not at some first step. The tween on c, added meanwhile, must not use up this
    // step.
    tweener.Update(0.1);
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(c.x, 0);
    EXPECT_TRUE(tweener.Active());
    tweener.Update(0.1);
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(b.x, 0);
}

TEST(TweenerTest, SequenceKilledByItsOwnCallbackStopsThere) {
    Tweener tweener;
    Node node;
    std::vector<int> calls;
    auto seq = tweener.NewSequence();
    // The second callback kills the node whose tween the sequence holds, so the sequence dies in
    // the middle of its own update. The step of 5 would cover the rest, yet neither the move nor
    // the last callback may follow.
    seq->AppendCallback([&] { calls.push_back(1); })
        .AppendCallback([&] { tweener.KillTarget(&node); })
        .Append(moveX(tweener, node, 1, 0.1))
        .AppendCallback([&] { calls.push_back(3); });
    tweener.Update(5);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(node.x, 0);
}

TEST(TweenerTest, CompleteAllFinishesEveryTweenButNotTheOnesItsCallbacksStart) {
    Tweener tweener;
    Node a, b, c;
    moveX(tweener, a, 1, 1);
    moveX(tweener, b, 2, 3)->OnComplete([&] { moveX(tweener, c, 1, 0.2); });
    tweener.Update(0.1);
    // The callback of b starts a new tween during this call. Were that one completed too, a
    // callback that starts another tween each time could keep the call from ending.
    tweener.CompleteAll(true);
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(b.x, 2);
    EXPECT_EQ(c.x, 0);
    EXPECT_TRUE(tweener.Active());  // the fresh one plays on
    tweener.Update(0.2);
    EXPECT_EQ(c.x, 1);
    EXPECT_FALSE(tweener.Active());
}

TEST(TweenerTest, NextDueLetsTheLoopSleepThroughWaitsAndDelays) {
    // NextDue gives the seconds until the tweener needs an update again: 0 while something moves,
    // the time left while everything waits, and infinity when nothing plays.
    const double never = std::numeric_limits<double>::infinity();
    Tweener tweener;
    Node a, b;
    EXPECT_EQ(tweener.NextDue(), never);

    moveX(tweener, a, 1, 0.2)->SetDelay(0.5);
    EXPECT_DOUBLE_EQ(tweener.NextDue(), 0.5);
    tweener.Update(0.2);
    // The wait of 0.5 has 0.3 left, so the answer counts down with the updates.
    EXPECT_DOUBLE_EQ(tweener.NextDue(), 0.3);
    tweener.Update(0.3);
    EXPECT_EQ(tweener.NextDue(), 0);  // moving
    tweener.Update(0.2);
    EXPECT_EQ(tweener.NextDue(), never);

    // A snackbar: in, a long wait, out.
    bool called = false;
    auto seq = tweener.NewSequence();
    seq->Append(moveX(tweener, b, 1, 0.2))
        .AppendInterval(4)
        .AppendCallback([&] { called = true; })
        .Append(moveX(tweener, b, 0, 0.2));
    // The first move starts at once, so there is nothing to sleep through yet.
    EXPECT_EQ(tweener.NextDue(), 0);
    tweener.Update(0.2);
    EXPECT_DOUBLE_EQ(tweener.NextDue(), 4);
    tweener.Update(1);
    EXPECT_DOUBLE_EQ(tweener.NextDue(), 3);
    EXPECT_TRUE(tweener.Active());
    // Together with the earlier step this uses up the wait of 4, so the callback runs and the move
    // out begins.
    tweener.Update(3);
    EXPECT_TRUE(called);
    EXPECT_EQ(tweener.NextDue(), 0);
    tweener.Update(0.2);
    EXPECT_EQ(tweener.NextDue(), never);
}

}  // namespace
}  // namespace hd
