#pragma once
// How the app's loop turns on this device. A desktop turns it itself and sleeps inside a
// turn, in SDL's event wait. A browser must never be blocked: there each turn returns at
// once and the page is asked for the next one only when something is due, at the next
// animation frame while something moves, after a timeout while a wait runs, and on the
// next event when all is still.
#include <functional>

namespace hd {

struct MainLoop {
    std::function<void()> Turn;
    std::function<bool()> Running;
    // Seconds until a turn has anything to do (0: now, infinity: only an event).
    std::function<double()> SleepFor;
};

// Turns the loop until Running says no, then runs finished. In a browser it hands the
// loop to the page and never returns.
void RunMainLoop(MainLoop loop, std::function<void()> finished = {});

// False in a browser: a turn must then not sleep in SDL's event wait.
bool TurnsMayWait();

}  // namespace hd
