/*
 * Places a turn in the calendar, deals the hands of one floor and names the story that belongs to
 * a card. Turns count from 1, and the calendar functions subtract floor lengths from
 * Deck.FloorTurn until the rest fits into a floor. CreateDeck finds the floor of a turn and has
 * draw deal it, with work and relic cards coming from two streams.
 */
#include <algorithm>
#include <stdexcept>

#include "model/Level.h"

// The calendar arithmetic, the dealing of a floor's hands and the story of a card.
namespace hd {

// With FloorTurn {10, 15}, turn 10 is still floor 1 and turn 12 is floor 2. A turn past the
// calendar, such as 26, gives one more than the last floor.
int32_t Level::Turn2Floor(int32_t turn) const {
    int32_t f = 1;
    for (int32_t days : Deck.FloorTurn) {
        if (days >= turn)
            return f;
        turn -= days;
        ++f;
    }
    return f;
}

// The floor counts from 1 but the day from 0, so turn 12 of {10, 15} gives {2, 1}. Goal relies on
// the zero base for its week division.
std::pair<int32_t, int32_t> Level::floorDay(int32_t turn) const {
    int32_t t = turn;
    for (size_t f = 0; f < Deck.FloorTurn.size(); ++f) {
        if (t <= Deck.FloorTurn[f])
            return {static_cast<int32_t>(f + 1), t - 1};
        t -= Deck.FloorTurn[f];
    }
    return {static_cast<int32_t>(Deck.FloorTurn.size() + 1), t - 1};
}

bool Level::IsFloorHead(int32_t turn) const {
    int32_t t = turn;
    for (int32_t days : Deck.FloorTurn) {
        if (t <= days)
            return t == 1;
        t -= days;
    }
    return false;
}

// For {10, 15}, turns 10 and 25 are tails. Turns past the calendar are neither head nor tail.
bool Level::IsFloorTail(int32_t turn) const {
    int32_t t = turn;
    for (int32_t days : Deck.FloorTurn) {
        if (t <= days)
            return t == days;
        t -= days;
    }
    return false;
}

// Reversed so that the boss hand stands first and the first day last; taking hands from the back
// gives them in day order.
std::vector<Hand> Level::CreateDeck(Random& rng, int32_t turn) const {
    std::vector<Hand> hands = draw(rng, Turn2Floor(turn));
    std::reverse(hands.begin(), hands.end());
    return hands;
}

WorkStream Level::workInfinity(Random& rng) const {
    return WorkStream(rng, Deck.WorkCards);
}

// Date cards stay out of the stream on floors below CanDateFloor.
WeekRelicStream Level::weekRelicInfinity(Random& rng, int32_t floor) const {
    std::vector<CardType> allowed;
    for (CardType c : Deck.RelicCards) {
        if (c != CardType::date || floor >= Deck.CanDateFloor)
            allowed.push_back(c);
    }
    return WeekRelicStream(rng, std::move(allowed), Deck.WeekTurn - Deck.WeekEndTurn);
}

// Deals one hand for each day but the last, which gets the boss card alone. A floor outside the
// calendar throws.
std::vector<Hand> Level::draw(Random& rng, int32_t floor) const {
    if (floor < 1 || static_cast<size_t>(floor) > Deck.FloorTurn.size()) {
        throw std::out_of_range("no floor " + std::to_string(floor) + " in the calendar");
    }
    const int32_t n = Deck.FloorTurn[static_cast<size_t>(floor - 1)] - 1;
    const auto inHand = static_cast<size_t>(Deck.CardInHand);
    // Both streams and the shuffles are given the same rng, so changing the order of these calls
    // can change what a seed deals.
    WorkStream work = workInfinity(rng);
    WeekRelicStream relic = weekRelicInfinity(rng, floor);
    // Day -1 matches no day; the first pass of the loop replaces the pair.
    std::pair<int32_t, CardType> week{-1, CardType::shop};
    std::vector<Hand> hands;
    hands.reserve(static_cast<size_t>(n + 1));
    for (int32_t i = 0; i < n; ++i) {
        Hand hand = Util::Shuffle(rng, Deck.TrainingCards).Take(inHand);
        // The last slot holds the work card, so CardInHand must be at least 1 and there must be
        // that many training cards.
        hand[inHand - 1] = work.Next();
        const int32_t d = i % Deck.WeekTurn;
        if (d == 0)
            week = relic.Next();
        if (d == week.first)
            hand[0] = week.second;
        // The rest card comes on top, so weekend hands are one card larger.
        if (d >= Deck.WeekTurn - Deck.WeekEndTurn)
            hand.push_back(CardType::rest);
        hands.push_back(std::move(hand));
    }
    hands.push_back({CardType::boss});
    return hands;
}

// Date and boss stories depend on the pair of characters: target 3 and player 1 give "3/date/1",
// and a boss on floor 2 gives "3/2/1".
std::string Level::StoryID(CardType card, int32_t turn, int32_t playerID, int32_t targetID) const {
    switch (card) {
        case CardType::visual:
            return "card_visual";
        case CardType::body:
            return "card_body";
        case CardType::intel:
            return "card_intel";
        case CardType::luck:
            return "card_luck";
        case CardType::work_visual:
            return "work_visual";
        case CardType::work_body:
            return "work_body";
        case CardType::work_intel:
            return "work_intel";
        case CardType::work_luck:
            return "work_luck";
        case CardType::shop:
            return "shop";
        case CardType::date:
            return std::to_string(targetID) + "/date/" + std::to_string(playerID);
        case CardType::chest:
            return "chest";
        case CardType::rest:
            return "card_rest";
        case CardType::boss:
            return std::to_string(targetID) + "/" + std::to_string(Turn2Floor(turn)) + "/" +
                   std::to_string(playerID);
    }
    return "";
}

}  // namespace hd
