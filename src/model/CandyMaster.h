#pragma once
// The candies, which are the dice of the game: the faces of candy ID i at Table[i].
// Candy 0 is the plain die every spec starts with.
#include <cstdint>
#include <vector>

#include "model/Dice.h"

namespace hd {

struct CandyMaster {
    int32_t Num = 0;
    std::vector<Dice> Table;

    friend bool operator==(const CandyMaster&, const CandyMaster&) = default;
};

}  // namespace hd
