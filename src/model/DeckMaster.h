#pragma once
// The calendar and the cards: floors and their days, weeks and weekends, and the pools
// from which every hand is dealt.
#include <cstdint>
#include <vector>

#include "model/Enums.h"

namespace hd {

struct DeckMaster {
    std::vector<int32_t> FloorTurn;  // days of each floor, the last one the boss day
    int32_t WeekTurn = 0;
    int32_t WeekEndTurn = 0;  // the last days of each week, with a rest card and no relic card
    int32_t CardInHand = 0;   // training cards plus the work card in the last slot
    std::vector<CardType> TrainingCards;
    std::vector<CardType> WorkCards;
    std::vector<CardType> RelicCards;
    int32_t CanDateFloor = 0;  // first floor on which a date can be dealt

    friend bool operator==(const DeckMaster&, const DeckMaster&) = default;
};

}  // namespace hd
