#pragma once
// Remembers the display density, asked of the device once per process: the layout unit
// never changes while the game runs. A query that fails (the device throws, or answers
// with no usable number) counts as the baseline density 1, now and for every later ask.
namespace hd {

class Display;

class DensityCache {
public:
    static constexpr float Unset = -1;

    // The cached density; the first call asks display. Without a display nothing is
    // asked yet and the answer is 1.
    float Get(const Display* display);
    bool Queried() const { return cache != Unset; }

private:
    float cache = Unset;
};

}  // namespace hd
