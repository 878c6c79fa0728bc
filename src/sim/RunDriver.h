#pragma once
// Plays whole runs headless through a run context, calling it in exactly the order the
// story screen, the dice check and the pick screens do, with a policy in the player's
// place. A turn saved in the middle is picked up where the game would pick it up: its
// story starts again from the first line and the recorded dice and offers replay.
#include <cstdint>
#include <optional>
#include <ostream>

#include "context/SingleGameContext.h"
#include "sim/RunOutcome.h"
#include "sim/SimPolicy.h"
#include "sim/StoryCache.h"

namespace hd {

class TextManager;

class RunDriver {
public:
    // Bounds that turn a story that never ends into the outcome `stuck`.
    struct Limits {
        int32_t StepsPerTurn = 100000;
        int32_t PicksPerGauge = 64;
    };

    // trace, when given, receives every turn as it is played.
    RunDriver(SimPolicy& policy, const TextManager& text, std::ostream* trace, Limits limits);
    RunDriver(SimPolicy& policy, const TextManager& text, std::ostream* trace = nullptr)
        : RunDriver(policy, text, trace, Limits()) {}

    // Plays the run held by ctx to its end. rng is the Random the context draws from; it
    // is seeded afresh from runSeed before every call that may draw. The outcome has no
    // score yet.
    RunOutcome Play(SingleGameContext& ctx, Random& rng, uint64_t runSeed);

private:
    class Turn;

    SimPolicy& policy;
    const TextManager& text;
    std::ostream* trace;
    Limits limits;
    StoryCache stories;  // the stories of the batch, each parsed once
};

}  // namespace hd
