// Time from start to the first drawn frame: the game opening on a saved run (its data
// loaded, the app and its window made, the run scene built and its first frame presented)
// against a bare SDL window that clears and presents once (goal: at most 1.5 times it).
// Each start is a fresh process of this program (`--child game|bare`) timed by its parent
// from the spawn to the line the child prints after its first present; closing down is not
// counted. In a real window when there is a display (run under xvfb-run), else offscreen.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "context/SingleGameContext.h"
#include "context/Store.h"
#include "engine/app/App.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "run/RunScene.h"
#include "sim/CachedResourceReader.h"
#include "story/TextManager.h"

extern char** environ;

namespace {

const auto saveFolder = std::filesystem::temp_directory_path() / "hd-bench-startup";

bool inWindow() {
    return std::getenv("DISPLAY") != nullptr;
}

void drawn() {
    std::fputs("drawn\n", stdout);
    std::fflush(stdout);
}

// What the game does on start (GameCommand), up to the first frame on screen.
int game() {
    hd::FolderResourceReader folder(HD_SOURCE_DATA_DIR);
    hd::CachedResourceReader reader(folder);
    const hd::Level level = hd::Level::Load(reader, "Master");
    hd::TextManager text(reader);
    hd::Store::UseFolder(saveFolder);
    hd::AppOptions options;
    options.DataDir = HD_SOURCE_DATA_DIR;
    options.Headless = !inWindow();
    hd::App app(options);
    hd::RunHandOver handOver;
    handOver.Rules = &level;
    handOver.Text = &text;
    hd::LoadRunScene(app, std::move(handOver));
    app.Frame(1.0 / 60);
    drawn();
    return 0;
}

int bare() {
    if (!inWindow()) {  // offscreen as the game's headless app: no OpenGL behind the window
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return 1;
    const Uint32 shown = inWindow() ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          360, 640, SDL_WINDOW_RESIZABLE | shown);
    const Uint32 flags =
        inWindow() ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (!renderer && window)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 0x16, 0x19, 0x2c, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    drawn();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// A saved run with card 0 of day 1 picked: the game opens on its story.
void saveRun() {
    std::filesystem::remove_all(saveFolder);
    hd::FolderResourceReader reader(HD_SOURCE_DATA_DIR);
    const hd::Level level = hd::Level::Load(reader, "Master");
    hd::Store::UseFolder(saveFolder);
    hd::Random rng(1);
    hd::SingleGameContext ctx(level, rng);
    ctx.PickCard(0);
    hd::Store::UseMemory();
}

// Milliseconds from the spawn to the child's line; negative when it failed.
double timeStart(const char* self, const char* kind) {
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char child[] = "--child";
    std::string k = kind;
    char* argv[] = {const_cast<char*>(self), child, k.data(), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int err = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double ms = -1;
    if (err == 0) {
        char buffer[64];
        std::string got;
        ssize_t n = 0;
        while (got.find('\n') == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0)
            got.append(buffer, static_cast<size_t>(n));
        if (got.rfind("drawn", 0) == 0)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count();
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return std::strcmp(argv[2], "game") == 0 ? game() : bare();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    saveRun();
    std::vector<double> gameMs, bareMs;
    for (int i = 0; i < rounds; ++i) {  // side by side, so that noise hits both alike
        const double b = timeStart("/proc/self/exe", "bare");
        const double g = timeStart("/proc/self/exe", "game");
        if (b < 0 || g < 0) {
            std::fprintf(stderr, "a start failed (bare %.1f, game %.1f)\n", b, g);
            return 1;
        }
        bareMs.push_back(b);
        gameMs.push_back(g);
    }
    const double game = median(gameMs), bare = median(bareMs);
    std::printf(
        "start to the first drawn frame (%s, median of %d): game on a saved run %.1f ms, bare SDL "
        "window %.1f ms, ratio %.2f (goal <= 1.5)\n",
        inWindow() ? "window" : "offscreen", rounds, game, bare, bare > 0 ? game / bare : 0);
    std::filesystem::remove_all(saveFolder);
    return 0;
}
