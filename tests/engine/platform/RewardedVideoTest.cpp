/*
 * Checks that the simulated advertisement calls its handlers only from Pump, on the pumping
 * thread, although its timer fires on another. ManualTimer keeps the actions the provider
 * schedules until the test fires them, and Recorder notes each event and whether it ran off the
 * main thread. A full run goes Load, fire, Pump, where the prepared handler calls Play, and then
 * more rounds of fire and Pump. The last test checks the order and the prompt stop of TimerThread,
 * with real delays.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/SimulatedRewardedVideo.h"
#include "engine/platform/TimerThread.h"

namespace hd {
namespace {

// A timer the test fires by hand, from another thread as an SDK would.
struct ManualTimer {
    std::vector<std::function<void()>> due;
    SimulatedRewardedVideo::Timer Bind() {
        // The delay is ignored, as the test decides when time passes. The function holds this, so
        // the timer must outlive the provider bound to it.
        return [this](double, std::function<void()> action) { due.push_back(std::move(action)); };
    }
    void FireFromAnotherThread() {
        auto batch = std::move(due);
        // A moved-from vector is valid but its contents are unspecified; clearing makes it surely
        // empty for actions scheduled from now on.
        due.clear();
        // The join keeps batch alive for the thread and lets the test read the results without a
        // race.
        std::thread([&batch] {
            for (auto& action : batch) {
                action();
            }
        }).join();
    }
};

struct Recorder {
    std::vector<std::string> events;
    // Set on the thread that creates the recorder, which must therefore be the one that pumps.
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = false;

    RewardedVideoHandlers Handlers(RewardedVideo& ad) {
        auto note = [this](std::string event) {
            // Once true it stays true, so one event on a wrong thread is enough to fail the test.
            offMainThread |= std::this_thread::get_id() != mainThread;
            events.push_back(std::move(event));
        };
        RewardedVideoHandlers h;
        // Holds the provider by reference, and the provider in turn holds this handler, so it must
        // not be called after ad is gone.
        h.Prepared = [&ad, note](const std::string&) {
            note("prepared");
            ad.Play();  // what the advertisement screen does
        };
        h.PrepareFailed = [note](const std::string&, int code) {
            note("prepare failed " + std::to_string(code));
        };
        h.Finished = [note](const std::string&, const std::string&) { note("finished"); };
        h.Failed = [note](const std::string&, const std::string&) { note("failed"); };
        h.Closed = [note](const std::string&, const std::string&) { note("closed"); };
        return h;
    }
};

TEST(RewardedVideoTest, EventsFollowTheOutcomeAndRunOnlyFromPump) {
    using Events = std::vector<std::string>;
    struct Case {
        AdFailure fail;
        Events events;
    };
    for (const Case& c : {Case{AdFailure::none, {"prepared", "finished", "closed"}},
                          Case{AdFailure::prepare, {"prepare failed 3"}},
                          Case{AdFailure::play, {"prepared", "failed"}},
                          Case{AdFailure::skip, {"prepared", "closed"}}}) {
        ManualTimer timer;
        SimulatedAdOptions options;
        options.Fail = c.fail;
        SimulatedRewardedVideo ad(options, timer.Bind());
        Recorder recorder;
        ad.SetHandlers(recorder.Handlers(ad));
        ad.Load();
        // The longest outcome has three events, so four rounds are enough even if each brings only
        // one.
        for (int round = 0; round < 4; ++round) {
            std::size_t before = recorder.events.size();
            timer.FireFromAnotherThread();
            EXPECT_EQ(recorder.events.size(), before) << "an event ran before Pump";
            ad.Pump();
        }
        EXPECT_EQ(recorder.events, c.events);
        EXPECT_FALSE(recorder.offMainThread);
        EXPECT_FALSE(ad.Playing());
    }
}

TEST(RewardedVideoTest, PlayWithoutAPreparedVideoFailsAndWakesTheLoop) {
    ManualTimer timer;
    // Atomic because the wake callback may run on the timer's thread.
    std::atomic<int> wakes = 0;
    SimulatedRewardedVideo ad({}, timer.Bind(), [&wakes] { ++wakes; });
    Recorder recorder;
    ad.SetHandlers(recorder.Handlers(ad));
    ad.Play();
    timer.FireFromAnotherThread();
    EXPECT_EQ(wakes, 1);  // the sleeping loop is roused to pump
    ad.Pump();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"failed"}));
}

TEST(RewardedVideoTest, LateEventsOfAGoneProviderAreDropped) {
    ManualTimer timer;
    {
        SimulatedRewardedVideo ad({}, timer.Bind());
        // Leaves the preparation waiting in timer, which is declared outside the block and so
        // outlives the provider.
        ad.Load();
    }
    // The provider is gone with its preparation still pending: the late event must find
    // nothing to post to, and touch no freed memory (the sanitizer build shows it).
    ASSERT_FALSE(timer.due.empty());
    timer.FireFromAnotherThread();
    EXPECT_TRUE(timer.due.empty());
}

TEST(TimerThreadTest, RunsInDueOrderAndStopsWithoutWaitingForLaterJobs) {
    std::promise<std::vector<int>> done;
    std::vector<int> order;
    auto start = std::chrono::steady_clock::now();
    {
        TimerThread timer;
        // Queued first but due after the next job, so the result 1, 2 shows that due time decides
        // and not the order of the calls.
        timer.After(0.02, [&] {
            order.push_back(2);
            done.set_value(order);
        });
        timer.After(0, [&] { order.push_back(1); });
        // Due in a minute: leaving the block destroys the timer, which must drop this job for the
        // limit of 10 seconds to hold.
        timer.After(60, [&] { order.push_back(3); });
        // The future carries a copy of the list out of the timer's thread, so the test does not
        // read order while a job may write it.
        auto result = done.get_future();
        ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(result.get(), (std::vector<int>{1, 2}));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
}  // namespace hd
