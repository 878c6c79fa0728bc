#pragma once
// A routine is a C++20 coroutine returning hd::Routine: a small script that runs over
// several frames, waiting with the vocabulary of Waits.h, or awaiting another routine
// (`co_await Child(args)`, which runs the child to its end inside this one).
//
// Lifetime: a routine does nothing until given to a RoutineRunner, which then owns it and
// is the only one to resume it, once per frame at most. Destroying the Routine (the runner
// stopping it, or the runner itself going away with its node) destroys the coroutine frame
// and every child it awaits, running their destructors; nothing stays suspended. Pass state
// in as parameters (they are copied into the frame); references and a captured `this` must
// outlive the runner, which they do when the runner belongs to the object they point to.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routine/Waits.h"

namespace hd {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for now; read by the runner.
    enum class WaitKind { start, frame, seconds, until, child };

    struct promise_type {
        WaitKind wait = WaitKind::start;
        double due = 0;                   // for seconds and until-with-timeout
        std::function<bool()> condition;  // for until
        bool conditionMet = false;
        double wakeTime = 0;  // the runner's time this routine counts its next wait from
        Handle child;         // the routine this one awaits
        Handle parent;        // the routine awaiting this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(WaitFrame) {
            wait = WaitKind::frame;
            return std::suspend_always{};
        }
        auto await_transform(WaitSeconds w) {
            wait = WaitKind::seconds;
            due = wakeTime + w.Seconds;
            return std::suspend_always{};
        }
        struct UntilAwaiter {
            promise_type& self;
            bool met;
            bool await_ready() const noexcept { return met; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            bool await_resume() const noexcept { return met || self.conditionMet; }
        };
        UntilAwaiter await_transform(WaitUntil w) {
            bool now = w.Condition && w.Condition();
            if (!now) {
                wait = WaitKind::until;
                due = wakeTime + w.Timeout;
                condition = std::move(w.Condition);
                conditionMet = false;
            }
            return UntilAwaiter{*this, now};
        }
        // Owns the awaited child; it dies with the awaiting frame.
        struct ChildAwaiter {
            Handle handle;
            explicit ChildAwaiter(Handle handle) : handle(handle) {}
            ChildAwaiter(ChildAwaiter&& other) noexcept : handle(std::exchange(other.handle, {})) {}
            ChildAwaiter& operator=(ChildAwaiter&&) = delete;
            ~ChildAwaiter() {
                if (handle) {
                    handle.destroy();
                }
            }
            bool await_ready() const noexcept { return !handle; }
            void await_suspend(Handle awaiting) noexcept {
                auto& mine = awaiting.promise();
                mine.wait = WaitKind::child;
                mine.child = handle;
                handle.promise().parent = awaiting;
                handle.promise().wakeTime = mine.wakeTime;
            }
            void await_resume() {
                if (handle && handle.promise().error) {
                    std::rethrow_exception(handle.promise().error);
                }
            }
        };
        ChildAwaiter await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle(handle) {}
    void reset() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }

    Handle handle;
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    return ChildAwaiter(std::exchange(child.handle, {}));
}

}  // namespace hd
