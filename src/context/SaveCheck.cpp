/*
 * Checks a parsed profile or run against the level's masters and calendar, and throws
 * StateJsonError at the first value that breaks a rule, with the path of that value. Small helpers
 * each test one kind of rule, and the two public functions apply them field by field without
 * changing the state. Order matters for a run: the deck is checked first, because the bounds of
 * the picked card come from its last hand.
 */
#include "context/SaveCheck.h"

#include <algorithm>
#include <string>

#include "context/StateJson.h"

namespace hd {
namespace {

// Does not return, so code after a failed test can count on the rule: checkDeck indexes FloorTurn
// only once Turn is known to lie in the calendar.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw StateJsonError(path, what);
}

std::string at(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Both ends are allowed, and a hi below lo refuses every value. The parameters are 64-bit so that
// a limit of INT64_MAX fits as well as the int32_t ones.
void inRange(int64_t v, int64_t lo, int64_t hi, const std::string& path) {
    if (v < lo || v > hi) {
        fail(path,
             std::to_string(v) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
    }
}

// An ID of a master whose IDs are 0 … count − 1.
void id(int32_t v, size_t count, const char* master, const std::string& path) {
    if (v < 0 || static_cast<size_t>(v) >= count)
        fail(path, "no " + std::string(master) + " " + std::to_string(v));
}

// Stops at the first bad entry and names its position, as in "Relic[2]". An empty list passes, and
// so do duplicates.
template <typename List>
void ids(const List& list, size_t count, const char* master, const std::string& path) {
    size_t i = 0;
    for (int32_t v : list)
        id(v, count, master, at(path, i++));
}

size_t heroCount(const Level& l) {
    return static_cast<size_t>(l.Hero.Num);
}
size_t candyCount(const Level& l) {
    return static_cast<size_t>(l.Candy.Num);
}
size_t relicCount(const Level& l) {
    return static_cast<size_t>(l.Relic.Num);
}
size_t missionCount(const Level& l) {
    return static_cast<size_t>(l.Mission.Num);
}

// Summed in 64 bits and capped, so that long floors cannot overflow the int32_t result. A calendar
// without floors gives 0, and then no turn passes the check in checkDeck.
int32_t lastTurn(const Level& l) {
    int64_t days = 0;
    for (int32_t d : l.Deck.FloorTurn)
        days += d;
    return static_cast<int32_t>(std::min<int64_t>(days, INT32_MAX));
}

// The hands still to come on the turn's floor, as the calendar deals them: one per day
// left, the current hand last, a weekend hand one card longer, the boss alone at the end.
void checkDeck(const Level& l, const BoardState& b) {
    inRange(b.Turn, 1, lastTurn(l), "Board.Turn");
    const int32_t floor = l.Turn2Floor(b.Turn);
    int32_t day = b.Turn;  // day of the floor, from 1
    // Taking off the earlier floors leaves the day within this one: with floors of 7 and 10 days,
    // turn 9 is day 2 of floor 2, and 10 - 2 + 1 = 9 hands must be left.
    for (int32_t f = 1; f < floor; ++f)
        day -= l.Deck.FloorTurn[static_cast<size_t>(f - 1)];
    const int32_t days = l.Deck.FloorTurn[static_cast<size_t>(floor - 1)];
    const auto left = static_cast<size_t>(days - day + 1);
    if (b.Deck.size() != left) {
        fail("Board.Deck", std::to_string(b.Deck.size()) + " hands where day " +
                               std::to_string(b.Turn) + " leaves " + std::to_string(left));
    }
    const auto& d = l.Deck;
    for (size_t k = 0; k < b.Deck.size(); ++k) {
        const Hand& hand = b.Deck[k];
        const std::string path = at("Board.Deck", k);
        // The list runs backwards in time: on a 10-day floor k = 0 is day index 9, the last day,
        // and the current hand at the back has the lowest index.
        const auto i = static_cast<int32_t>(days - 1 - k);  // its day index on the floor
        if (i == days - 1) {
            if (hand != Hand{CardType::boss})
                fail(path, "the floor's last hand holds the boss alone");
            continue;
        }
        // The weekend closes each week: with WeekTurn 7 and WeekEndTurn 2, day indices 5 and 6 are
        // weekend, then 12 and 13.
        const bool weekend = i % d.WeekTurn >= d.WeekTurn - d.WeekEndTurn;
        const auto size = static_cast<size_t>(d.CardInHand + (weekend ? 1 : 0));
        if (hand.size() != size) {
            fail(path, std::to_string(hand.size()) + " cards where the day deals " +
                           std::to_string(size));
        }
        for (size_t c = 0; c < hand.size(); ++c) {
            if (hand[c] == CardType::boss)
                fail(at(path, c), "a boss before the floor's last day");
        }
    }
}

// Relic IDs are checked first, because the heart and energy maxima below are worked out from the
// relics held.
void checkPlayer(const Level& l, const PlayerState& p) {
    ids(p.Relic, relicCount(l), "relic", "Player.Relic");
    // A maximum that relics took below zero still holds an empty gauge.
    inRange(p.Life.Heart, 0, std::max(l.MaxHeart(p.Relic), 0), "Player.Life.Heart");
    inRange(p.Life.Energy, 0, std::max(l.MaxEnergy(p.Relic), 0), "Player.Life.Energy");
    inRange(p.Life.Money, 0, INT32_MAX, "Player.Life.Money");
    const int32_t maxExp = l.MasterDefault.MaxExp();
    const std::pair<SpecType, const char*> specs[] = {{SpecType::visual, "Visual"},
                                                      {SpecType::body, "Body"},
                                                      {SpecType::intel, "Intel"},
                                                      {SpecType::luck, "Luck"}};
    for (const auto& [type, name] : specs) {
        // The rules cap specs only from above: a relic may take points away.
        inRange(p.Spec[type], INT32_MIN, maxExp, std::string("Player.Spec.") + name);
        const std::string path = std::string("Player.Weapon.") + name;
        const std::vector<int32_t>& dice = *p.Weapon[type];
        // Each spec needs at least one die, or a check on it would have nothing to roll.
        if (dice.empty())
            fail(path, "no die");
        ids(dice, candyCount(l), "candy", path);
    }
}

}  // namespace

void CheckUserState(const Level& l, const UserState& u) {
    id(u.CurrentHero, heroCount(l), "hero", "CurrentHero");
    if (!u.Hero.Contains(u.CurrentHero))
        fail("CurrentHero", "hero " + std::to_string(u.CurrentHero) + " is not owned");
    size_t i = 0;
    for (const auto& [hero, exp] : u.Hero) {
        // Entries are named as pairs, [0] for the ID and [1] for its value, so a bad exp in the
        // second entry is reported at "Hero[1][1]".
        id(hero, heroCount(l), "hero", at("Hero", i) + "[0]");
        inRange(exp, 0, INT32_MAX, at("Hero", i) + "[1]");
        ++i;
    }
    ids(u.Relic, relicCount(l), "relic", "Relic");
    ids(u.Candy, candyCount(l), "candy", "Candy");
    ids(u.Mission, missionCount(l), "mission", "Mission");
    inRange(u.Ticket, 0, INT32_MAX, "Ticket");
    inRange(u.RewardAt, 0, INT64_MAX, "RewardAt");
}

void CheckSingleGameState(const Level& l, const SingleGameState& g) {
    checkDeck(l, g.Board);
    checkPlayer(l, g.Player);
    id(g.TargetID, heroCount(l), "hero", "TargetID");
    // checkDeck has already required at least the current hand, so back() has something to return.
    // An index of -1 means no card is picked yet; a hand of 3 allows -1 to 2.
    const auto hand = static_cast<int32_t>(g.Board.Deck.back().size());
    inRange(g.PickCardIdx, -1, hand - 1, "PickCardIdx");
    size_t i = 0;
    for (const auto& [mission, n] : g.MissionFlag) {
        id(mission, missionCount(l), "mission", at("MissionFlag", i) + "[0]");
        inRange(n, 0, INT32_MAX, at("MissionFlag", i) + "[1]");
        ++i;
    }
    // A replayed die comes from some candy's faces.
    for (size_t k = 0; k < g.DiceResult.size(); ++k) {
        const int32_t face = g.DiceResult[k];
        // The face is looked for on every candy in the master, not just on the dice the player
        // holds.
        const bool onADie =
            std::any_of(l.Candy.Table.begin(), l.Candy.Table.end(), [&](const Dice& d) {
                const auto f = d.Rolls();
                return std::find(f.begin(), f.end(), face) != f.end();
            });
        if (!onADie)
            fail(at("DiceResult", k), "no die shows " + std::to_string(face));
    }
    ids(g.CandyResult, candyCount(l), "candy", "CandyResult");
    ids(g.RelicResult, relicCount(l), "relic", "RelicResult");
    // Empty, or the four specs in some order.
    auto order = g.CheckOrderResult;
    std::sort(order.begin(), order.end());
    // Comparing both ranges to their ends also checks the length, so a missing or repeated spec
    // fails. The sort works on a copy, and the match needs AllSpecs to be in ascending order.
    if (!order.empty() &&
        !std::equal(order.begin(), order.end(), std::begin(AllSpecs), std::end(AllSpecs))) {
        fail("CheckOrderResult", "not an order of the four specs");
    }
}

}  // namespace hd
