#pragma once
// Runs actions after a delay on a thread of its own, in due order, the way an SDK's
// background work reports back. Destroying it drops what has not run yet and joins the
// thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hd {

class TimerThread {
public:
    TimerThread();
    ~TimerThread();
    TimerThread(const TimerThread&) = delete;
    TimerThread& operator=(const TimerThread&) = delete;

    void After(double seconds, std::function<void()> action);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Job {
        TimePoint due;
        std::function<void()> action;
    };
    void run();

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Job> jobs;
    bool stopping = false;
    std::thread worker;  // last: it starts once the rest exists
};

}  // namespace hd
