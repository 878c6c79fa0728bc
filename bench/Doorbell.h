#pragma once
// A wait that blocks until its time is up or the bell rings: what a driver that can block
// gives the app's loop. The still-screen benchmarks hand it to AppOptions::Wait and ring
// it from another thread when their seconds are over.
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <SDL.h>

namespace hd::bench {

struct Doorbell {
    std::mutex mutex;
    std::condition_variable bell;
    bool rung = false;

    void Wait(double seconds) {
        std::unique_lock<std::mutex> lock(mutex);
        if (std::isinf(seconds)) {
            bell.wait(lock, [this] { return rung; });
        } else {
            bell.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return rung; });
        }
    }
    void Ring() {
        std::lock_guard<std::mutex> lock(mutex);
        rung = true;
        bell.notify_all();
    }
};

// Ends the app's loop after three seconds: a quit event for SDL's wait, the bell for ours.
inline std::thread QuitAfterThreeSeconds(Doorbell& doorbell) {
    doorbell.rung = false;
    return std::thread([&doorbell] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);  // safe from any thread
        doorbell.Ring();
    });
}

}  // namespace hd::bench
