// Whole headless runs per second on one core, with the saves in memory. The goal is at
// least 5,000 runs per second with the game's data; the test fixture data is measured
// too, as it is shorter.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/Level.h"
#include "sim/CachedResourceReader.h"
#include "sim/SimBatch.h"
#include "story/TextManager.h"

namespace {

void simRuns(benchmark::State& state, const std::filesystem::path& data, const char* policy) {
    if (!std::filesystem::is_directory(data / "Master")) {
        state.SkipWithError(("no data in " + data.string()).c_str());
        return;
    }
    hd::FolderResourceReader folder(data);
    hd::CachedResourceReader reader(folder);
    const hd::Level level = hd::Level::Load(reader, "Master");
    hd::TextManager text(reader);
    uint64_t seed = 1;
    int64_t runs = 0;
    for (auto _ : state) {
        hd::SimOptions options;
        options.Runs = 100;
        options.Seed = seed++;
        options.Policy = policy;
        hd::SimBatch batch(level, text, options);
        benchmark::DoNotOptimize(batch.Run());
        runs += options.Runs;
    }
    state.SetItemsProcessed(runs);  // items per second = runs per second
}

const std::filesystem::path gameData = HD_SOURCE_DATA_DIR;
const std::filesystem::path fixtureData =
    std::filesystem::path(HD_SOURCE_DATA_DIR).parent_path() / "tests/sim/fixtures";

BENCHMARK_CAPTURE(simRuns, game_greedy, gameData, "greedy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(simRuns, game_random, gameData, "random")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(simRuns, fixture_greedy, fixtureData, "greedy")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
