#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace hd {

#ifndef __EMSCRIPTEN__

void RunMainLoop(MainLoop loop, std::function<void()> finished) {
    while (loop.Running())
        loop.Turn();
    if (finished)
        finished();
}

bool TurnsMayWait() {
    return true;
}

#else

namespace {

struct PageLoop {
    MainLoop Loop;
    std::function<void()> Finished;
    bool Sleeping = false;
    bool Done = false;
    bool Drawn = false;  // the first turn draws the first frame: its time is kept
};

PageLoop* page = nullptr;

void turn(void*) {
    if (page->Done)
        return;
    if (!page->Loop.Running()) {
        page->Done = true;
        emscripten_cancel_main_loop();
        if (page->Finished)
            page->Finished();
        return;
    }
    page->Loop.Turn();
    if (!page->Drawn) {
        page->Drawn = true;
        EM_ASM({ Module.hdFirstFrame = performance.now(); });
    }
    double due = page->Loop.SleepFor();
    if (due <= 0) {
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        return;
    }
    // Still: no frame is asked for until a wait ends or an event comes (wake below).
    page->Sleeping = true;
    if (std::isinf(due)) {
        emscripten_pause_main_loop();
    } else {
        double ms = std::ceil(std::min(due, 3600.0) * 1000);
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, static_cast<int>(ms));
    }
}

// A hidden tab gets no animation frames: the turn that holds the audio runs at once.
void turnNow(void*) {
    turn(nullptr);
}

// Called as SDL queues an event (input, the window, a service's wake-up), before the
// event is in the queue: the turn it needs comes next, not from here.
int wake(void*, SDL_Event* event) {
    if (page == nullptr || page->Done)
        return 0;
    if (page->Sleeping) {
        page->Sleeping = false;
        // A pause drops the pending timeout; resuming starts afresh on animation frames.
        emscripten_pause_main_loop();
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        emscripten_resume_main_loop();
    }
    if (event->type == SDL_WINDOWEVENT || event->type == SDL_APP_WILLENTERBACKGROUND)
        emscripten_async_call(turnNow, nullptr, 0);
    return 0;
}

}  // namespace

void RunMainLoop(MainLoop loop, std::function<void()> finished) {
    // Lives as long as the page: the loop outlasts this call.
    page = new PageLoop{std::move(loop), std::move(finished)};
    SDL_AddEventWatch(wake, nullptr);
    // Never returns: the page turns the loop from now on, and the caller's objects stay
    // alive, since its frame is never unwound.
    emscripten_set_main_loop_arg(turn, nullptr, 0, 1);
}

bool TurnsMayWait() {
    return false;
}

#endif

}  // namespace hd
