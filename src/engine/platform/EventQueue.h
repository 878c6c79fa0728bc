#pragma once
// Hands work from other threads to the main loop: any thread may Post, and the main loop
// Drains, running the posted actions in order on its own thread. This is the only place
// where the game's code meets another thread (the advertising SDK's callbacks).
#include <functional>
#include <mutex>
#include <vector>

namespace hd {

class EventQueue {
public:
    void Post(std::function<void()> action) {
        std::lock_guard<std::mutex> lock(mutex);
        actions.push_back(std::move(action));
    }

    // Runs what was posted before the call; actions posted while draining wait for the next.
    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard<std::mutex> lock(mutex);
            batch.swap(actions);
        }
        for (auto& action : batch) {
            action();
        }
    }

    bool Empty() const {
        std::lock_guard<std::mutex> lock(mutex);
        return actions.empty();
    }

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

}  // namespace hd
