// How much processor a screen costs when nothing on it moves: the app's real main loop
// runs for two seconds on a still screen and the process's CPU time is compared with the
// wall time. The loop should sleep until an event or a due routine, so this stays near
// zero; a routine that wakes once a second (a blinking hint) may add a frame a second.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/app/App.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

hd::Routine blinkEverySecond(hd::Node* node) {
    while (true) {
        co_await hd::WaitSeconds(1);
        node->SetActive(!node->ActiveSelf());
    }
}

std::unique_ptr<hd::Node> stillScene(bool blinking) {
    auto root = std::make_unique<hd::Node>("Still");
    for (int i = 0; i < 50; ++i) {
        hd::Node& tile = root->Add("Tile" + std::to_string(i));
        tile.Place({0, 0}, {36.0f + (i % 8) * 40.0f, 40.0f + (i / 8) * 40.0f}, {36, 36});
        tile.AddComponent<hd::Image>(hd::Color{0.2f, 0.4f, 0.8f, 1});
    }
    hd::Node& hint = root->Add("Hint");
    hint.Place({0, 0}, {180, 600}, {300, 24});
    hint.AddComponent<hd::Text>("タップしてはじめる", 16);
    if (blinking) {
        hint.StartRoutine(blinkEverySecond(&hint));
    }
    return root;
}

void staticScreen(benchmark::State& state, bool blinking) {
    hd::AppOptions options;
    options.Headless = true;
    options.DataDir = HD_SOURCE_DATA_DIR;
    hd::App app(options);
    app.RegisterScene("Still", [blinking](hd::App&) { return stillScene(blinking); });
    app.LoadScene("Still");
    app.Frame(0);
    app.Frame(0);
    double cpu = 0;
    double wall = 0;
    int frames = 0;
    for (auto _ : state) {
        // Another thread ends the loop after two seconds; SDL_PushEvent may be called from any.
        std::thread stopper([] {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        int framesBefore = app.FramesRun();
        double cpuBefore = cpuSeconds();
        auto wallBefore = std::chrono::steady_clock::now();
        app.Run();
        cpu += cpuSeconds() - cpuBefore;
        wall +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        frames += app.FramesRun() - framesBefore;
        stopper.join();
    }
    state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["frames_per_second"] = wall > 0 ? frames / wall : 0;
}

void BM_StillScreen(benchmark::State& state) {
    staticScreen(state, false);
}
void BM_StillScreenWithBlinkingHint(benchmark::State& state) {
    staticScreen(state, true);
}
BENCHMARK(BM_StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StillScreenWithBlinkingHint)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
