/*
 * Finds the card picked this turn in the last hand of the deck and derives the story ID from it;
 * an index outside that hand, such as −1, throws std::logic_error.
 */
#include "context/GameContext.h"

#include <stdexcept>

#include "model/Level.h"

namespace hd {

CardType GameContext::CurrentCard() const {
    const auto& deck = Board().Deck;
    const int32_t idx = CurrentHandIdx();
    if (deck.empty() || idx < 0 || static_cast<size_t>(idx) >= deck.back().size()) {
        throw std::logic_error("no card picked in the current hand");
    }
    return deck.back()[static_cast<size_t>(idx)];
}

std::string GameContext::CurrentStoryID() const {
    return Level.StoryID(CurrentCard(), Board().Turn, User().CurrentHero, TargetID());
}

}  // namespace hd
