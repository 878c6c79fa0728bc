#pragma once
// Runs the routines of one owner (a node, a screen): each Update resumes the routines whose
// wait is over, once each, in the order they were started. Stopping a routine, or dropping
// the runner, destroys its coroutine frames (see Routine.h). The runner keeps its own time,
// the sum of the frame times it was given, so a test with a manual clock is deterministic.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace hd {

class RoutineRunner {
public:
    using Id = std::uint64_t;

    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once up to its first wait, then from Update. Also safe from
    // inside a routine of this runner. Returns an id for Stop; an exception thrown before
    // the first wait reaches the caller.
    Id Start(Routine routine);
    // Resumes every routine whose wait is over. An exception escaping a routine ends that
    // routine and is rethrown here once the others have had their turn.
    void Update(double dt);
    // Stops one routine (nothing if it has ended). Safe from inside a routine: the running
    // one is destroyed when it next waits.
    void Stop(Id id);
    void StopAll();
    bool IsRunning(Id id) const;
    bool Empty() const;
    // Seconds until a routine must be resumed: 0 when one waits a frame or polls a
    // condition, or what it waited on has happened; +infinity when none waits on time (a
    // routine waiting on a tween or a signal is not due until that happens).
    double NextDue() const;
    double Now() const { return now; }

private:
    struct Entry {
        Id id;
        Routine routine;
        bool stopped = false;
    };
    // Resumes what the entry waits for, going down into children and back up to parents.
    void tick(Entry& entry, bool checkWaits);
    bool ready(RoutinePromise& promise);
    static RoutinePromise& innermost(RoutinePromise& promise);
    double dueIn(const RoutinePromise& promise) const;
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<Entry>> started;  // started during Update, joined after it
    double now = 0;
    double frameStart = 0;
    Id nextId = 1;
    bool updating = false;
    int resuming = 0;
};

}  // namespace hd
