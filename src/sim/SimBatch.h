#pragma once
// A batch of headless runs from one seed: the starting profile the options describe,
// each run played by a policy and settled as the result screens settle it (score into
// hero experience, first-time missions, tickets, the saved run deleted). In memory every
// run starts from the same profile; with a save folder the profile carries over and a
// batch stopped at any moment continues where it stopped.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/RunOutcome.h"
#include "sim/SimSummary.h"

namespace hd {

class Level;
class TextManager;
struct UserState;

struct SimOptions {
    enum class Collection { start, full };

    int64_t Runs = 1;
    uint64_t Seed = 1;
    std::optional<int32_t> Hero;     // the current hero; added to the profile if not owned
    std::optional<int32_t> Target;   // else the run context's default target
    std::optional<int32_t> HeroExp;  // experience of the current hero
    std::string Policy = "greedy";
    Collection Start = Collection::start;          // full: every hero, relic and candy owned
    std::optional<std::filesystem::path> SaveDir;  // else the saves stay in memory
    // The floor-by-floor balance figures (SimReport) as well; not with a save folder, as
    // a continued batch did not see inside the runs it played before.
    bool Report = false;
    std::ostream* Trace = nullptr;
    std::ostream* Progress = nullptr;  // a line now and then for long batches
    // Called before every write to the save folder; tests throw from it to stop a batch
    // as if the process had been killed there.
    std::function<void()> BeforeWrite;
};

class SimBatch {
public:
    // Throws std::invalid_argument for an unknown policy or hero or a report asked of a
    // save folder, and StoreError when the
    // save folder holds a batch of another seed or policy.
    SimBatch(const Level& level, const TextManager& text, SimOptions options);

    // Plays the runs still missing and returns the figures of the whole batch.
    SimSummary Run();

    const std::vector<RunOutcome>& Outcomes() const { return outcomes; }

    // The profile of a new player changed as the options say.
    static UserState StartProfile(const Level& level, const SimOptions& options);

private:
    const Level& level;
    const TextManager& text;
    SimOptions options;
    std::vector<RunOutcome> outcomes;
};

}  // namespace hd
