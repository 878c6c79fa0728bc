// What one frame of the interface engine costs on one core. First against SDL alone in the
// same process: a bare clear-and-present frame and a frame of the gallery with thirty
// moving pictures and ten texts over it, alternately, on the same offscreen software
// renderer at 360 x 640; the ratio is printed (goal: under 2), with the frame split into
// its layout and drawing, and the same pieces over a plain backdrop beside it. Then a busy
// screen (two hundred pictures, twenty texts and forty moving things), and the tweener and
// routine runner on their own with many animations in flight. A phone frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweener.h"
#include "engine/gallery/Gallery.h"
#include "engine/headless/Headless.h"
#include "engine/node/NodeTweens.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace {

const std::filesystem::path dataDir = HD_SOURCE_DATA_DIR;

// Rows of coloured tiles with labels; every fifth tile slides back and forth for ever.
std::unique_ptr<hd::Node> busyScene() {
    auto root = std::make_unique<hd::Node>("Busy");
    for (int i = 0; i < 200; ++i) {
        hd::Node& tile = root->Add("Tile" + std::to_string(i));
        tile.Place({0, 0}, {18.0f + (i % 10) * 36.0f, 20.0f + (i / 10) * 30.0f}, {32, 26});
        tile.AddComponent<hd::Image>(hd::Color{(i % 7) / 7.0f, (i % 3) / 3.0f, 0.8f, 0.9f});
        if (i % 10 == 0) {
            hd::Node& label = root->Add("Label" + std::to_string(i));
            label.Place({0, 0}, {180, 20.0f + (i / 10) * 30.0f}, {300, 24});
            label.AddComponent<hd::Text>("百日ダイス " + std::to_string(i), 16);
        }
    }
    return root;
}

using WallClock = std::chrono::steady_clock;

double seconds(WallClock::duration d) {
    return std::chrono::duration<double>(d).count();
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
std::unique_ptr<hd::Node> heroesScene(hd::App& app, bool overGallery) {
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

// Each iteration runs a bare SDL frame, then a whole engine frame; the layout and drawing
// of the same tree are timed apart afterwards (outside the ratio), to show where it goes:
// the rest of a frame is events, tweens, updates and the present.
void BM_FrameAgainstBareSdl(benchmark::State& state) {
    bool overGallery = state.range(0) != 0;
    hd::Headless driver(dataDir);
    hd::App& app = driver.GetApp();
    app.RegisterScene("Busy", [overGallery](hd::App& a) { return heroesScene(a, overGallery); });
    driver.Load("Busy");
    driver.Frame();
    hd::Node& layer = *app.SceneRoot()->Find("BenchLayer");
    for (int i = 0; i < 30; ++i) {
        hd::Node& hero = *layer.Find("Hero" + std::to_string(i));
        bob(hero, hero.AnchoredPosition.y, 12, 0.6 + 0.05 * (i % 5));
    }
    SDL_Renderer* renderer = app.Renderer();
    double bare = 0, full = 0, layout = 0, draw = 0;
    for (auto _ : state) {
        auto t0 = WallClock::now();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        auto t1 = WallClock::now();
        driver.Frame();
        auto t2 = WallClock::now();
        state.PauseTiming();
        auto t3 = WallClock::now();
        app.GetStage().Layout(app.LayoutSize());
        auto t4 = WallClock::now();
        app.Draw();
        SDL_RenderFlush(renderer);  // SDL queues drawing until the present; run it here
        auto t5 = WallClock::now();
        state.ResumeTiming();
        bare += seconds(t1 - t0);
        full += seconds(t2 - t1);
        layout += seconds(t4 - t3);
        draw += seconds(t5 - t4);
    }
    double n = static_cast<double>(state.iterations());
    double ratio = bare > 0 ? full / bare : 0;
    state.counters["bare_ms"] = 1000 * bare / n;
    state.counters["frame_ms"] = 1000 * full / n;
    state.counters["ratio"] = ratio;
    std::printf(
        "%s: engine frame %.3f ms, bare SDL frame %.3f ms, ratio %.2f (goal < 2); "
        "a still layout pass %.3f ms, a redraw %.3f ms\n",
        overGallery ? "over the gallery" : "alone", 1000 * full / n, 1000 * bare / n, ratio,
        1000 * layout / n, 1000 * draw / n);
}
// 1: the pieces over the whole widget gallery; 0: the same pieces alone.
BENCHMARK(BM_FrameAgainstBareSdl)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void slideForever(hd::Node& node) {
    float home = node.AnchoredPosition.x;
    hd::MoveXTo(node, home + 20, 0.5)->OnComplete([&node, home] {
        hd::MoveXTo(node, home, 0.5)->OnComplete([&node] { slideForever(node); });
    });
}

void BM_BusyScreenFrame(benchmark::State& state) {
    hd::Headless driver(dataDir);
    driver.GetApp().RegisterScene("Busy", [](hd::App&) { return busyScene(); });
    driver.Load("Busy");
    hd::Node& scene = *driver.GetApp().SceneRoot();
    for (int i = 0; i < 200; i += 5) {
        slideForever(*scene.Find("Tile" + std::to_string(i)));
    }
    for (auto _ : state) {
        driver.Frame();
    }
    state.SetItemsProcessed(state.iterations());  // items per second = frames per second
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMillisecond);

void BM_TweenerUpdate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    hd::Tweener tweener;
    std::vector<float> values(static_cast<std::size_t>(count));
    auto refill = [&] {
        for (int i = 0; i < count; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            if (i % 4 == 0) {
                // A quarter of them inside sequences, as screens build them.
                auto seq = tweener.NewSequence();
                seq->Append(tweener.To<float>(
                                v, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5))
                    .AppendCallback([] {})
                    .Append(tweener.To<float>(
                        v, [v] { return *v; }, [v](float x) { *v = x; }, 0.0f, 0.5));
            } else {
                tweener.To<float>(
                    v, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0);
            }
        }
    };
    refill();
    int frame = 0;
    for (auto _ : state) {
        tweener.Update(1.0 / 60);
        if (++frame % 60 == 0) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);  // tween steps per second
}
BENCHMARK(BM_TweenerUpdate)->Arg(100)->Arg(1000);

hd::Routine blink(int* ticks) {
    while (true) {
        co_await hd::WaitSeconds(0.1);
        ++*ticks;
    }
}

void BM_RoutineRunnerUpdate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    hd::RoutineRunner runner;
    int ticks = 0;
    for (int i = 0; i < count; ++i) {
        runner.Start(blink(&ticks));
    }
    for (auto _ : state) {
        runner.Update(1.0 / 60);
        benchmark::DoNotOptimize(runner.NextDue());
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * count);  // routine checks per second
}
BENCHMARK(BM_RoutineRunnerUpdate)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
