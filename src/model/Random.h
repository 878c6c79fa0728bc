#pragma once
// The one random source of the rules. A fixed engine (xoshiro256** seeded through
// splitmix64) and our own unbiased range reduction, so a seed gives the same draws on
// every compiler and platform. Copying it forks the stream: the copy goes on from here.
#include <cstdint>

namespace hd {

class Random {
public:
    explicit Random(uint64_t seed);

    // A uniform integer with min <= x < max. When min >= max there is nothing to choose
    // from: min is returned and no draw is made, so the stream is left untouched.
    int32_t Range(int32_t min, int32_t max);

    // The next raw 64 bits of the stream.
    uint64_t Next();

    // A seed for a new stream taken from the device and the clock, for callers that do
    // not replay (the rules themselves are always handed a seeded Random).
    static uint64_t FreshSeed();

    friend bool operator==(const Random&, const Random&) = default;

private:
    uint64_t state[4];
};

}  // namespace hd
