#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Commands.h"
#include "app/ScriptedPlay.h"
#include "context/SaveDir.h"
#include "context/SaveFile.h"
#include "context/Store.h"
#include "engine/app/App.h"
#include "engine/headless/Headless.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/platform/WebPage.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "scenes/GameScenes.h"
#include "sim/CachedResourceReader.h"
#include "story/TextManager.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/BasePresenter.h"

namespace hd {

namespace {

// Whether a window can be opened at all: SDL's own drivers decide, but a desktop without
// a display is better told in one line than by SDL's error.
bool haveDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER"); driver && *driver)
        return true;
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

// hundred-days [--data DIR] [--save-dir DIR] [--seed S] [--scale F] [--safe-area L,T,R,B]
//              [--ad-fail prepare|play|skip] [--headless --script FILE]
// Opens the game window at the entrance: the prologue on the first launch, else the tavern. With
// --headless the game runs offscreen on a virtual clock, played by the script (ScriptedPlay.h).
int GameCommand(const Args& given) {
    Args args = given;
    PlatformOptions device = TakePlatformOptions(args);
    std::optional<std::filesystem::path> saveDir;
    std::optional<uint64_t> seed;
    bool headless = false;
    std::string script;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool valued = a == "--data" || a == "--save-dir" || a == "--seed" || a == "--script";
        if (valued && i + 1 >= args.size())
            throw UsageError(a + " needs a value");
        if (a == "--data") {
            ++i;
        } else if (a == "--save-dir") {
            saveDir = args[++i];
        } else if (a == "--seed") {
            const std::string& v = args[++i];
            try {
                size_t used = 0;
                seed = std::stoull(v, &used);
                if (used != v.size())
                    throw std::invalid_argument(v);
            } catch (const std::exception&) {
                throw UsageError("--seed takes a whole number, not '" + v + "'");
            }
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--script") {
            script = args[++i];
        } else {
            throw UsageError("unknown option '" + a + "'");
        }
    }
    if (headless != !script.empty())
        throw UsageError("--headless and --script go together");
    const std::filesystem::path data = DataDir(args);
    if (!std::filesystem::is_directory(data / "Master")) {
        std::fprintf(stderr, "hundred-days: no game data in %s; pass --data DIR\n", data.c_str());
        return 1;
    }
    if (!headless && !haveDisplay()) {
        std::fprintf(stderr,
                     "hundred-days: no display to open the game window on (DISPLAY is not "
                     "set); try 'hundred-days sim' for headless runs\n");
        return 1;
    }
    std::ifstream scriptFile;
    if (headless) {
        scriptFile.open(script);
        if (!scriptFile) {
            std::fprintf(stderr, "hundred-days: cannot read the script %s\n", script.c_str());
            return 1;
        }
    }
    // What the scenes read for as long as the game runs. In a browser the page turns
    // the loop after this frame has gone, so there it stays on the heap for the page's life.
    struct Held {
        explicit Held(const std::filesystem::path& data)
            : folder(data), reader(folder), level(Level::Load(reader, "Master")), text(reader) {}
        FolderResourceReader folder;
        CachedResourceReader reader;
        const Level level;
        TextManager text;
        GameServices services;
    };
    auto held = std::make_unique<Held>(data);
    GameServices& services = held->services;
    services.Rules = &held->level;
    services.Text = &held->text;
    if (seed)
        services.Rng = std::make_unique<Random>(*seed);
    services.DensityUnit = device.Scale.has_value();
#ifdef __EMSCRIPTEN__
    // The page mounts the browser's database here before the game starts.
    if (!saveDir)
        saveDir = "/save";
    SaveFile::SetAfterWrite(web::FlushSaves);
#endif
    const std::filesystem::path saves = ResolveSaveDir(saveDir);
    Store::UseFolder(saves);
    device.SaveDir = saves;

    AppOptions options;
    options.DataDir = data;
    if (device.Scale) {
        options.Width = static_cast<int>(App::LayoutWidth * *device.Scale + 0.5f);
        options.Height = static_cast<int>(App::LayoutHeight * *device.Scale + 0.5f);
    }
    options.Device = device;
#ifdef __EMSCRIPTEN__
    const PixelSize page = web::PageSize();
    options.Width = page.Width;
    options.Height = page.Height;
#endif
    auto start = [&](App& app) {
        BackKeyListener::Ensure(app.Root(), BackState::Shared(), app.Platform().Task());
        RegisterGameScenes(app, services);
        app.LoadScene(EntranceSceneName);
    };
    if (headless) {
        Headless driver(options);
        start(driver.GetApp());
        driver.Frame();
        try {
            PlayScript(driver, scriptFile, script, std::cout);
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "hundred-days: %s\n", e.what());
            return 3;
        }
        return 0;
    }
#ifdef __EMSCRIPTEN__
    App& app = *new App(options);
    held.release();
    start(app);
    // Closing a page is starting it again: the run saved, it goes on where it was.
    app.Run(web::ReloadPage);
#else
    App app(options);
    start(app);
    app.Run();
#endif
    return 0;
}

}  // namespace hd
