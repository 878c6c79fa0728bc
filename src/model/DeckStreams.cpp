/*
 * Deals cards from shuffled cycles, drawing from the shared Random only when a card is asked for,
 * so the order of calls across streams decides the results.
 */
#include "model/DeckStreams.h"

#include <stdexcept>

#include "model/Util.h"

namespace hd {

WorkStream::WorkStream(Random& rng, std::vector<CardType> workCards)
    : rng(&rng), workCards(std::move(workCards)) {}

CardType WorkStream::Next() {
    // The card last returned stays at the front until the next call; the first call has none to
    // remove.
    if (!first)
        queue.pop_front();
    first = false;
    if (queue.empty()) {
        // An empty pool would never yield a card; the masters are checked for this at load.
        if (workCards.empty())
            throw std::logic_error("no work cards to deal");
        for (CardType c : Util::Shuffle(*rng, workCards))
            queue.push_back(c);
    }
    return queue.front();
}

WeekRelicStream::WeekRelicStream(Random& rng, std::vector<CardType> allowed, int32_t weekdays)
    : rng(&rng), allowed(std::move(allowed)), weekdays(weekdays) {}

std::pair<int32_t, CardType> WeekRelicStream::Next() {
    // Both are 0 at the start, so the first call shuffles too.
    if (pos >= cycle.size()) {
        if (allowed.empty())
            throw std::logic_error("no relic card allowed on this floor");
        cycle = Util::Shuffle(*rng, allowed).ToList();
        pos = 0;
    }
    const CardType card = cycle[pos++];
    // Drawn after any shuffle; swapping the two would change the deal for a given seed.
    const int32_t day = rng->Range(0, weekdays);
    return {day, card};
}

}  // namespace hd
