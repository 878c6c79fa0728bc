#pragma once
// The desktop's stand-in for an advertising SDK: loading takes a moment, then "playing"
// runs a built-in clip of a few seconds that is watched to the end, as a real provider
// would report it. A failure setting makes it fail to prepare, fail while playing, or be
// skipped (closed before the end), to try every outcome. Its timers run on a thread of
// their own and post into an EventQueue; handlers run only from Pump, on the main loop.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/EventQueue.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/TimerThread.h"

namespace hd {

enum class AdFailure {
    none,
    prepare,  // no advertisement available
    play,     // the playback breaks
    skip,     // the viewer closes it halfway
};

struct SimulatedAdOptions {
    double PrepareSeconds = 1;
    double ClipSeconds = 3;
    AdFailure Fail = AdFailure::none;
};

class SimulatedRewardedVideo : public RewardedVideo {
public:
    using Options = SimulatedAdOptions;
    static constexpr const char* kUnit = "rewarded_video";
    static constexpr const char* kNetwork = "simulated";
    static constexpr int kNoFill = 3;  // the error code of a prepare failure

    // Runs action after a delay, on any thread. By default a TimerThread of its own.
    using Timer = std::function<void(double seconds, std::function<void()> action)>;

    // wake, when given, is called on the timer's thread after each event is queued, to rouse
    // a main loop that sleeps until the next event; it must be safe from any thread.
    explicit SimulatedRewardedVideo(Options options = {}, Timer timer = {},
                                    std::function<void()> wake = {});
    ~SimulatedRewardedVideo() override;

    void SetHandlers(RewardedVideoHandlers value) override { handlers = std::move(value); }
    void Load() override;
    void Play() override;
    bool Ready() const override { return state == State::ready; }
    bool Playing() const override { return state == State::playing; }
    void Pump() override;

private:
    enum class State { idle, loading, ready, playing };
    // Posts step to the main loop after seconds, unless a newer load or play came first.
    void later(double seconds, std::function<void()> step);
    void finishPlay(bool watched);

    Options options;
    RewardedVideoHandlers handlers;
    State state = State::idle;
    int session = 0;  // bumped by each load and play; late events of older ones are dropped
    std::shared_ptr<EventQueue> queue = std::make_shared<EventQueue>();
    std::unique_ptr<TimerThread> ownTimer;
    Timer timer;
    std::function<void()> wake;
};

}  // namespace hd
