/*
 * Drives coroutines on a clock that moves only in Update. Start and Update both go through tick,
 * which finds the deepest awaited frame, resumes it if its wait is over and climbs to the parent
 * when a child ends. Stopping only marks an entry; sweep later destroys marked and finished ones,
 * once no routine is being resumed. Routines started during an update wait in a second list and
 * join the main one after the loop.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <limits>

namespace hd {

namespace {
// Runner time is a sum of frame times; three frames of 0.1 s must satisfy a 0.3 s wait.
constexpr double kTimeEpsilon = 1e-9;

// Counts resumes in progress, so that stopping from inside a routine waits until it yields.
struct Resuming {
    explicit Resuming(int& depth) : depth(depth) { ++depth; }
    ~Resuming() { --depth; }
    int& depth;
};
}  // namespace

// Only the deepest frame holds the wait that matters; those above it are all waiting on a child.
RoutinePromise& RoutineRunner::innermost(RoutinePromise& promise) {
    RoutinePromise* p = &promise;
    while (p->child) {
        p = p->child;
    }
    return *p;
}

RoutineRunner::Id RoutineRunner::Start(Routine routine) {
    // Ids begin at 1, so 0 names no routine and is harmless to pass to Stop.
    if (!routine.Valid() || routine.Done()) {
        return 0;
    }
    auto entry = std::make_unique<Entry>(Entry{nextId++, std::move(routine)});
    // The entry lives on the heap, so this pointer holds even if the routine starts others and the
    // list grows during tick.
    Entry* added = entry.get();
    added->routine.handle.promise().wakeTime = now;
    (updating ? started : entries).push_back(std::move(entry));
    tick(*added, false);
    // The id and the error are copied out first, because a routine that ended before its first
    // wait is destroyed by the sweep below.
    Id id = added->id;
    std::exception_ptr error = added->routine.handle.promise().error;
    if (error) {
        added->stopped = true;  // reported here, not again by Update
    }
    if (resuming == 0) {
        sweep();
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return id;
}

bool RoutineRunner::ready(RoutinePromise& promise) {
    switch (promise.wait) {
        case Routine::WaitKind::start:
        case Routine::WaitKind::frame:
            return true;
        case Routine::WaitKind::seconds:
            return now >= promise.due - kTimeEpsilon;
        case Routine::WaitKind::until:
            // The condition is asked before the clock, so one that comes true on the very frame of
            // its timeout still counts as met.
            if (promise.condition && promise.condition()) {
                promise.conditionMet = true;
                return true;
            }
            return now >= promise.due - kTimeEpsilon;
        case Routine::WaitKind::event:
            // Without a timeout the due time is infinite, so only woken can end the wait.
            return promise.woken || now >= promise.due - kTimeEpsilon;
        case Routine::WaitKind::child:
            return false;
    }
    return false;
}

// One call can resume several frames of the same entry: a child that ends lets its parent run on,
// and the parent may await another child, which starts too. It returns at the first wait that is
// not over. Start passes checkWaits as false, since a new routine has no earlier wait to check.
void RoutineRunner::tick(Entry& entry, bool checkWaits) {
    RoutinePromise* top = &entry.routine.handle.promise();
    RoutinePromise* p = &innermost(*top);
    while (!entry.stopped) {
        auto& promise = *p;
        if (promise.self.done()) {
            if (p == top) {
                return;
            }
            // A child ended: its parent goes on at once, in the same frame.
            RoutinePromise* parent = promise.parent;
            // Must be cleared before the parent resumes: resuming it destroys the child's frame,
            // and innermost would follow a dead pointer. An exception the child left behind is
            // rethrown inside the parent at that point.
            parent->child = nullptr;
            parent->wait = Routine::WaitKind::start;
            parent->wakeTime = promise.wakeTime;
            p = parent;
            continue;
        }
        if (promise.wait == Routine::WaitKind::child) {
            p = promise.child;  // just awaited: it starts at once
            continue;
        }
        if (promise.wait != Routine::WaitKind::start && !(checkWaits && ready(promise))) {
            return;
        }
        // The next wait counts from when this one was due, but never from before this frame,
        // so a loop of short waits neither drifts nor bursts after a long frame.
        promise.wakeTime =
            promise.wait == Routine::WaitKind::seconds ? std::max(promise.due, frameStart) : now;
        {
            // While the count is above zero Stop and Start leave the sweep alone, as destroying a
            // coroutine that is still executing is undefined behaviour.
            Resuming guard(resuming);
            promise.self.resume();
        }
        // A wait begun during this frame is first checked on the next one.
        checkWaits = false;
    }
}

void RoutineRunner::Update(double dt) {
    // The earliest time a wait that follows a seconds wait may count from. With waits of 0.1 s and
    // a first frame of 0.5 s, the second is due at 0.2, but the third counts from 0.5.
    frameStart = now;
    now += std::max(0.0, dt);
    updating = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (!entry.stopped && !entry.routine.Done()) {
            tick(entry, true);
        }
    }
    updating = false;
    for (auto& entry : started) {
        entries.push_back(std::move(entry));
    }
    started.clear();
    // Taken before the sweep, which destroys the promise holding it. The first failure in list
    // order is the one rethrown, and that of a stopped routine is ignored.
    std::exception_ptr error;
    for (auto& entry : entries) {
        if (!error && !entry->stopped && entry->routine.Done()) {
            error = entry->routine.handle.promise().error;
        }
    }
    if (resuming == 0) {
        sweep();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

// Erasing an entry destroys its frame and the children it awaits, which also ends their listening
// on tweens and signals.
void RoutineRunner::sweep() {
    std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) {
        return entry->stopped || entry->routine.Done();
    });
}

void RoutineRunner::Stop(Id id) {
    for (auto* list : {&entries, &started}) {
        for (auto& entry : *list) {
            if (entry->id == id) {
                entry->stopped = true;
            }
        }
    }
    // Update walks the entries by index, so nothing is erased under it; the mark alone keeps the
    // routine from being resumed again.
    if (resuming == 0 && !updating) {
        sweep();
    }
}

void RoutineRunner::StopAll() {
    for (auto* list : {&entries, &started}) {
        for (auto& entry : *list) {
            entry->stopped = true;
        }
    }
    if (resuming == 0 && !updating) {
        sweep();
        started.clear();
    }
}

bool RoutineRunner::IsRunning(Id id) const {
    for (const auto* list : {&entries, &started}) {
        for (const auto& entry : *list) {
            if (entry->id == id) {
                // A routine that has stopped itself reads as ended here even while it runs on to
                // its next wait.
                return !entry->stopped && !entry->routine.Done();
            }
        }
    }
    return false;
}

bool RoutineRunner::Empty() const {
    for (const auto* list : {&entries, &started}) {
        for (const auto& entry : *list) {
            if (!entry->stopped && !entry->routine.Done()) {
                return false;
            }
        }
    }
    return true;
}

double RoutineRunner::dueIn(const RoutinePromise& promise) const {
    switch (promise.wait) {
        case Routine::WaitKind::seconds:
            return std::max(0.0, promise.due - now);
        case Routine::WaitKind::event:
            // An event without a timeout gives infinity; with one due at 2.5 and the clock at 2.0
            // it gives 0.5.
            return promise.woken ? 0.0 : std::max(0.0, promise.due - now);
        default:
            return 0.0;
    }
}

// The smallest answer wins, so one routine waiting a frame makes the whole result 0.
double RoutineRunner::NextDue() const {
    double best = std::numeric_limits<double>::infinity();
    for (const auto* list : {&entries, &started}) {
        for (const auto& entry : *list) {
            if (entry->stopped || entry->routine.Done()) {
                continue;
            }
            best = std::min(best, dueIn(innermost(entry->routine.handle.promise())));
        }
    }
    return best;
}

}  // namespace hd
