/*
 * Keeps delayed jobs in a list that one worker thread empties, earliest first. After adds a job
 * under the mutex and wakes the worker, which works out its next wait afresh.
 */
#include "engine/platform/TimerThread.h"

#include <algorithm>

namespace hd {

TimerThread::TimerThread() : worker([this] { run(); }) {}

TimerThread::~TimerThread() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        // Waiting jobs are dropped, but join still waits for an action already running.
        jobs.clear();
    }
    wake.notify_all();
    worker.join();
}

void TimerThread::After(double seconds, std::function<void()> action) {
    auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(0.0, seconds)));
    {
        std::lock_guard<std::mutex> lock(mutex);
        jobs.push_back({std::chrono::steady_clock::now() + delay, std::move(action)});
    }
    wake.notify_all();
}

void TimerThread::run() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        if (jobs.empty()) {
            wake.wait(lock);
            continue;
        }
        auto next = std::min_element(jobs.begin(), jobs.end(),
                                     [](const Job& a, const Job& b) { return a.due < b.due; });
        if (std::chrono::steady_clock::now() < next->due) {
            // An earlier job may arrive during the wait, so the loop chooses again.
            wake.wait_until(lock, next->due);
            continue;
        }
        auto action = std::move(next->action);
        jobs.erase(next);
        // The action runs unlocked, so it may itself call After.
        lock.unlock();
        action();
        lock.lock();
    }
}

}  // namespace hd
