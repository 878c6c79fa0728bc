#pragma once
// Days of a run written as a table that any client of the turn machine replays: the
// machine itself, the simulator's run driver and the run scene. Each scenario names its
// data, its script, how the store starts, the answers to give and the steps it must meet.
// A client answers a step with the next answer when that answer is for the step's kind;
// any other step it lets pass (Continue, and every die of a check rolled).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameRecords.h"
#include "model/Level.h"
#include "model/Random.h"
#include "model/SingleGameState.h"
#include "model/UserState.h"
#include "resource/ResourceReader.h"
#include "turn/RunEnd.h"
#include "turn/TurnMachine.h"

namespace hd::scenario {

// The scenario's data folder with every story replaced by its script.
class ScriptReader : public ResourceReader {
public:
    ScriptReader(const std::filesystem::path& data, std::string script)
        : script(std::move(script)), inner(data) {}
    std::string Read(const std::string& path, const std::string& ext) const override {
        if (path.rfind("Story/", 0) == 0 && ext == ".txt")
            return script;
        return inner.Read(path, ext);
    }
    bool Exists(const std::string& path, const std::string& ext) const override {
        return (path.rfind("Story/", 0) == 0 && ext == ".txt") || inner.Exists(path, ext);
    }

private:
    std::string script;
    FolderResourceReader inner;
};

struct Answer {
    enum class Act { choose, leave, resign };
    TurnStepKind At;
    Act What = Act::choose;
    size_t Index = 0;  // choose: the card, candy or relic offered at this index
};

inline Answer Choose(TurnStepKind at, size_t index) {
    return {at, Answer::Act::choose, index};
}
inline Answer Leave() {
    return {TurnStepKind::shop, Answer::Act::leave, 0};
}
inline Answer Resign(TurnStepKind at) {
    return {at, Answer::Act::resign, 0};
}

struct Scenario {
    const char* Name = "";
    const char* Data = "";  // the fixture folder, under tests/
    std::string Script{};   // every story of the run
    // The store: the fresh profile and a run of hero 0 against hero 1 whose current
    // hand is Card alone, changed by Setup.
    CardType Card = CardType::work_visual;
    std::function<void(const Level&, UserState&, SingleGameState&)> Setup{};
    std::vector<Answer> Answers{};
    std::vector<TurnStepKind> Kinds{};  // every step met, the last one runOver
    RunEnd End = RunEnd::goal;
    std::string Message{};
    int32_t Day = 1;  // the board's turn at the end
    // Further checks of the context at the end (a client runs them in a test).
    std::function<void(const Level&, const PlayerState&)> Final{};
};

// The random sources of a scenario's run: the context draws from one seeded so, the
// policy of a client that needs one from another.
inline constexpr uint64_t RulesSeed = 7;
inline constexpr uint64_t PolicySeed = 11;

// Fills the store of a scenario into the given records.
inline void Prepare(const Scenario& s, const Level& level, UserState& user, SingleGameState& run) {
    user = level.CreateUserState();
    Random create(5);
    run = level.CreateSingleGameState(create, 1, 0, 0);
    run.Board.Deck.push_back(Hand{s.Card});
    if (s.Setup)
        s.Setup(level, user, run);
}

// The last day of the calendar: the story played then ends the run.
inline void LastDay(const Level& level, SingleGameState& run) {
    int32_t days = 0;
    for (int32_t f : level.Deck.FloorTurn)
        days += f;
    run.Board.Turn = days;
    run.Board.Deck = {run.Board.Deck.back()};
}

inline std::vector<Scenario> TurnScenarios() {
    using K = TurnStepKind;
    const char* data = "sim/fixtures";
    const std::string head = "meta test room silent\nday starts\n";
    auto lastDay = [](const Level& level, UserState&, SingleGameState& run) {
        LastDay(level, run);
    };
    // Visual two levels up on one die, luck one: three dice are owed, visual first.
    auto owed = [](PlayerState& p) {
        p.Spec.Visual = 20;
        p.Spec.Luck = 8;
    };
    const std::vector<K> threePicks = {K::rankUp,    K::candyPick, K::rankUp,
                                       K::candyPick, K::rankUp,    K::candyPick};
    auto join = [](std::vector<K> a, const std::vector<K>& b, const std::vector<K>& c = {}) {
        a.insert(a.end(), b.begin(), b.end());
        a.insert(a.end(), c.begin(), c.end());
        return a;
    };
    const std::vector<K> opening = {K::pickCard, K::story, K::text};
    const Answer card = Choose(K::pickCard, 0);
    const std::string check = "check visual\nsuccess\nchest\ngoal fin\nfail\nchest\ngoal fin\n";
    auto twoThrees = [](bool relic) {
        // Two dice that always show 3; the repdigit relic lifts visual a level on them.
        return [relic](const Level&, UserState&, SingleGameState& run) {
            run.Player.Weapon.Visual = {5, 5};
            run.Player.Spec.Visual = 19;
            run.Player.Relic.clear();
            if (relic)
                run.Player.Relic = {4};
        };
    };
    auto money = [](int32_t m) {
        return [m](const Level&, UserState&, SingleGameState& run) { run.Player.Life.Money = m; };
    };
    auto relicsGrewBy = [](size_t n) {
        return [n](const Level& level, const PlayerState& p) {
            SingleGameState start;
            UserState user;
            Prepare({}, level, user, start);
            EXPECT_EQ(p.Relic.size(), start.Player.Relic.size() + n);
        };
    };

    return {
        {.Name = "only the first text line",
         .Data = data,
         .Script = head,
         .Setup = lastDay,
         .Answers = {card},
         .Kinds = join(opening, {K::runOver}),
         .End = RunEnd::calendar,
         .Day = 29},
        {.Name = "music then text",
         .Data = data,
         .Script = head + "music off\nthe wind rises\n",
         .Setup = lastDay,
         .Answers = {card},
         .Kinds = join(opening, {K::music, K::text, K::runOver}),
         .End = RunEnd::calendar,
         .Day = 29},
        {.Name = "curtains",
         .Data = data,
         .Script = head + "fadeOut\nfadeIn\ngoal fin\n",
         .Answers = {card},
         .Kinds = join(opening, {K::fade, K::fade, K::runOver}),
         .Message = "fin"},
        {.Name = "a background changed behind the curtains",
         .Data = data,
         .Script = head + "fadeOut\nbg beach\nfadeIn\ngoal fin\n",
         .Answers = {card},
         .Kinds = join(opening, {K::fade, K::background, K::fade, K::runOver}),
         .Message = "fin"},
        {.Name = "a check whose relics left the gauges goes on into its branch",
         .Data = data,
         .Script = head + check,
         .Card = CardType::visual,
         .Setup = twoThrees(false),
         .Answers = {card, Choose(K::chest, 0)},
         .Kinds = join(opening, {K::check, K::chest, K::runOver}),
         .Message = "fin"},
        {.Name = "a check whose relics moved the gauges shows them first",
         .Data = data,
         .Script = head + check,
         .Card = CardType::visual,
         .Setup = twoThrees(true),
         .Answers = {card, Choose(K::candyPick, 0), Choose(K::chest, 0)},
         .Kinds = join(opening, {K::check, K::relicMessage, K::gauge, K::rankUp, K::candyPick,
                                 K::chest, K::runOver}),
         .Message = "fin"},
        {.Name = "a living line after a check owes nothing of the check",
         .Data = data,
         .Script = head + "check visual\nsuccess\nliving\ngoal fin\nfail\nliving\ngoal fin\n",
         .Card = CardType::visual,
         .Setup = twoThrees(false),
         .Answers = {card},
         .Kinds = join(opening, {K::check, K::living, K::runOver}),
         .Message = "fin"},
        {.Name = "owed dice are paid spec by spec, visual first",
         .Data = data,
         .Script = head + "gauge energy\ngoal fin\n",
         .Setup = [owed](const Level&, UserState&, SingleGameState& run) { owed(run.Player); },
         .Answers = {card, Choose(K::candyPick, 1), Choose(K::candyPick, 0),
                     Choose(K::candyPick, 0)},
         .Kinds = join(opening, {K::gauge}, join(threePicks, {K::runOver})),
         .Message = "fin",
         .Final =
             [](const Level&, const PlayerState& p) {
                 EXPECT_EQ(p.Weapon.Visual.size(), 3u);
                 EXPECT_EQ(p.Weapon.Luck.size(), 2u);
             }},
        {.Name = "death by a gauge line",
         .Data = data,
         .Script = head + "ifDead trap\ngauge energy\nchest\ngoal fin\n",
         .Setup = [](const Level&, UserState&,
                     SingleGameState& run) { run.Player.Life.Energy = 1; },
         .Answers = {card},
         .Kinds = join(opening, {K::gauge, K::death, K::runOver}),
         .End = RunEnd::energy,
         .Message = "trap"},
        {.Name = "death by the living cost",
         .Data = data,
         .Script = head + "ifDead trap\nliving\nchest\ngoal fin\n",
         .Card = CardType::rest,
         .Setup = money(0),
         .Answers = {card},
         .Kinds = join(opening, {K::living, K::death, K::runOver}),
         .End = RunEnd::money},
        {.Name = "a revival by the living cost goes on without picks",
         .Data = data,
         .Script = head + "living\nchest\ngauge energy\ngoal fin\n",
         .Card = CardType::rest,
         .Setup =
             [owed](const Level&, UserState&, SingleGameState& run) {
                 owed(run.Player);
                 run.Player.Life.Money = 0;
                 run.Player.Revival = {LifeType::money};
             },
         .Answers = {card, Choose(K::chest, 0), Choose(K::candyPick, 0), Choose(K::candyPick, 0),
                     Choose(K::candyPick, 0)},
         .Kinds = join(opening, {K::living, K::revival, K::chest, K::gauge},
                       join(threePicks, {K::runOver})),
         .Message = "fin",
         .Final = [](const Level&, const PlayerState& p) { EXPECT_TRUE(p.Revival.empty()); }},
        {.Name = "a revival on the story's last gauge line ends the day once",
         .Data = data,
         .Script = head + "gauge energy\n",
         .Setup =
             [](const Level&, UserState&, SingleGameState& run) {
                 run.Board.Deck = {{CardType::work_visual}, {CardType::work_visual}};
                 run.Player.Life.Energy = 1;
                 run.Player.Revival = {LifeType::energy};
             },
         .Answers = {card, card},
         .Kinds = join(join(opening, {K::gauge, K::revival, K::dayEnd}), opening,
                       {K::gauge, K::death, K::runOver}),
         .End = RunEnd::energy,
         .Day = 2},
        {.Name = "a shop sells what the money covers",
         .Data = data,
         .Script = head + "shop\ngoal fin\n",
         .Card = CardType::shop,
         .Setup = money(9999),
         .Answers = {card, Choose(K::shop, 0)},
         .Kinds = join(opening, {K::shop, K::runOver}),
         .Message = "fin",
         .Final = relicsGrewBy(1)},
        {.Name = "leaving a shop buys nothing",
         .Data = data,
         .Script = head + "shop\ngoal fin\n",
         .Card = CardType::shop,
         .Setup = money(9999),
         .Answers = {card, Leave()},
         .Kinds = join(opening, {K::shop, K::runOver}),
         .Message = "fin",
         .Final = relicsGrewBy(0)},
        {.Name = "no candy offered stops the picks",
         .Data = data,
         .Script = head + "gauge energy\ngoal fin\n",
         .Setup =
             [owed](const Level&, UserState& user, SingleGameState& run) {
                 owed(run.Player);
                 user.Candy.clear();
             },
         .Answers = {card},
         .Kinds = join(opening, {K::gauge, K::rankUp, K::runOver}),
         .Message = "fin"},
        {.Name = "resign",
         .Data = data,
         .Script = head + "goal fin\n",
         .Answers = {card, Resign(K::text)},
         .Kinds = join(opening, {K::runOver}),
         .End = RunEnd::resign},
    };
}

}  // namespace hd::scenario
