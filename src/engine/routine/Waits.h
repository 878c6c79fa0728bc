#pragma once
// What a routine can wait for: `co_await WaitFrame()`, `co_await WaitSeconds(0.5)`,
// `co_await WaitUntil(condition)`, or a condition with a timeout, which answers whether
// the condition was met. These are plain values; the runner decides when they are over.
#include <functional>
#include <limits>
#include <utility>

namespace hd {

// Resumes on the next frame.
struct WaitFrame {};

// Resumes on the first frame at least this many seconds after the wait began. A loop of
// waits does not drift: the next wait counts from when the previous one was due, as long
// as that lies within the current frame.
struct WaitSeconds {
    explicit WaitSeconds(double seconds) : Seconds(seconds) {}
    double Seconds;
};

// Resumes once the condition holds (checked at once, then every frame), or when the
// timeout runs out; `co_await` gives true when the condition was met. The condition is
// polled each frame, so the loop keeps running while one waits: for slow things prefer
// a loop over WaitSeconds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition,
                       double timeout = std::numeric_limits<double>::infinity())
        : Condition(std::move(condition)), Timeout(timeout) {}
    std::function<bool()> Condition;
    double Timeout;
};

// Conditions combined, for WaitUntil.
inline std::function<bool()> AnyOf(std::function<bool()> a, std::function<bool()> b) {
    return [a = std::move(a), b = std::move(b)] { return a() || b(); };
}
inline std::function<bool()> AllOf(std::function<bool()> a, std::function<bool()> b) {
    return [a = std::move(a), b = std::move(b)] { return a() && b(); };
}

}  // namespace hd
