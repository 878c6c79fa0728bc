#pragma once
// A routine is a C++20 coroutine returning hd::Routine: a small script that runs over
// several frames. It waits with the vocabulary of Waits.h, on a tween, a signal or the
// first of several (Awaits.h), or on another routine: `co_await Child(args)` runs the child
// to its end inside this one, and a child returning Task<T> hands back a value
// (`int picked = co_await pick();`).
//
// Lifetime: a routine does nothing until given to a RoutineRunner, which then owns it and
// is the only one to resume it, once per frame at most. Destroying the Routine (the runner
// stopping it, or the runner itself going away with its node) destroys the coroutine frame
// and every child it awaits, running their destructors; nothing stays suspended, and what
// it waited on stops calling it (see Awaits.h). A Task is only ever awaited, never run on
// its own. Pass state in as parameters (they are copied into the frame); references and a
// captured `this` must outlive the runner, which they do when the runner belongs to the
// object they point to.
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/routine/Awaits.h"
#include "engine/routine/Waits.h"

namespace hd {

class Routine;
template <class T>
class Task;

// What the frame of a routine or a task waits for now; read by the runner.
struct RoutinePromise {
    enum class WaitKind { start, frame, seconds, until, event, child };

    WaitKind wait = WaitKind::start;
    double due = 0;                   // for seconds, until-with-timeout and event-with-timeout
    std::function<bool()> condition;  // for until
    bool conditionMet = false;
    bool woken = false;                // for event: what it waits on has happened
    double wakeTime = 0;               // the runner's time this frame counts its next wait from
    RoutinePromise* child = nullptr;   // the frame this one awaits
    RoutinePromise* parent = nullptr;  // the frame awaiting this one
    std::coroutine_handle<> self;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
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
        RoutinePromise& self;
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

    // A wait on something that happens elsewhere; the listening lives in the frame.
    template <class W>
    struct EventAwaiter {
        RoutinePromise& self;
        W what;
        bool await_ready() const noexcept { return what.Wait.Happened(); }
        void await_suspend(std::coroutine_handle<>) noexcept {
            self.wait = WaitKind::event;
            self.woken = false;
            self.due = self.wakeTime + what.Wait.TimeoutSeconds();
            what.Wait.Arm(self.woken);
        }
        auto await_resume() { return what.Result(); }
    };
    template <class T>
    requires std::is_base_of_v<Tween, T> EventAwaiter<TweenWait> await_transform(
        const std::shared_ptr<T>& tween) {
        return {*this, TweenWait(tween)};
    }
    template <class... A>
    EventAwaiter<SignalWait<A...>> await_transform(Signal<A...>& signal) {
        return {*this, SignalWait<A...>(signal)};
    }
    EventAwaiter<AnyWait> await_transform(AnyWait any) { return {*this, std::move(any)}; }

    // Owns the awaited child frame; it dies with the awaiting frame.
    template <class P>
    struct ChildAwaiter {
        std::coroutine_handle<P> handle;
        explicit ChildAwaiter(std::coroutine_handle<P> handle) : handle(handle) {}
        ChildAwaiter(ChildAwaiter&& other) noexcept : handle(std::exchange(other.handle, {})) {}
        ChildAwaiter& operator=(ChildAwaiter&&) = delete;
        ~ChildAwaiter() {
            if (handle)
                handle.destroy();
        }
        bool await_ready() const noexcept { return !handle; }
        template <class Q>
        void await_suspend(std::coroutine_handle<Q> awaiting) noexcept {
            RoutinePromise& mine = awaiting.promise();
            RoutinePromise& theirs = handle.promise();
            mine.wait = WaitKind::child;
            mine.child = &theirs;
            theirs.parent = &mine;
            theirs.wakeTime = mine.wakeTime;
        }
        auto await_resume() {
            if (handle && handle.promise().error)
                std::rethrow_exception(handle.promise().error);
            if constexpr (requires(P & p) { p.value; })
                return std::move(*handle.promise().value);
        }
    };
    auto await_transform(Routine child);
    template <class T>
    auto await_transform(Task<T> child);
};

class Routine {
public:
    struct promise_type : RoutinePromise {
        Routine get_return_object() {
            auto handle = Handle::from_promise(*this);
            self = handle;
            return Routine(handle);
        }
        void return_void() {}
    };
    using Handle = std::coroutine_handle<promise_type>;
    using WaitKind = RoutinePromise::WaitKind;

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
    friend struct RoutinePromise;
    explicit Routine(Handle handle) : handle(handle) {}
    void reset() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }

    Handle handle;
};

// A child routine that ends with a value: `co_return choice;` in it, and
// `T v = co_await child(args);` in the routine (or task) that awaits it. It runs only when
// awaited, inside its parent, under the same rules.
template <class T>
class Task {
public:
    struct promise_type : RoutinePromise {
        std::optional<T> value;
        Task get_return_object() {
            auto handle = Handle::from_promise(*this);
            self = handle;
            return Task(handle);
        }
        template <class U>
        requires std::convertible_to<U, T>
        void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&&) = delete;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle)
            handle.destroy();
    }

private:
    friend struct RoutinePromise;
    explicit Task(Handle handle) : handle(handle) {}
    Handle handle;
};

inline auto RoutinePromise::await_transform(Routine child) {
    return ChildAwaiter<Routine::promise_type>(std::exchange(child.handle, {}));
}

template <class T>
auto RoutinePromise::await_transform(Task<T> child) {
    return ChildAwaiter<typename Task<T>::promise_type>(std::exchange(child.handle, {}));
}

}  // namespace hd
