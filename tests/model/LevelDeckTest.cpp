/*
 * Checks how Level lays out the calendar of floors and deals a deck of hands for one of them.
 * CreateDeck takes a turn, finds its floor and returns that floor's hands in reverse, with the
 * boss in front, because play takes them from the back. All chance comes from the Random passed
 * in, so the tests can sweep seeds, compare generators afterwards, or repeat the draws by hand.
 * The order of draws is therefore part of what is tested, and changing it changes the deck for a
 * given seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Fixture.h"

namespace hd {
namespace {

using test::FixtureLevel;

// Relies on the training cards being numbered up to 3 in the enum; a new card placed among them
// would change the answer.
bool isTraining(CardType c) {
    return static_cast<int32_t>(c) <= 3;
}
bool isRelicCard(CardType c) {
    return c == CardType::shop || c == CardType::date || c == CardType::chest;
}

TEST(LevelDeckTest, CalendarWalk) {
    struct Case {
        std::vector<int32_t> floors;
        int32_t turn, floor;
        bool head, tail;
    };
    // Floors count from 1. With {10, 5}, turn 11 opens floor 2 and turn 16 lies past the end: it
    // reports floor 3 and is neither head nor tail. A floor of one turn is both at once.
    const std::vector<Case> cases = {
        {{8, 8}, 1, 1, true, false},   {{8, 8}, 8, 1, false, true},
        {{8, 8}, 9, 2, true, false},   {{8, 8}, 16, 2, false, true},
        {{10, 5}, 5, 1, false, false}, {{10, 5}, 6, 1, false, false},
        {{10, 5}, 10, 1, false, true}, {{10, 5}, 11, 2, true, false},
        {{10, 5}, 15, 2, false, true}, {{10, 5}, 16, 3, false, false},
        {{1, 3}, 1, 1, true, true},    {{1, 3}, 2, 2, true, false},
    };
    Level l = FixtureLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " of " << c.floors.size());
        l.Deck.FloorTurn = c.floors;
        EXPECT_EQ(l.Turn2Floor(c.turn), c.floor);
        EXPECT_EQ(l.IsFloorHead(c.turn), c.head);
        EXPECT_EQ(l.IsFloorTail(c.turn), c.tail);
    }
}

// The calendar every deck must keep: FloorTurn [8, 8, 15], weeks of 7 with 2 weekend
// days, 3 cards a hand, dates from floor 2.
void expectFloorDeck(const Level& l, const std::vector<Hand>& deck, int32_t floor) {
    const int32_t days = l.Deck.FloorTurn[static_cast<size_t>(floor - 1)];
    // A failed ASSERT leaves only this helper, so the caller has to look for failures itself. The
    // size must be right before the indexing below.
    ASSERT_EQ(deck.size(), static_cast<size_t>(days));
    EXPECT_EQ(deck.front(), Hand{CardType::boss}) << "the boss is played last";
    std::map<int32_t, int32_t> relicsPerWeek;
    std::vector<CardType> work;
    for (int32_t i = 0; i < days - 1; ++i) {
        // Walks in playing order: day 0 is the last element, and index 0, the boss, is left out.
        const Hand& hand = deck[static_cast<size_t>(days - 1 - i)];
        // 0 to 4 are weekdays; 5 and 6 are the weekend, whose hands carry a fourth card.
        const int32_t d = i % 7;
        ASSERT_EQ(hand.size(), d < 5 ? 3u : 4u) << "day " << i;
        if (d >= 5) {
            EXPECT_EQ(hand[3], CardType::rest);
        }
        EXPECT_TRUE(IsWorkCard(hand[2]));
        work.push_back(hand[2]);
        // A relic card takes the place of the first training card, so only hands without one have
        // two training cards to compare.
        if (isRelicCard(hand[0])) {
            EXPECT_LT(d, 5) << "relic cards fall on weekdays";
            if (floor < l.Deck.CanDateFloor) {
                EXPECT_NE(hand[0], CardType::date);
            }
            ++relicsPerWeek[i / 7];
        } else {
            EXPECT_TRUE(isTraining(hand[0]));
            EXPECT_NE(hand[0], hand[1]);
        }
        EXPECT_TRUE(isTraining(hand[1]));
    }
    // The map has entries only for weeks that got a relic card, so this loop catches a second card
    // in a week. A missing one is caught by the next loop, where [] yields 0. A floor of 15 has 14
    // ordinary days and two full weeks to check.
    for (auto [week, n] : relicsPerWeek)
        EXPECT_EQ(n, 1) << "week " << week;
    // A week with all five weekdays on the floor always has its relic card.
    for (int32_t w = 0; (w * 7 + 5) <= days - 1; ++w)
        EXPECT_EQ(relicsPerWeek[w], 1);
    // Work cards come in shuffled cycles of all four.
    for (size_t start = 0; start + 4 <= work.size(); start += 4) {
        // Only whole groups of four are checked. 14 work cards give three groups, and the last two
        // cards are left out.
        std::set<CardType> cycle(work.begin() + static_cast<long>(start),
                                 work.begin() + static_cast<long>(start) + 4);
        EXPECT_EQ(cycle.size(), 4u);
    }
}

TEST(LevelDeckTest, EveryDealKeepsTheCalendar) {
    const Level& l = FixtureLevel();
    std::set<CardType> floor1Relics, floor2Relics;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        Random rng(seed);
        for (int32_t floor = 1; floor <= 3; ++floor) {
            // The first turns of the floors: 1, then 8 + 1 = 9, then 8 + 8 + 1 = 17.
            const int32_t head = floor == 1 ? 1 : floor == 2 ? 9 : 17;
            // Floor 3 is asked for by turn 22, in its middle, and must still come back as the
            // whole floor of 15 hands.
            const auto deck = l.CreateDeck(rng, head + (floor == 3 ? 5 : 0));
            expectFloorDeck(l, deck, floor);
            for (const Hand& h : deck) {
                if (isRelicCard(h[0]))
                    (floor == 1 ? floor1Relics : floor2Relics).insert(h[0]);
            }
            // Stops at the first bad deal, so the message names its seed and floor.
            if (testing::Test::HasFailure())
                FAIL() << "seed " << seed << " floor " << floor;
        }
    }
    // Over 300 seeds each allowed kind has to turn up, so this also fails if a card is never
    // dealt. Floors 2 and 3 share the second set.
    EXPECT_EQ(floor1Relics, (std::set<CardType>{CardType::shop, CardType::chest}));
    EXPECT_EQ(floor2Relics, (std::set<CardType>{CardType::shop, CardType::date, CardType::chest}));
}

TEST(LevelDeckTest, SameSeedSameDeck) {
    const Level& l = FixtureLevel();
    Random a(99), b(99), c(100);
    const auto deck = l.CreateDeck(a, 17);
    EXPECT_EQ(deck, l.CreateDeck(b, 17));
    EXPECT_NE(deck, l.CreateDeck(c, 17));
}

TEST(LevelDeckTest, DrawsInTheStatedOrder) {
    const Level& l = FixtureLevel();
    Random rng(4242);
    // The copy is taken before the deal, so it can repeat the same draws one by one.
    Random replay = rng;
    const auto hands = l.draw(rng, 1);

    const std::vector<CardType> training = l.Deck.TrainingCards;
    const std::vector<CardType> work = l.Deck.WorkCards;
    // The test deals for floor 1, where dates are not yet allowed, so the relic permutation has
    // two entries.
    const std::vector<CardType> allowed = {CardType::shop, CardType::chest};
    // Day 0: training permutation, work permutation, relic permutation, relic day.
    auto t0 = Util::RandList(replay, 4);
    auto w = Util::RandList(replay, 4);
    auto r = Util::RandList(replay, 2);
    // Gives a weekday from 0 to 4. It is drawn once for the week, so day 1 compares against the
    // same number.
    const int32_t relicDay = replay.Range(0, 5);
    Hand day0 = {training[size_t(t0[0])], training[size_t(t0[1])], work[size_t(w[0])]};
    if (relicDay == 0)
        day0[0] = allowed[size_t(r[0])];
    // draw returns the hands in playing order, so day 0 is at the front here, unlike in the deck
    // from CreateDeck.
    EXPECT_EQ(hands[0], day0);
    // Day 1: only the training permutation.
    auto t1 = Util::RandList(replay, 4);
    // The work card is the second entry of the permutation made on day 0. A new one drawn here
    // would shift every later draw.
    Hand day1 = {training[size_t(t1[0])], training[size_t(t1[1])], work[size_t(w[1])]};
    if (relicDay == 1)
        day1[0] = allowed[size_t(r[0])];
    EXPECT_EQ(hands[1], day1);
}

TEST(LevelDeckTest, ShortFloorsAndTheEndOfTheCalendar) {
    Level l = FixtureLevel();
    l.Deck.FloorTurn = {1, 8};
    Random rng(8), untouched(8);
    // A floor of one turn holds nothing but the boss's hand.
    EXPECT_EQ(l.CreateDeck(rng, 1), std::vector<Hand>{{CardType::boss}});
    EXPECT_EQ(rng, untouched) << "a boss-only floor draws nothing";
    // The floors add up to 9 turns, so turn 10 belongs to none of them.
    EXPECT_THROW(l.CreateDeck(rng, 10), std::out_of_range);
    EXPECT_THROW(l.draw(rng, 0), std::out_of_range);
}

TEST(LevelDeckTest, StreamsRunInShuffledCycles) {
    const Level& l = FixtureLevel();
    Random rng(17);
    WorkStream work = l.workInfinity(rng);
    WeekRelicStream relic = l.weekRelicInfinity(rng, 1);
    // Both streams are built from one generator and read in turns, and each must still finish its
    // own cycle: four work cards, or the two relic cards floor 1 allows. Five rounds show that a
    // used-up cycle is followed by another full one.
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::set<CardType> w, r;
        for (int i = 0; i < 4; ++i)
            w.insert(work.Next());
        EXPECT_EQ(w.size(), 4u);
        for (int i = 0; i < 2; ++i) {
            auto [day, card] = relic.Next();
            EXPECT_GE(day, 0);
            EXPECT_LT(day, 5);
            r.insert(card);
        }
        EXPECT_EQ(r, (std::set<CardType>{CardType::shop, CardType::chest}));
    }
}

TEST(LevelDeckTest, StoryIDs) {
    const Level& l = FixtureLevel();
    struct Case {
        CardType card;
        int32_t turn;
        std::string id;
    };
    // The boss id takes its middle part from the floor of the turn: turn 16 ends floor 2 and turn
    // 31 ends floor 3. The date id has no floor in it.
    for (const Case& c : std::vector<Case>{{CardType::visual, 3, "card_visual"},
                                           {CardType::luck, 3, "card_luck"},
                                           {CardType::work_body, 3, "work_body"},
                                           {CardType::shop, 3, "shop"},
                                           {CardType::chest, 3, "chest"},
                                           {CardType::rest, 3, "card_rest"},
                                           {CardType::date, 3, "0/date/1"},
                                           {CardType::boss, 16, "0/2/1"},
                                           {CardType::boss, 31, "0/3/1"},
                                           {static_cast<CardType>(40), 3, ""}}) {
        EXPECT_EQ(l.StoryID(c.card, c.turn, 1, 0), c.id);
    }
    // Only the last argument matters for the change: 3 replaces 0 at the front, and the different
    // turn leaves no trace.
    EXPECT_EQ(l.StoryID(CardType::date, 1, 1, 3), "3/date/1");
}

}  // namespace
}  // namespace hd
