#include "content/ReachableStories.h"

#include <algorithm>
#include <map>
#include <set>

namespace hd {
namespace {

// A floor with ordinary days deals training, work and relic cards; a weekend among them
// adds the rest card.
struct FloorDeal {
    bool Ordinary = false;
    bool Weekend = false;
};

FloorDeal deal(const DeckMaster& deck, int32_t turns) {
    FloorDeal d;
    const int32_t weekdays = deck.WeekTurn - deck.WeekEndTurn;
    for (int32_t i = 0; i < turns - 1; ++i) {
        d.Ordinary = true;
        if (i % deck.WeekTurn >= weekdays)
            d.Weekend = true;
    }
    return d;
}

}  // namespace

std::vector<ReachableStory> ReachableStories(const Level& level) {
    const DeckMaster& deck = level.Deck;
    const int32_t floors = static_cast<int32_t>(deck.FloorTurn.size());
    // The floors each card can be dealt on, in order.
    std::map<CardType, std::vector<int32_t>> cards;
    std::vector<int32_t> dateFloors;
    for (int32_t f = 1; f <= floors; ++f) {
        const FloorDeal d = deal(deck, deck.FloorTurn[static_cast<size_t>(f - 1)]);
        if (!d.Ordinary)
            continue;
        std::set<CardType> here(deck.TrainingCards.begin(), deck.TrainingCards.end());
        here.insert(deck.WorkCards.begin(), deck.WorkCards.end());
        for (CardType c : deck.RelicCards) {
            // The relic card of a week can always fall on its first day.
            if (c != CardType::date)
                here.insert(c);
            else if (f >= deck.CanDateFloor && (dateFloors.empty() || dateFloors.back() != f))
                dateFloors.push_back(f);
        }
        if (d.Weekend)
            here.insert(CardType::rest);
        for (CardType c : here)
            cards[c].push_back(f);
    }

    std::vector<ReachableStory> stories;
    // Player and target only fill names and speakers in card stories; any two heroes do.
    for (const auto& [c, on] : cards) {
        if (c == CardType::date || c == CardType::boss)
            continue;
        stories.push_back({level.StoryID(c, 1, 0, 1), ReachableStory::Kind::card, 0, 1, on});
    }
    for (int32_t t = 0; t < level.Hero.Num; ++t) {
        for (int32_t p = 0; p < level.Hero.Num; ++p) {
            if (t == p)
                continue;
            if (!dateFloors.empty())
                stories.push_back({level.StoryID(CardType::date, 1, p, t),
                                   ReachableStory::Kind::date, p, t, dateFloors});
            int32_t turn = 0;
            for (int32_t f = 1; f <= floors; ++f) {
                turn += deck.FloorTurn[static_cast<size_t>(f - 1)];
                const auto kind =
                    f == floors ? ReachableStory::Kind::lastBoss : ReachableStory::Kind::boss;
                stories.push_back({level.StoryID(CardType::boss, turn, p, t), kind, p, t, {f}});
            }
        }
    }
    stories.push_back({"prologue", ReachableStory::Kind::prologue, -1, -1, {}});
    return stories;
}

}  // namespace hd
