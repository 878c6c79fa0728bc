// How long one save of a run takes with the game's own files: Store::Save of a run's state
// to a folder on disk, written to a temporary file, synced, renamed over the old one and the
// folder synced. Every save is timed alone and the program prints the median and the 99th
// percentile (goal: p99 under 1 ms), against the same steps done bare with as many bytes:
// the floor that the disk sets. The folder is under the working folder, not /tmp, which
// may live in memory, where a sync costs nothing.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"

namespace {

using WallClock = std::chrono::steady_clock;

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void report(benchmark::State& state, const char* what, const std::vector<double>& ms,
            uintmax_t bytes) {
    state.counters["p50_ms"] = percentile(ms, 0.50);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["file_bytes"] = static_cast<double>(bytes);
    std::printf("%s (%ju bytes, %zu saves): p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", what, bytes,
                ms.size(), percentile(ms, 0.50), percentile(ms, 0.99), percentile(ms, 1.0));
}

void BM_SaveRun(benchmark::State& state) {
    hd::FolderResourceReader reader(HD_SOURCE_DATA_DIR);
    const hd::Level rules = hd::Level::Load(reader, "Master");
    const auto folder = std::filesystem::current_path() / "hd-bench-saves";
    std::filesystem::remove_all(folder);
    hd::Store::UseFolder(folder);
    // A run as the game saves it in the middle of a day: a card picked, its story begun.
    hd::Random rng(1);
    hd::SingleGameContext ctx(rules, rng);
    ctx.PickCard(0);
    hd::SingleGameState run = ctx.State();
    hd::Store::Save(run);

    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = WallClock::now();
        hd::Store::Save(run);
        ms.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - t0).count());
    }
    report(state, "save of a run", ms,
           std::filesystem::file_size(folder / hd::Store::GameStateFilePath));
    hd::Store::UseMemory();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveRun)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same steps with nothing of the game: a temporary file written and synced, renamed
// over the old one, the folder synced.
void BM_BareSyncedRename(benchmark::State& state) {
    const auto folder = std::filesystem::current_path() / "hd-bench-bare";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string bytes(981, 'x'), tmp = (folder / ".save.tmp").string(),
                                       path = (folder / "save.json").string();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = WallClock::now();
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok =
            fd >= 0 &&
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0 || dir < 0 || ::fsync(dir) != 0) {
            state.SkipWithError("a bare save failed");
            break;
        }
        ::close(dir);
        ms.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - t0).count());
    }
    report(state, "bare synced rename", ms, bytes.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BareSyncedRename)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
