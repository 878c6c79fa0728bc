#pragma once
// Where the engine reads the time. The main loop reads its clock once per frame and hands
// the difference to tweens and routines; tests use the manual clock and advance it by hand.
#include <cstdint>

namespace hd {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since some fixed start; only differences matter.
    virtual double Now() const = 0;
};

// The machine's monotonic high-resolution counter (SDL_GetPerformanceCounter).
class RealClock : public Clock {
public:
    RealClock();
    double Now() const override;

private:
    std::uint64_t origin;
    double frequency;
};

// Time that moves only when told to, for deterministic tests and headless runs.
class ManualClock : public Clock {
public:
    explicit ManualClock(double start = 0) : now(start) {}
    double Now() const override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now;
};

}  // namespace hd
