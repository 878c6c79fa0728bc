// The run scene on the game's data, headless on one core. First the busiest frame of a
// dice check: eleven dice rolled over a story, the relics popping their bonuses, frozen in
// the middle of the pops and drawn again and again, against the same frame's drawing
// replayed straight to SDL (every picture copy, filled rectangle and clip the frame made,
// recorded once): the difference is the engine's own share. It is measured at 360 x 640
// and at 1080 x 1920. Then a story line waiting for a tap through the app's real loop: the
// loop must sleep (its wait is endless and the processor time over three seconds near
// zero), offscreen with a blocking wait and in a real window when there is a display.
//
// The recording wraps SDL's drawing calls at link time (see bench/CMakeLists.txt).
#include <benchmark/benchmark.h>

#include "Doorbell.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "engine/app/App.h"
#include "engine/headless/Headless.h"
#include "engine/widget/ScrollView.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "run/RunScene.h"
#include "run/check/DiceCheckPresenter.h"
#include "run/check/WeaponPresenter.h"
#include "scenes/GameScenes.h"
#include "story/TextManager.h"
#include "tavern/HallPresenter.h"

namespace {

// What one frame drew, in order.
struct DrawCall {
    enum Kind { copy, fill, clip } What = copy;
    SDL_Texture* Texture = nullptr;
    bool HasSource = false, HasRect = false;
    SDL_Rect Source{}, Clip{};
    SDL_FRect Rect{};
    Uint8 R = 0, G = 0, B = 0, A = 0;
    SDL_BlendMode Blend = SDL_BLENDMODE_NONE;
};

bool recording = false;
std::vector<DrawCall> recorded;

}  // namespace

extern "C" {
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderFillRectF(SDL_Renderer*, const SDL_FRect*);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);

int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                           const SDL_FRect* dst) {
    if (recording && dst) {
        DrawCall c;
        c.Texture = t;
        c.HasSource = src != nullptr;
        if (src)
            c.Source = *src;
        c.Rect = *dst;
        SDL_GetTextureColorMod(t, &c.R, &c.G, &c.B);
        SDL_GetTextureAlphaMod(t, &c.A);
        SDL_GetTextureBlendMode(t, &c.Blend);
        recorded.push_back(c);
    }
    return __real_SDL_RenderCopyF(r, t, src, dst);
}

int __wrap_SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
    if (recording && rect) {
        DrawCall c;
        c.What = DrawCall::fill;
        c.Rect = *rect;
        SDL_GetRenderDrawColor(r, &c.R, &c.G, &c.B, &c.A);
        SDL_GetRenderDrawBlendMode(r, &c.Blend);
        recorded.push_back(c);
    }
    return __real_SDL_RenderFillRectF(r, rect);
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
    if (recording) {
        DrawCall c;
        c.What = DrawCall::clip;
        c.HasRect = rect != nullptr;
        if (rect)
            c.Clip = *rect;
        recorded.push_back(c);
    }
    return __real_SDL_RenderSetClipRect(r, rect);
}
}

namespace {

using WallClock = std::chrono::steady_clock;

double seconds(WallClock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void replay(SDL_Renderer* renderer, const std::vector<DrawCall>& calls) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const DrawCall& c : calls) {
        switch (c.What) {
            case DrawCall::copy:
                SDL_SetTextureColorMod(c.Texture, c.R, c.G, c.B);
                SDL_SetTextureAlphaMod(c.Texture, c.A);
                SDL_SetTextureBlendMode(c.Texture, c.Blend);
                __real_SDL_RenderCopyF(renderer, c.Texture, c.HasSource ? &c.Source : nullptr,
                                       &c.Rect);
                break;
            case DrawCall::fill:
                SDL_SetRenderDrawColor(renderer, c.R, c.G, c.B, c.A);
                SDL_SetRenderDrawBlendMode(renderer, c.Blend);
                __real_SDL_RenderFillRectF(renderer, &c.Rect);
                break;
            case DrawCall::clip:
                __real_SDL_RenderSetClipRect(renderer, c.HasRect ? &c.Clip : nullptr);
                break;
        }
    }
    SDL_RenderPresent(renderer);
}

// The game's data, loaded once for every benchmark of the program.
struct GameData {
    hd::FolderResourceReader Reader{HD_SOURCE_DATA_DIR};
    hd::Level Rules = hd::Level::Load(Reader, "Master");
    hd::TextManager Text{Reader};
};

GameData& data() {
    static GameData d;
    return d;
}

// A save folder whose run has card 0 of day 1 picked, so the game opens on its story. With
// a big weapon the hero rolls eleven dice in every check and holds the relics that act on
// every check.
std::filesystem::path pickedRun(const char* name, bool bigWeapon) {
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    hd::Store::UseFolder(folder);
    hd::Random rng(1);
    hd::SingleGameContext ctx(data().Rules, rng);
    if (bigWeapon) {
        hd::SingleGameState run = ctx.State();
        for (hd::SpecType spec :
             {hd::SpecType::visual, hd::SpecType::body, hd::SpecType::intel, hd::SpecType::luck})
            *run.Player.Weapon[spec] = std::vector<int32_t>(11, 1);
        // Those that act on every check first, then others the check shows.
        const auto& relics = data().Rules.Relic;
        std::vector<int32_t> held;
        for (const auto& relic : relics.RollLifeUp) {
            if (relic.DiceCond.empty())
                held.push_back(relic.RelicID);
        }
        for (const auto& relic : relics.RollLifeUp)
            held.push_back(relic.RelicID);
        for (const auto& relic : relics.RollLifeUpSpecial)
            held.push_back(relic.RelicID);
        for (int32_t id : data().Rules.FilterWeaponRelic(held)) {
            if (run.Player.Relic.size() < 8 &&
                std::find(run.Player.Relic.begin(), run.Player.Relic.end(), id) ==
                    run.Player.Relic.end())
                run.Player.Relic.push_back(id);
        }
        hd::Store::Save(run);
    }
    hd::SingleGameContext picked(data().Rules, rng);
    picked.PickCard(0);
    return folder;
}

void loadRun(hd::App& app) {
    hd::RunHandOver handOver;
    handOver.Rules = &data().Rules;
    handOver.Text = &data().Text;
    handOver.Rng = std::make_unique<hd::Random>(1);
    hd::LoadRunScene(app, std::move(handOver));
}

bool shown(hd::Headless& d, const std::string& path) {
    hd::Node* n = d.Find(path);
    return n && !n->Destroyed() && n->ActiveInHierarchy();
}

// Records the frame the app stands at once, then draws it again and again: the whole
// engine frame against its draw calls replayed straight to SDL. Prints and counts both.
void measureFrame(benchmark::State& state, hd::App& app, const char* what, int width, int height) {
    SDL_Renderer* renderer = app.Renderer();
    recorded.clear();
    recording = true;
    app.Frame(0);
    recording = false;
    const std::vector<DrawCall> calls = recorded;
    double bare = 0, full = 0;
    for (auto _ : state) {
        auto t0 = WallClock::now();
        replay(renderer, calls);
        auto t1 = WallClock::now();
        app.Frame(0);  // the same moment again: the whole frame, nothing moves on
        auto t2 = WallClock::now();
        bare += seconds(t1 - t0);
        full += seconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    const double share = bare > 0 ? 100 * (full - bare) / bare : 0;
    state.counters["frame_ms"] = 1000 * full / n;
    state.counters["sdl_ms"] = 1000 * bare / n;
    state.counters["engine_ms"] = 1000 * (full - bare) / n;
    state.counters["draw_calls"] = static_cast<double>(calls.size());
    state.counters["engine_percent"] = share;
    std::printf(
        "%s at %d x %d: frame %.3f ms, its %zu draw calls straight to SDL %.3f ms, the "
        "engine's share %.3f ms (%.1f %% of SDL's)\n",
        what, width, height, 1000 * full / n, calls.size(), 1000 * bare / n,
        1000 * (full - bare) / n, share);
}

void BM_CheckWithRelicPops(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const auto folder = pickedRun("hd-bench-check", true);
    hd::Headless driver(HD_SOURCE_DATA_DIR, width, height);
    hd::App& app = driver.GetApp();
    loadRun(app);
    driver.Frame();
    const std::string check = "Main/Overlay/DiceCheck";
    for (int i = 0; i < 2000 && !shown(driver, check); ++i) {
        if (shown(driver, "Main/View/Story"))
            driver.Click("Main/View/Story");
        driver.Advance(0.1);
    }
    if (!shown(driver, check)) {
        state.SkipWithError("the story never reached its check");
        return;
    }
    driver.Advance(hd::DiceCheckPresenter::DiceAt + 0.1);
    for (int i = 0; i < 11; ++i)
        driver.Click(check);
    // Into the pops: the first relics are done, one is at its largest.
    driver.Advance(hd::DiceCheckPresenter::BeforeRelics + 3.5 * hd::WeaponPresenter::PopSeconds);

    measureFrame(state, app, "dice check with relic pops", width, height);
    hd::Store::UseMemory();
    std::filesystem::remove_all(folder);
}
// At the phone's layout size and at a 1080 x 1920 screen (three pixels a unit).
BENCHMARK(BM_CheckWithRelicPops)
    ->Args({360, 640})
    ->Args({1080, 1920})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond);

// The tavern hall at its busiest: every hero seated, the guests, the staff, the balloons
// over the miko and the sister, and the player mid-step on a long walk across the floor.
void BM_HallWalking(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const auto folder = std::filesystem::temp_directory_path() / "hd-bench-hall";
    std::filesystem::remove_all(folder);
    hd::Store::UseFolder(folder);
    hd::UserState user = data().Rules.CreateUserState();
    for (int32_t id = 0; id < data().Rules.Hero.Num; ++id)
        user.Hero[id] = 0;
    user.Ticket = 3;
    hd::Store::Save(user);
    hd::Headless driver(HD_SOURCE_DATA_DIR, width, height);
    hd::App& app = driver.GetApp();
    hd::GameServices services;
    services.Rules = &data().Rules;
    services.Text = &data().Text;
    services.Rng = std::make_unique<hd::Random>(1);
    hd::RegisterGameScenes(app, services);
    app.LoadScene(hd::TavernSceneName);
    driver.Frame();
    driver.Advance(7);  // the curtain gone, the hero walked in, the snackbar come and gone
    hd::Node* view = driver.Find("Tavern/Hall/HallView");
    hd::HallPresenter* hall = view ? view->Get<hd::HallPresenter>() : nullptr;
    if (!hall) {
        state.SkipWithError("the tavern has no hall");
        return;
    }
    // Towards the far corner of the backyard: a long way, through the wall's gap.
    hall->Tavern->Content->AnchoredPosition = {-250, -380};
    hall->OnTavernScroll();
    driver.Advance(0.5);
    driver.Advance(hd::HallPresenter::StepSeconds * 0.5);  // mid-step

    measureFrame(state, app, "tavern hall with the hero walking", width, height);
    hd::Store::UseMemory();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HallWalking)
    ->Args({360, 640})
    ->Args({1080, 1920})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond);

using hd::bench::Doorbell;

// Argument 0: offscreen with a wait that blocks; 1: a real window (under xvfb-run), where
// SDL's own wait blocks in X11.
void BM_StoryWaitingForTap(benchmark::State& state) {
    const bool window = state.range(0) == 1;
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY for a real window (run under xvfb-run)");
        return;
    }
    const auto folder = pickedRun("hd-bench-story", false);
    Doorbell doorbell;
    hd::AppOptions options;
    options.DataDir = HD_SOURCE_DATA_DIR;
    options.Headless = !window;
    if (window)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // an earlier headless app set it offscreen
    else
        options.Wait = [&doorbell](double s) { doorbell.Wait(s); };
    hd::App app(options);
    loadRun(app);
    // The title lifts and the first line types in full.
    for (int i = 0; i < 600; ++i)
        app.Frame(1.0 / 60);
    const double sleepFor = app.SleepFor();
    double cpu = 0, wall = 0;
    int frames = 0;
    for (auto _ : state) {
        std::thread stopper = hd::bench::QuitAfterThreeSeconds(doorbell);
        const int framesBefore = app.FramesRun();
        const double cpuBefore = cpuSeconds();
        const auto wallBefore = WallClock::now();
        app.Run();
        cpu += cpuSeconds() - cpuBefore;
        wall += seconds(WallClock::now() - wallBefore);
        frames += app.FramesRun() - framesBefore;
        stopper.join();
    }
    const double percent = wall > 0 ? 100 * cpu / wall : 0;
    state.counters["cpu_percent"] = percent;
    state.counters["frames_per_second"] = wall > 0 ? frames / wall : 0;
    std::printf(
        "story waiting for a tap (%s): SleepFor %g s, %.2f %% of a core, %.1f frames a "
        "second (goal < 2 %%)\n",
        window ? "window" : "offscreen, blocking wait", sleepFor, percent,
        wall > 0 ? frames / wall : 0);
    hd::Store::UseMemory();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoryWaitingForTap)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
