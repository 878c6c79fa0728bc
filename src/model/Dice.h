#pragma once
// One die: the value on each of its six faces. A candy and a die are the same thing.
#include <array>
#include <cstdint>

namespace hd {

struct Dice {
    int32_t One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6;

    // The six face values in face order; a value shown twice is twice as likely.
    std::array<int32_t, 6> Rolls() const { return {One, Two, Three, Four, Five, Six}; }
    friend bool operator==(const Dice&, const Dice&) = default;
};

}  // namespace hd
