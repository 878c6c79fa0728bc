/*
 * Implements a xoshiro256** generator whose whole state is four 64-bit words, seeded through
 * splitmix64. Next advances the state and Range draws from it, so results depend on the number and
 * order of draws. Save and Resume carry the words across, continuing the same sequence.
 */
#include "model/Random.h"

#include <chrono>
#include <random>

namespace hd {
namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, as a shift by 64 is undefined.
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(uint64_t seed) {
    // splitmix64 never yields four zero words, the one state xoshiro cannot leave.
    for (auto& s : state)
        s = splitmix64(seed);
}

Random Random::Resume(const Words& words) {
    Random r;
    for (size_t i = 0; i < words.size(); ++i)
        r.state[i] = words[i];
    return r;
}

// Resume copies the words unchecked, so test them here first.
bool Random::Usable(const Words& words) {
    return words != Words{};
}

Random::Words Random::Save() const {
    return {state[0], state[1], state[2], state[3]};
}

uint64_t Random::Next() {
    const uint64_t result = rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 45);
    return result;
}

// max is exclusive: Range(3, 7) gives 3 to 6. An empty range returns min without a draw.
int32_t Random::Range(int32_t min, int32_t max) {
    if (min >= max)
        return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Reject the lowest (2^64 mod span) values so that every residue is equally likely.
    const uint64_t threshold = (0 - span) % span;
    uint64_t x = Next();
    while (x < threshold)
        x = Next();
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(x % span));
}

uint64_t Random::FreshSeed() {
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    seed ^=
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return seed;
}

}  // namespace hd
