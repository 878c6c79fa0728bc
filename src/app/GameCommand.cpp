#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Commands.h"
#include "context/SaveDir.h"
#include "context/Store.h"
#include "engine/app/App.h"
#include "engine/platform/PlatformOptions.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "run/RunScene.h"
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
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER"); driver && *driver)
        return true;
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

// hundred-days [--data DIR] [--save-dir DIR] [--scale F] [--safe-area L,T,R,B]
//              [--ad-fail prepare|play|skip]
// Opens the game window on the saved run (or a new one) and plays it.
int GameCommand(const Args& given) {
    Args args = given;
    PlatformOptions device = TakePlatformOptions(args);
    std::optional<std::filesystem::path> saveDir;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--data" || a == "--save-dir") && i + 1 >= args.size())
            throw UsageError(a + " needs a value");
        if (a == "--data") {
            ++i;
        } else if (a == "--save-dir") {
            saveDir = args[++i];
        } else {
            throw UsageError("unknown option '" + a + "'");
        }
    }
    const std::filesystem::path data = DataDir(args);
    if (!std::filesystem::is_directory(data / "Master")) {
        std::fprintf(stderr, "hundred-days: no game data in %s; pass --data DIR\n", data.c_str());
        return 1;
    }
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "hundred-days: no display to open the game window on (DISPLAY is not "
                     "set); try 'hundred-days sim' for headless runs\n");
        return 1;
    }
    FolderResourceReader folder(data);
    CachedResourceReader reader(folder);
    const Level level = Level::Load(reader, "Master");
    TextManager text(reader);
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
    App app(options);
    BackKeyListener::Ensure(app.Root(), BackState::Shared(), app.Platform().Task());
    RunHandOver handOver;
    handOver.Rules = &level;
    handOver.Text = &text;
    LoadRunScene(app, std::move(handOver));
    app.Run();
    return 0;
}

}  // namespace hd
