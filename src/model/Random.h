#pragma once
// The one random source of the rules. A fixed engine (xoshiro256** seeded through
// splitmix64) and our own unbiased range reduction, so a seed gives the same draws on
// every compiler and platform. Copying it forks the stream: the copy goes on from here.
#include <array>
#include <cstdint>

namespace hd {

class Random {
public:
    // The four words of the stream, as a run keeps them between saves.
    using Words = std::array<uint64_t, 4>;

    explicit Random(uint64_t seed);
    // Goes on exactly where the stream that gave these words stood. Four zero words are
    // no stream (it would give zeros for ever): the caller refuses them (Usable).
    static Random Resume(const Words& words);
    static bool Usable(const Words& words);
    Words Save() const;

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
    Random() = default;
    uint64_t state[4] = {};
};

}  // namespace hd
