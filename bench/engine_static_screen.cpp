// How much processor a screen costs when nothing on it moves: the app's real main loop
// runs for a few seconds on a still screen and the process's CPU time is compared with
// the wall time (goal: under 2 % of a core). The loop sleeps until an event or the next
// routine or tween that is due; a hint that blinks once a second adds a frame a second.
//
// How the loop sleeps decides what is measured. SDL's offscreen driver cannot block in
// SDL_WaitEventTimeout: SDL polls its queue every millisecond there, a cost of SDL, not of
// the game. So each screen is measured three ways: through SDL's own wait offscreen (what
// the tests' driver pays), with a wait that truly blocks (what our loop itself costs), and
// in a real window when there is a display (run under xvfb-run), where X11 blocks.
#include <benchmark/benchmark.h>

#include "Doorbell.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/app/App.h"
#include "engine/gallery/Gallery.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/BackState.h"
#include "ui/ModalGallery.h"

namespace {

using WallClock = std::chrono::steady_clock;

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
    root->AddComponent<hd::Image>(hd::Color::Rgba8(0x16, 0x19, 0x2c));
    for (int i = 0; i < 50; ++i) {
        hd::Node& tile = root->Add("Tile" + std::to_string(i));
        tile.Place({0, 0}, {36.0f + (i % 8) * 40.0f, 40.0f + (i / 8) * 40.0f}, {36, 36});
        tile.AddComponent<hd::Image>(hd::Color{0.2f, 0.4f, 0.8f, 1});
    }
    hd::Node& hint = root->Add("Hint");
    hint.Place({0, 0}, {180, 600}, {300, 24});
    hint.AddComponent<hd::Text>("タップしてはじめる", 16);
    // On the scene's root: routines of a hidden node wait until it shows again.
    if (blinking)
        root->StartRoutine(blinkEverySecond(&hint));
    return root;
}

enum class Screen { still, blinking, gallery };
enum class Sleep { sdlOffscreen, blocking, window };

const char* name(Screen s) {
    return s == Screen::still      ? "still screen"
           : s == Screen::blinking ? "blinking hint"
                                   : "gallery";
}
const char* name(Sleep s) {
    return s == Sleep::sdlOffscreen ? "offscreen, SDL's wait"
           : s == Sleep::blocking   ? "offscreen, blocking wait"
                                    : "window";
}

using hd::bench::Doorbell;

void stillCpu(benchmark::State& state) {
    auto screen = static_cast<Screen>(state.range(0));
    auto sleep = static_cast<Sleep>(state.range(1));
    if (sleep == Sleep::window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY for a real window (run under xvfb-run)");
        return;
    }
    Doorbell doorbell;
    hd::AppOptions options;
    options.DataDir = HD_SOURCE_DATA_DIR;
    options.Headless = sleep != Sleep::window;
    if (sleep == Sleep::blocking)
        options.Wait = [&doorbell](double seconds) { doorbell.Wait(seconds); };
    // A headless app earlier in this process leaves SDL set to the offscreen driver.
    if (sleep == Sleep::window)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    hd::App app(options);
    if (screen == Screen::gallery) {
        hd::AddModalGallerySection(hd::BackState::Shared());
        hd::RegisterGallery(app);
        app.LoadScene(hd::GalleryScene);
    } else {
        bool blinking = screen == Screen::blinking;
        app.RegisterScene("Still", [blinking](hd::App&) { return stillScene(blinking); });
        app.LoadScene("Still");
    }
    // The gallery's tune fades in over half a second: let it settle first.
    for (int i = 0; i < 60; ++i) {
        app.Frame(1.0 / 60);
    }
    double cpu = 0, wall = 0;
    int frames = 0;
    for (auto _ : state) {
        std::thread stopper = hd::bench::QuitAfterThreeSeconds(doorbell);
        int framesBefore = app.FramesRun();
        double cpuBefore = cpuSeconds();
        auto wallBefore = WallClock::now();
        app.Run();
        cpu += cpuSeconds() - cpuBefore;
        wall += std::chrono::duration<double>(WallClock::now() - wallBefore).count();
        frames += app.FramesRun() - framesBefore;
        stopper.join();
    }
    double percent = wall > 0 ? 100 * cpu / wall : 0;
    state.counters["cpu_percent"] = percent;
    state.counters["frames_per_second"] = wall > 0 ? frames / wall : 0;
    std::printf("%s (%s): %.2f %% of a core, %.1f frames a second (goal < 2 %%)\n", name(screen),
                name(sleep), percent, wall > 0 ? frames / wall : 0);
}

// Screen: 0 still, 1 blinking hint, 2 the gallery. Sleep: 0 SDL's offscreen wait, 1 a
// blocking wait, 2 a real window.
BENCHMARK(stillCpu)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
