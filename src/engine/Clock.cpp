/*
 * Reads seconds since construction, subtracting ticks as integers before dividing so that a large
 * counter loses no precision.
 */
#include "engine/Clock.h"

#include <SDL.h>

namespace hd {

RealClock::RealClock()
    : origin(SDL_GetPerformanceCounter()),
      frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double RealClock::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - origin) / frequency;
}

}  // namespace hd
