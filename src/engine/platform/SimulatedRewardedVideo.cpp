/*
 * Plays out an advertisement's life with delayed steps instead of a real provider. Load and Play
 * set the state and hand the next step to later; the timer posts it to the queue, and Pump runs
 * it, changing the state and calling the handlers. Because steps run only from Pump, state and
 * session need no lock as long as Load, Play and Pump share one thread.
 */
#include "engine/platform/SimulatedRewardedVideo.h"

namespace hd {

SimulatedRewardedVideo::SimulatedRewardedVideo(Options options, Timer timer,
                                               std::function<void()> wake)
    : options(options), timer(std::move(timer)), wake(std::move(wake)) {
    // The parameter of the same name has been moved from, so the member is the one to test.
    if (!this->timer) {
        ownTimer = std::make_unique<TimerThread>();
        this->timer = [thread = ownTimer.get()](double seconds, std::function<void()> action) {
            thread->After(seconds, std::move(action));
        };
    }
}

// The timer thread goes first, so no action of it runs on a half-destroyed provider.
SimulatedRewardedVideo::~SimulatedRewardedVideo() {
    ownTimer.reset();
}

void SimulatedRewardedVideo::later(double seconds, std::function<void()> step) {
    // With two quick loads, the first step holds session 1 while the member is 2, so Pump drops
    // it.
    int mine = session;
    std::weak_ptr<EventQueue> target = queue;
    // The action runs on the timer's thread: it only posts. The step runs from Pump.
    timer(seconds, [target, mine, step = std::move(step), wake = wake, this] {
        // A timer passed in may fire after the provider is gone; the lock then fails and nothing
        // is posted. wake follows Post so that the roused loop finds the event.
        if (auto q = target.lock()) {
            q->Post([this, mine, step] {
                if (mine == session) {
                    step();
                }
            });
            if (wake) {
                wake();
            }
        }
    });
}

void SimulatedRewardedVideo::Load() {
    // A load during the clip would bump the session and so drop the clip's ending.
    if (state == State::playing) {
        return;
    }
    ++session;
    state = State::loading;
    later(options.PrepareSeconds, [this] {
        if (options.Fail == AdFailure::prepare) {
            // The state is settled before the handler runs, so the handler may call Load again at
            // once.
            state = State::idle;
            if (handlers.PrepareFailed) {
                handlers.PrepareFailed(kUnit, kNoFill);
            }
            return;
        }
        state = State::ready;
        if (handlers.Prepared) {
            handlers.Prepared(kUnit);
        }
    });
}

void SimulatedRewardedVideo::Play() {
    // Playing too early also cancels the load under way: its step is now out of date.
    ++session;
    if (state != State::ready) {
        // Nothing prepared: the playback fails at once, as an SDK reports it.
        state = State::idle;
        later(0, [this] {
            if (handlers.Failed) {
                handlers.Failed(kUnit, kNetwork);
            }
        });
        return;
    }
    state = State::playing;
    switch (options.Fail) {
        case AdFailure::play:
            // With the default clip of 3 seconds, a broken playback fails after 1 second, a
            // skipped one closes after 1.5 and a full one ends after 3.
            later(options.ClipSeconds / 3, [this] {
                state = State::idle;
                if (handlers.Failed) {
                    handlers.Failed(kUnit, kNetwork);
                }
            });
            break;
        case AdFailure::skip:
            later(options.ClipSeconds / 2, [this] { finishPlay(false); });
            break;
        default:
            later(options.ClipSeconds, [this] { finishPlay(true); });
            break;
    }
}

void SimulatedRewardedVideo::finishPlay(bool watched) {
    state = State::idle;
    if (watched && handlers.Finished) {
        handlers.Finished(kUnit, kNetwork);
    }
    if (handlers.Closed) {
        handlers.Closed(kUnit, kNetwork);
    }
}

void SimulatedRewardedVideo::Pump() {
    queue->Drain();
}

}  // namespace hd
