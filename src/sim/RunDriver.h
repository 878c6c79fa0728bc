#pragma once
// Plays whole runs headless on the turn machine, the run scene's own flow, with a policy
// answering where the player would. A turn saved in the middle is picked up where the
// game would pick it up: its story starts again from the first line and the recorded
// dice and offers replay.
#include <cstdint>
#include <functional>
#include <ostream>

#include "context/SingleGameContext.h"
#include "sim/RunOutcome.h"
#include "sim/SimPolicy.h"
#include "sim/StoryCache.h"

namespace hd {

class SimReport;
class TextManager;
struct TurnStep;

class RunDriver {
public:
    // Bounds that turn a story that never ends into the outcome `stuck`.
    // (The candy picks of one gauge change are bounded by the turn machine.)
    struct Limits {
        int32_t StepsPerTurn = 100000;
    };

    // trace, when given, receives every turn as it is played.
    RunDriver(SimPolicy& policy, const TextManager& text, std::ostream* trace, Limits limits);
    RunDriver(SimPolicy& policy, const TextManager& text, std::ostream* trace = nullptr)
        : RunDriver(policy, text, trace, Limits()) {}

    // Plays the run held by ctx to its end. rng is the Random the context draws from; it
    // is seeded afresh from runSeed before every call that may draw. The outcome has no
    // score yet.
    RunOutcome Play(SingleGameContext& ctx, Random& rng, uint64_t runSeed);
    // Plays the run without seeding anything: the context draws from its Random as it
    // stands and the policy from policyRng, as a player would meet them in the game.
    RunOutcome PlayUnseeded(SingleGameContext& ctx, Random& policyRng);

    // Shows every step of the turn machine as the driver meets it (tests compare runs).
    void Watch(std::function<void(const TurnStep&)> onStep) { watch = std::move(onStep); }
    // Counts the checks, shops and chests of the runs played from now on (null: none).
    void Report(SimReport* into) { report = into; }

private:
    class Run;

    SimPolicy& policy;
    const TextManager& text;
    std::ostream* trace;
    Limits limits;
    std::function<void(const TurnStep&)> watch;
    SimReport* report = nullptr;
    StoryCache stories;  // the stories of the batch, each parsed once
};

}  // namespace hd
