#pragma once
// What a routine can wait on that happens elsewhere: a tween or sequence stopping, a
// signal being raised (a button's click), or the first of several with WhenAny. Waiting on
// one of these costs the loop nothing: the routine is not due (and lets the loop sleep)
// until the thing itself happens, which marks it due for the runner's next update.
//
// Lifetime: the wait listens from when it is made (at `co_await`) until the routine goes
// on, or its frame is destroyed (the routine stopped, its node gone): then it stops
// listening, so no tween or signal calls back into a dead frame. A tween or signal that is
// freed first is simply never heard.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Signal.h"
#include "engine/anim/Tween.h"
#include "engine/routine/Waits.h"

namespace hd {

// Shared between a waiting routine and the listeners it leaves on tweens and signals: the
// first source to happen is kept, and the routine, while it waits, is marked due.
struct WakeMark {
    bool* due = nullptr;
    int by = -1;
    void Fire(int source) {
        if (by >= 0)
            return;
        by = source;
        if (due)
            *due = true;
    }
};

// The listening part of every such wait; the routine's promise arms it when it suspends.
class EventWait {
public:
    EventWait() = default;
    EventWait(EventWait&&) noexcept = default;
    EventWait& operator=(EventWait&&) = delete;
    ~EventWait() { Release(); }

    // Hears the tween stop (finished or killed); a tween already stopped counts at once.
    void Listen(const TweenPtr& tween, int source) {
        if (!tween || !tween->IsPlaying()) {
            mark->Fire(source);
            return;
        }
        auto id = tween->WhenStopped([mark = mark, source] { mark->Fire(source); });
        unhook.push_back([weak = std::weak_ptr<Tween>(tween), id] {
            if (auto t = weak.lock())
                t->Unwatch(id);
        });
    }
    // Hears the next raise; keep(args...) sees the arguments of the raise that counted.
    template <class... A, class F>
    void Listen(Signal<A...>& signal, int source, F keep) {
        auto connection = signal.Connect([mark = mark, source, keep](A... args) {
            if (mark->by < 0)
                keep(args...);
            mark->Fire(source);
        });
        unhook.push_back([connection]() mutable { connection.Disconnect(); });
    }
    template <class... A>
    void Listen(Signal<A...>& signal, int source) {
        Listen(signal, source, [](const A&...) {});
    }
    // Goes on after this long if nothing else happened first.
    void Timeout(double seconds, int source) {
        if (seconds < timeout) {
            timeout = seconds;
            timeoutSource = source;
        }
    }

    // For the promise: what happened already, arming, and the end of the wait.
    bool Happened() const { return mark && mark->by >= 0; }
    double TimeoutSeconds() const { return timeout; }
    void Arm(bool& due) { mark->due = &due; }
    // Stops listening and tells which source ended the wait (the timeout's when none did).
    int Finish() {
        Release();
        return mark->by >= 0 ? mark->by : timeoutSource;
    }
    void Release() {
        if (!mark)
            return;
        mark->due = nullptr;
        for (auto& u : unhook)
            u();
        unhook.clear();
    }

private:
    std::shared_ptr<WakeMark> mark = std::make_shared<WakeMark>();
    std::vector<std::function<void()>> unhook;
    double timeout = std::numeric_limits<double>::infinity();
    int timeoutSource = -1;
};

// `co_await tween`: true when it finished (also completed at once), false when killed.
struct TweenWait {
    EventWait Wait;
    TweenPtr Awaited;
    explicit TweenWait(TweenPtr tween) : Awaited(std::move(tween)) { Wait.Listen(Awaited, 0); }
    bool Result() {
        Wait.Finish();
        return Awaited && Awaited->IsFinished();
    }
};

// `co_await signal`: nothing for Signal<>, the value for Signal<T>, a tuple for more.
template <class... A>
struct SignalWait {
    using Values = std::tuple<std::decay_t<A>...>;
    EventWait Wait;
    std::shared_ptr<std::optional<Values>> Got = std::make_shared<std::optional<Values>>();
    explicit SignalWait(Signal<A...>& signal) {
        Wait.Listen(signal, 0, [got = Got](const A&... args) { got->emplace(args...); });
    }
    auto Result() {
        Wait.Finish();
        if constexpr (sizeof...(A) == 1)
            return std::get<0>(std::move(**Got));
        else if constexpr (sizeof...(A) > 1)
            return std::move(**Got);
    }
};

// `co_await WhenAny(a, b, ...)`: the index of the first that happened. Each of a, b ... is
// a tween (stopping in any way), a signal (its next raise) or a WaitSeconds (a timeout).
struct AnyWait {
    EventWait Wait;
    int Result() { return Wait.Finish(); }
};

namespace awaits {
template <class T>
requires std::is_base_of_v<Tween, T>
void add(EventWait& wait, const std::shared_ptr<T>& tween, int source) {
    wait.Listen(tween, source);
}
template <class... A>
void add(EventWait& wait, Signal<A...>& signal, int source) {
    wait.Listen(signal, source);
}
inline void add(EventWait& wait, WaitSeconds timeout, int source) {
    wait.Timeout(timeout.Seconds, source);
}
}  // namespace awaits

template <class... Sources>
AnyWait WhenAny(Sources&&... sources) {
    AnyWait any;
    int source = 0;
    (awaits::add(any.Wait, std::forward<Sources>(sources), source++), ...);
    return any;
}

}  // namespace hd
