#pragma once
// How one simulated run ended and what it earned.
#include <cstdint>
#include <string>
#include <string_view>

namespace hd {

// goal: a goal line was reached; heart, energy, money: death of that gauge; calendar:
// the last day passed without a goal; stuck: a story did not end within the step bound.
enum class RunEnd : int32_t { goal = 0, heart = 1, energy = 2, money = 3, calendar = 4, stuck = 5 };

inline constexpr RunEnd AllRunEnds[] = {RunEnd::goal,  RunEnd::heart,    RunEnd::energy,
                                        RunEnd::money, RunEnd::calendar, RunEnd::stuck};

inline std::string_view Name(RunEnd e) {
    switch (e) {
        case RunEnd::goal:
            return "goal";
        case RunEnd::heart:
            return "heart";
        case RunEnd::energy:
            return "energy";
        case RunEnd::money:
            return "money";
        case RunEnd::calendar:
            return "calendar";
        case RunEnd::stuck:
            return "stuck";
    }
    return "";
}

struct RunOutcome {
    RunEnd End = RunEnd::stuck;
    int32_t Day = 0;          // the final BoardState.Turn
    std::string Message;      // the goal line's text, or the story's ifDead message
    int32_t Score = 0;        // points of every award
    int32_t Missions = 0;     // distinct missions fulfilled in the run
    int32_t NewMissions = 0;  // of which fulfilled for the first time

    friend bool operator==(const RunOutcome&, const RunOutcome&) = default;
};

}  // namespace hd
