#pragma once
// How a run ends. The run scene's result screens and the simulator's summary both read it.
#include <cstdint>
#include <string_view>

namespace hd {

// goal: a goal line was reached; heart, energy, money: death of that gauge; calendar:
// the last day passed without a goal; stuck: a story did not end within the simulator's
// step bound; resign: the player gave the run up.
enum class RunEnd : int32_t {
    goal = 0,
    heart = 1,
    energy = 2,
    money = 3,
    calendar = 4,
    stuck = 5,
    resign = 6,
};

inline constexpr RunEnd AllRunEnds[] = {RunEnd::goal,  RunEnd::heart,    RunEnd::energy,
                                        RunEnd::money, RunEnd::calendar, RunEnd::stuck,
                                        RunEnd::resign};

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
        case RunEnd::resign:
            return "resign";
    }
    return "";
}

}  // namespace hd
