/*
 * Drives sequences with hand-picked time steps and checks the values reached and the order in
 * which callbacks ran. A sequence from NewSequence already belongs to the tweener, so a test fills
 * it with children and then passes time with Update; no real clock is involved. Probes and
 * callbacks write to one log per test, which makes the order across children visible. Children
 * have to be added before the sequence first plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweener.h"

namespace hd {
namespace {

// A value with a log of what happened to it, so tests can check the order of events.
struct Probe {
    std::string name;
    // Not owned: the log must outlive the probe's tweens, which write to it when they end.
    std::vector<std::string>* log;
    float value = 0;

    // The callbacks capture this, so a probe must stay at its address as long as its tweens may
    // run. The linear ease keeps expected values easy to work out from the elapsed time.
    TweenPtr Move(float end, double duration) {
        auto tween = std::make_shared<ValueTween<float>>(
            this, [this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::linear);
        tween->OnComplete([this] { log->push_back(name + " end"); });
        return tween;
    }
};

TEST(SequenceTest, LargeStepStillRunsEveryChildInTimelineOrder) {
    std::vector<std::string> log;
    Probe a{"a", &log}, b{"b", &log};
    Tweener tweener;
    auto seq = tweener.NewSequence();
    // On the timeline a runs from 0 to 0.2, "call" sits at 0.2 and b runs from 0.2 to 0.5. The
    // inserted callback sits at 0.1, although it is added last.
    seq->Append(a.Move(1, 0.2))
        .AppendCallback([&] { log.push_back("call"); })
        .Append(b.Move(2, 0.3))
        .Insert(0.1, std::make_shared<CallbackTween>([&] { log.push_back("at 0.1"); }));
    seq->OnComplete([&] { log.push_back("seq end"); });
    EXPECT_DOUBLE_EQ(seq->Duration(), 0.5);
    // One step far past the end at 0.5 must still play the children by their time, not by the
    // order they were added, and the sequence's own callback comes last.
    tweener.Update(10);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.1", "a end", "call", "b end", "seq end"}));
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 2);
    EXPECT_FALSE(tweener.Active());
}

TEST(SequenceTest, EachStepStartsWhereThePreviousLeftTheValue) {
    std::vector<std::string> log;
    Probe a{"a", &log};
    Tweener tweener;
    auto seq = tweener.NewSequence();
    // Both moves are created while the value is 0, yet the second must start from the 1 the first
    // leaves behind.
    seq->Append(a.Move(1, 0.2)).AppendInterval(0.1).Append(a.Move(3, 0.2));
    tweener.Update(0.2);
    EXPECT_EQ(a.value, 1);
    tweener.Update(0.1);
    EXPECT_EQ(a.value, 1);
    // Now at 0.4, halfway through the second move, which began at 0.3: 1 + (3 - 1) * 0.5 = 2.
    tweener.Update(0.1);
    EXPECT_FLOAT_EQ(a.value, 2);
    tweener.Update(0.1);
    EXPECT_EQ(a.value, 3);
    EXPECT_TRUE(seq->IsFinished());
}

TEST(SequenceTest, JoinPadsTheShorterChildBeforeTheNextAppend) {
    std::vector<std::string> log;
    Probe a{"a", &log}, b{"b", &log}, c{"c", &log};
    Tweener tweener;
    auto seq = tweener.NewSequence();
    // Join starts b together with a at 0, so the pair lasts as long as b. That puts c at 0.5 and
    // not at 0.2, and the end at 0.6.
    seq->Append(a.Move(1, 0.2)).Join(b.Move(1, 0.5)).Append(c.Move(1, 0.1));
    EXPECT_DOUBLE_EQ(seq->Duration(), 0.6);
    tweener.Update(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"a end"}));
    EXPECT_EQ(c.value, 0);
    tweener.Update(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"a end", "b end"}));
    tweener.Update(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a end", "b end", "c end"}));
}

TEST(SequenceTest, CallbackAtATimeRunsOnTheFrameThatReachesIt) {
    Tweener tweener;
    int frame = 0;
    int calledAt = -1;
    auto seq = tweener.NewSequence();
    seq->AppendInterval(0.5).InsertCallback(0.3, [&] { calledAt = frame; });
    // The frames go on past the end at 0.5, so a second call of the callback would overwrite the 3
    // recorded on the third frame.
    for (frame = 1; frame <= 6; ++frame) {
        tweener.Update(0.1);
    }
    EXPECT_EQ(calledAt, 3);
}

TEST(SequenceTest, CompleteRunsTheCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {true, false}) {
        std::vector<std::string> log;
        Probe a{"a", &log}, b{"b", &log};
        Tweener tweener;
        auto seq = tweener.NewSequence();
        seq->Append(a.Move(1, 0.2))
            .AppendCallback([&] { log.push_back("call"); })
            .Append(b.Move(2, 1));
        seq->OnComplete([&] { log.push_back("seq end"); });
        // At 0.1 a is only halfway and nothing is logged yet, so whatever the log holds later
        // comes from Complete.
        tweener.Update(0.1);
        seq->Complete(withCallbacks);
        // The values land on their ends in both rounds; the flag decides only about callbacks,
        // those of the children as well as the sequence's own.
        EXPECT_EQ(a.value, 1);
        EXPECT_EQ(b.value, 2);
        if (withCallbacks) {
            EXPECT_EQ(log, (std::vector<std::string>{"a end", "call", "b end", "seq end"}));
        } else {
            EXPECT_TRUE(log.empty());
        }
        EXPECT_FALSE(tweener.Active());
    }
}

TEST(SequenceTest, NestedAndEmptySequences) {
    std::vector<std::string> log;
    Probe a{"a", &log}, b{"b", &log};
    Tweener tweener;
    // Made directly and not with NewSequence, so that outer alone drives it.
    auto inner = std::make_shared<Sequence>();
    inner->Append(a.Move(1, 0.2)).Append(b.Move(1, 0.2));
    auto empty = std::make_shared<Sequence>();
    empty->OnComplete([&] { log.push_back("empty end"); });
    auto outer = tweener.NewSequence();
    // The inner sequence fills 0 to 0.4 and the empty one takes no time, so the empty one's
    // completion and the callback both fall at 0.4 and must keep the order of appending.
    outer->Append(inner).Append(empty).AppendCallback([&] { log.push_back("after"); });
    EXPECT_DOUBLE_EQ(outer->Duration(), 0.4);
    tweener.Update(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"a end"}));
    tweener.Update(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"a end", "b end", "empty end", "after"}));

    // An empty sequence played on its own completes on the first update.
    bool done = false;
    tweener.NewSequence()->OnComplete([&] { done = true; });
    tweener.Update(0);
    EXPECT_TRUE(done);
}

TEST(SequenceTest, ChildrenMustBeFreshAndAddedBeforePlaying) {
    std::vector<std::string> log;
    Probe a{"a", &log};
    Tweener tweener;
    auto running = tweener.Play(a.Move(1, 1));
    tweener.Update(0.1);
    auto seq = tweener.NewSequence();
    EXPECT_THROW(seq->Append(running), std::logic_error);
    // This update plays seq, which is still empty because the append above was refused. From here
    // on even a fresh tween comes too late.
    tweener.Update(0.1);
    EXPECT_THROW(seq->Append(a.Move(2, 1)), std::logic_error);
}

}  // namespace
}  // namespace hd
