#pragma once
// Seeds of the simulator. Every draw of a run comes from a Random seeded afresh from the
// batch seed, the run, the day and the place of the call in that day, so a run that is
// stopped and continued from its saves meets the very same draws as one played through.
#include <cstdint>

#include "model/Random.h"

namespace hd {

// A well-mixed 64-bit value of a few numbers (the finaliser of splitmix64 over each).
inline uint64_t MixSeed(uint64_t a, uint64_t b) {
    uint64_t z = a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline uint64_t RunSeed(uint64_t batchSeed, int64_t run) {
    return MixSeed(batchSeed, static_cast<uint64_t>(run));
}

// Who draws: the rules through the run context, or the policy choosing for the player.
enum class SeedUse : uint64_t { rules = 1, policy = 2 };

inline Random EventRandom(uint64_t runSeed, int32_t turn, int32_t event, SeedUse use) {
    uint64_t s = MixSeed(runSeed, static_cast<uint64_t>(turn));
    s = MixSeed(s, static_cast<uint64_t>(event));
    return Random(MixSeed(s, static_cast<uint64_t>(use)));
}

}  // namespace hd
