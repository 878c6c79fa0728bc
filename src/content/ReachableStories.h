#pragma once
// Every story ID a run can ask for, worked out from the calendar and the hero master
// the way the rules deal cards and name stories: the card stories of the cards that can
// be dealt, a date for each target and player where a date card can fall, a boss for
// each target, floor and player, and the prologue; each with the floors it can fall on.
#include <string>
#include <vector>

#include "model/Level.h"

namespace hd {

struct ReachableStory {
    enum class Kind { card, date, boss, lastBoss, prologue };
    std::string ID;  // the story ID ("chest", "3/date/1", "3/4/1", "prologue")
    Kind Type = Kind::card;
    int32_t Player = -1;  // the heroes whose names fill the script; -1: none (prologue)
    int32_t Target = -1;
    // The floors it can be played on, each filling "{floor}" with its word; none for the
    // prologue, which is played outside a run.
    std::vector<int32_t> Floors;
    // Date and boss cards draw a check order of the four specs; the others have none.
    bool DrawsCheckOrder() const {
        return Type == Kind::date || Type == Kind::boss || Type == Kind::lastBoss;
    }
};

std::vector<ReachableStory> ReachableStories(const Level& level);

}  // namespace hd
