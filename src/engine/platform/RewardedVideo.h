#pragma once
// A rewarded-video advertisement: load one, play it, and hear how it went. The events
// (prepared, failed to prepare, finished, failed, closed) may come from the provider's own
// threads; a provider queues them, and Pump, called on the main loop, runs the handlers
// there, so handlers never race the game.
#include <functional>
#include <string>

namespace hd {

struct RewardedVideoHandlers {
    std::function<void(const std::string& unit)> Prepared;
    std::function<void(const std::string& unit, int error)> PrepareFailed;
    // Watched to the end: the reward is earned.
    std::function<void(const std::string& unit, const std::string& network)> Finished;
    std::function<void(const std::string& unit, const std::string& network)> Failed;
    std::function<void(const std::string& unit, const std::string& network)> Closed;
};

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // Replaces the handlers (empty ones ignore their event).
    virtual void SetHandlers(RewardedVideoHandlers handlers) = 0;
    // Asks for an advertisement; Prepared or PrepareFailed follows.
    virtual void Load() = 0;
    // Plays the prepared advertisement; Finished and Closed, or Failed, follow.
    virtual void Play() = 0;
    virtual bool Ready() const = 0;
    virtual bool Playing() const = 0;
    // Runs the handlers of the events that have arrived, on the calling thread: call it on
    // the main loop, from the app's frame (Platform::Pump) or from the routine that watches
    // the advertisement.
    virtual void Pump() = 0;
};

}  // namespace hd
