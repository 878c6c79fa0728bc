#pragma once
// The one lifecycle every animation shares: it starts (after an optional delay), is updated
// with its eased progress, and stops once, either finished or killed. Value tweens,
// intervals, callbacks and sequences are all tweens, so a sequence can hold any of them.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"

namespace hd {

class Tween : public std::enable_shared_from_this<Tween> {
public:
    explicit Tween(double duration, const void* target = nullptr);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease value);
    // Waits this long after being played (or reached in a sequence) before starting.
    Tween& SetDelay(double seconds);
    // The object the tween animates; the tweener kills tweens by it.
    Tween& SetTarget(const void* key);
    // Runs once when the tween reaches its end, or is completed with callbacks.
    Tween& OnComplete(std::function<void()> callback);
    // Runs once when the tween stops for any reason: finished, completed (with callbacks or
    // not) or killed. Unwatch with the id removes it first (a routine that no longer waits).
    using WatchId = std::uint64_t;
    WatchId WhenStopped(std::function<void()> listener);
    void Unwatch(WatchId id);

    double Duration() const { return duration; }
    double Delay() const { return delay; }
    double Span() const { return delay + duration; }
    const void* Target() const { return target; }
    // True until the tween has finished or been killed (also before its first step).
    bool IsPlaying() const { return !finished && !killed; }
    bool IsFinished() const { return finished; }
    bool IsKilled() const { return killed; }

    // Advances a free-standing tween by dt; returns the part of dt beyond its end.
    double Step(double dt);
    // Jumps to the end at once. Without callbacks the values still land on their end,
    // but neither the completion callback nor the callbacks inside a sequence run.
    void Complete(bool withCallbacks = true);
    // Stops where it is; no callback runs.
    void Kill();
    // Whether this tween, or anything inside it, animates the given target.
    virtual bool Touches(const void* key) const { return key != nullptr && key == target; }
    // Seconds from now in which this tween changes nothing (0 while it moves, infinity once
    // it is over), so that the main loop can sleep through waits and delays.
    virtual double IdleTime() const;

protected:
    virtual void start() {}
    // t is the eased progress in 0..1; the last call of a finished tween has exactly 1.
    virtual void update(double t) = 0;
    virtual void stop() {}
    // Moves to a local time (0..duration, delay excluded). Sequences override this to drive
    // their children by time instead of by eased progress.
    virtual void seek(double local);
    virtual void onKill() {}

    void setDuration(double seconds) { duration = seconds; }
    bool started() const { return isStarted; }
    // Time since the tween was played (its delay included).
    double played() const { return elapsed; }
    // Completing without callbacks: callback steps must stay silent.
    bool quiet() const { return isQuiet; }
    Ease ease() const { return easing; }

private:
    friend class Sequence;
    friend class Tweener;

    // Moves to a time measured from when the tween was played (delay included); returns
    // the time beyond its end.
    double advanceTo(double time);
    void finish(bool withCallbacks);
    void tellStopped();

    double duration;
    double delay = 0;
    double elapsed = 0;
    Ease easing = kDefaultEase;
    const void* target;
    std::function<void()> onComplete;
    std::vector<std::pair<WatchId, std::function<void()>>> watchers;
    WatchId nextWatch = 1;
    bool isStarted = false;
    bool finished = false;
    bool killed = false;
    bool isQuiet = false;
    // Owned by a sequence: the tweener no longer drives it on its own.
    bool nested = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// A stretch of time that does nothing; sequences use it for their waits.
class Interval : public Tween {
public:
    explicit Interval(double seconds) : Tween(seconds) {}
    double IdleTime() const override;

protected:
    void update(double) override {}
};

// Runs a function when reached; takes no time.
class CallbackTween : public Tween {
public:
    explicit CallbackTween(std::function<void()> callback)
        : Tween(0), callback(std::move(callback)) {}

protected:
    void update(double) override;

private:
    std::function<void()> callback;
};

}  // namespace hd
