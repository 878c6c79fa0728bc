// What the engine adds to a frame, measured against SDL alone in the same process: a bare
// clear-and-present frame and a frame of the gallery with thirty moving pictures and ten
// texts over it, alternately, on the same offscreen software renderer at 360 x 640. The
// ratio of the two is the engine's overhead (goal: under 2); the same pieces over a plain
// backdrop show how much of it is the gallery's own overdraw. Then the processor time the
// gallery costs while nothing on it moves, through the real main loop with its sleeping
// (goal: under 2 % of a core).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "engine/app/App.h"
#include "engine/gallery/Gallery.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/BackState.h"
#include "ui/ModalGallery.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

hd::AppOptions headlessOptions() {
    hd::AppOptions options;
    options.Headless = true;
    options.DataDir = HD_SOURCE_DATA_DIR;
    return options;
}

void bob(hd::Node& node, float home, float reach, double period) {
    hd::MoveYTo(node, home + reach, period / 2)->OnComplete([&node, home, reach, period] {
        hd::MoveYTo(node, home, period / 2)->OnComplete([&node, home, reach, period] {
            bob(node, home, reach, period);
        });
    });
}

// Thirty heroes walking in place and ten captions, over the whole gallery (overGallery) or
// over a plain backdrop (the same pieces alone).
std::unique_ptr<hd::Node> benchScene(hd::App& app, bool overGallery) {
    std::unique_ptr<hd::Node> root;
    if (overGallery) {
        root = hd::BuildGallery(app);
    } else {
        root = std::make_unique<hd::Node>("Plain");
        root->AddComponent<hd::Image>(hd::Color::Rgba8(0x16, 0x19, 0x2c));
    }
    hd::Node& layer = root->Add("BenchLayer");
    layer.Stretch();
    for (int i = 0; i < 30; ++i) {
        hd::Node& hero = layer.Add("Hero" + std::to_string(i));
        float x = 30.0f + (i % 6) * 60.0f, y = 120.0f + (i / 6) * 90.0f;
        hero.Place({0, 0}, {x, y}, {48, 48});
        hero.AddComponent<hd::Image>().LoadFrame("Hero/" + std::to_string(i % 6), 1);
    }
    for (int i = 0; i < 10; ++i) {
        hd::Node& caption = layer.Add("Caption" + std::to_string(i));
        caption.Place({0, 0}, {180, 90.0f + i * 50.0f}, {320, 20});
        caption.AddComponent<hd::Text>("百日目の酒場 " + std::to_string(i + 1) + " 番テーブル", 14);
    }
    return root;
}

void BM_FrameAgainstBareSdl(benchmark::State& state) {
    bool overGallery = state.range(0) != 0;
    hd::App app(headlessOptions());
    app.RegisterScene("Busy", [overGallery](hd::App& a) { return benchScene(a, overGallery); });
    app.LoadScene("Busy");
    app.Frame(0);
    hd::Node& layer = *app.SceneRoot()->Find("BenchLayer");
    for (int i = 0; i < 30; ++i) {
        hd::Node& hero = *layer.Find("Hero" + std::to_string(i));
        bob(hero, hero.AnchoredPosition.y, 12, 0.6 + 0.05 * (i % 5));
    }
    SDL_Renderer* renderer = app.Renderer();
    const double step = 1.0 / 60;
    double bare = 0, full = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        auto t1 = Clock::now();
        app.Frame(step);
        auto t2 = Clock::now();
        bare += seconds(t1 - t0);
        full += seconds(t2 - t1);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = 1000 * bare / n;
    state.counters["gallery_ms"] = 1000 * full / n;
    state.counters["ratio"] = bare > 0 ? full / bare : 0;
    std::printf("%s: frame %.3f ms, bare SDL frame %.3f ms, ratio %.2f (goal < 2)\n",
                overGallery ? "over the gallery" : "alone", 1000 * full / n, 1000 * bare / n,
                bare > 0 ? full / bare : 0);
}
// 1: the pieces over the whole widget gallery; 0: the same pieces alone.
BENCHMARK(BM_FrameAgainstBareSdl)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// 0: the offscreen driver, whose event wait polls every millisecond; 1: a real window
// (needs a display, such as Xvfb), where the wait blocks until something happens.
void BM_StillGalleryCpu(benchmark::State& state) {
    bool window = state.range(0) != 0;
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY for a real window");
        return;
    }
    hd::AppOptions options = headlessOptions();
    options.Headless = !window;
    // A headless app earlier in this process leaves SDL set to the offscreen driver.
    if (window)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    hd::App app(options);
    hd::AddModalGallerySection(hd::BackState::Shared());
    hd::RegisterGallery(app);
    app.LoadScene(hd::GalleryScene);
    app.Frame(0);
    app.Frame(0);
    double cpu = 0, wall = 0;
    int frames = 0;
    for (auto _ : state) {
        int framesBefore = app.FramesRun();
        std::thread stopper([] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        double cpuBefore = cpuSeconds();
        auto wallBefore = Clock::now();
        app.Run();
        cpu += cpuSeconds() - cpuBefore;
        wall += seconds(Clock::now() - wallBefore);
        frames += app.FramesRun() - framesBefore;
        stopper.join();
    }
    state.counters["frames_per_second"] = wall > 0 ? frames / wall : 0;
    double percent = wall > 0 ? 100 * cpu / wall : 0;
    state.counters["cpu_percent"] = percent;
    std::printf("still gallery (%s): %.2f %% of a core (goal < 2 %%)\n",
                window ? "window" : "offscreen", percent);
}
BENCHMARK(BM_StillGalleryCpu)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
