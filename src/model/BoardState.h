#pragma once
// The calendar of a run: the day and the hands still to come on this floor.
#include <cstdint>
#include <vector>

#include "model/Enums.h"

namespace hd {

using Hand = std::vector<CardType>;

struct BoardState {
    int32_t Turn = 1;
    std::vector<Hand> Deck;  // reverse play order: the current hand is the last element

    friend bool operator==(const BoardState&, const BoardState&) = default;
};

}  // namespace hd
