#pragma once
// The two endless card streams behind the dealing of a floor: work cards in shuffled
// cycles, and one relic card per week on a random weekday, in shuffled cycles of the
// cards allowed on the floor. Both draw lazily from the Random they are given, which
// must outlive them.
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "model/Enums.h"
#include "model/Random.h"

namespace hd {

class WorkStream {
public:
    WorkStream(Random& rng, std::vector<CardType> workCards);
    // The next work card; a new shuffled cycle starts when the last one is used up.
    CardType Next();

private:
    Random* rng;
    std::vector<CardType> workCards;
    std::deque<CardType> queue;
    bool first = true;
};

class WeekRelicStream {
public:
    // weekdays: the days of a week on which a relic card may fall (0 … weekdays − 1).
    WeekRelicStream(Random& rng, std::vector<CardType> allowed, int32_t weekdays);
    // The next (day of the week, card) pair.
    std::pair<int32_t, CardType> Next();

private:
    Random* rng;
    std::vector<CardType> allowed;
    int32_t weekdays;
    std::vector<CardType> cycle;
    size_t pos = 0;
};

}  // namespace hd
