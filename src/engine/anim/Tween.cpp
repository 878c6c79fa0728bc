#include "engine/anim/Tween.h"

#include <algorithm>
#include <limits>

namespace hd {

namespace {
// Frame times are sums of floating-point steps: twelve steps of 1/60 s fall a hair short of
// 0.2 s. Within this margin a tween counts as having reached its end, so a 0.2 s move ends
// on the frame at 0.2 s and not one frame late.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Tween::Tween(double duration, const void* target)
    : duration(std::max(0.0, duration)), target(target) {}

Tween& Tween::SetEase(Ease value) {
    easing = value;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    target = key;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

Tween::WatchId Tween::WhenStopped(std::function<void()> listener) {
    WatchId id = nextWatch++;
    watchers.emplace_back(id, std::move(listener));
    return id;
}

void Tween::Unwatch(WatchId id) {
    std::erase_if(watchers, [id](const auto& w) { return w.first == id; });
}

void Tween::tellStopped() {
    auto told = std::move(watchers);
    watchers.clear();
    for (auto& w : told)
        w.second();
}

double Tween::Step(double dt) {
    return advanceTo(elapsed + dt);
}

double Tween::advanceTo(double time) {
    if (!IsPlaying()) {
        return 0;
    }
    auto keepAlive = weak_from_this().lock();  // a callback may drop the last owner
    elapsed = time;
    if (time < delay) {
        return 0;
    }
    if (!isStarted) {
        isStarted = true;
        start();
        if (killed) {
            return 0;
        }
    }
    double local = time - delay;
    // A zero duration takes this branch at once: the tween sets its end value and finishes
    // in the same step, and a sequence goes on to the next child without losing time.
    if (local >= duration - kTimeEpsilon) {
        seek(duration);
        if (!killed) {
            finish(!isQuiet);
        }
        return std::max(0.0, local - duration);
    }
    seek(local);
    return 0;
}

void Tween::seek(double local) {
    update(duration > 0 ? ApplyEase(easing, local / duration) : 1.0);
}

void Tween::Complete(bool withCallbacks) {
    if (!IsPlaying()) {
        return;
    }
    auto keepAlive = weak_from_this().lock();
    isQuiet = !withCallbacks;
    if (!isStarted) {
        isStarted = true;
        start();
    }
    if (!killed) {
        seek(duration);
    }
    if (!killed) {
        finish(withCallbacks);
    }
}

void Tween::finish(bool withCallbacks) {
    finished = true;
    stop();
    if (withCallbacks && onComplete) {
        auto callback = std::move(onComplete);
        onComplete = nullptr;
        callback();
    }
    tellStopped();
}

void Tween::Kill() {
    if (!IsPlaying()) {
        return;
    }
    killed = true;
    onKill();
    if (isStarted) {
        stop();
    }
    tellStopped();
}

double Tween::IdleTime() const {
    if (!IsPlaying()) {
        return std::numeric_limits<double>::infinity();
    }
    return std::max(0.0, delay - elapsed);
}

// Still until its end, where whatever follows it begins.
double Interval::IdleTime() const {
    if (!IsPlaying()) {
        return std::numeric_limits<double>::infinity();
    }
    return std::max(0.0, Span() - played());
}

void CallbackTween::update(double) {
    if (!quiet() && callback) {
        callback();
    }
}

}  // namespace hd
