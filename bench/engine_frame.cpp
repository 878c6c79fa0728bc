// What one frame of the interface engine costs on one core: a busy screen (two hundred
// pictures, twenty texts and forty moving things) drawn with the software renderer, and
// the tweener and routine runner on their own with many animations in flight. A phone
// frame is 16.7 ms; the busy screen should stay well under it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweener.h"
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
