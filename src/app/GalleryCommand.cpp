#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/Commands.h"
#include "engine/Clock.h"
#include "engine/app/App.h"
#include "engine/gallery/Gallery.h"
#include "engine/platform/PlatformOptions.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/BasePresenter.h"
#include "ui/ModalGallery.h"
#include "ui/Skin.h"

namespace hd {

// hundred-days gallery [--data DIR] [--headless --frames N --screenshot FILE]
//                      [--scale F] [--safe-area L,T,R,B] [--ad-fail prepare|play|skip]
// Opens the engine gallery in a window, or runs it offscreen (and silent) for N frames at
// 60 per second and writes the last frame to FILE. The tavern tune plays and buttons tap.
// The back key (Escape) closes the open dialogs and popups in turn and, with nothing open,
// minimises the window as a phone would. With --scale the window has that many pixels per
// layout unit, as a phone of that density.
int GalleryCommand(const Args& given) {
    Args args = given;
    PlatformOptions device = TakePlatformOptions(args);
    bool headless = false;
    int frames = 60;
    std::string screenshot;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError("gallery: " + a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--frames") {
            const std::string& v = value();
            try {
                frames = std::stoi(v);
            } catch (const std::exception&) {
                throw UsageError("gallery: --frames takes a whole number, not '" + v + "'");
            }
            if (frames < 1)
                throw UsageError("gallery: --frames must be at least 1");
        } else if (a == "--screenshot") {
            screenshot = value();
        } else if (a == "--data") {
            value();
        } else {
            throw UsageError("gallery: unknown option '" + a + "'");
        }
    }
    ManualClock manual;
    AppOptions options;
    options.Title = "百日ダイス — engine gallery";
    options.DataDir = DataDir(args);
    options.Headless = headless;
    if (headless)
        options.Time = &manual;
    if (device.Scale) {
        options.Width = static_cast<int>(App::LayoutWidth * *device.Scale + 0.5f);
        options.Height = static_cast<int>(App::LayoutHeight * *device.Scale + 0.5f);
    }
    options.Device = device;
    App app(options);
    AddModalGallerySection(BackState::Shared());
    bool scaled = device.Scale.has_value();
    app.RegisterScene(GalleryScene, [scaled](App& a) {
        auto root = BuildGallery(a);
        // The density decides the unit only when one is given: a desktop's own DPI would
        // make the phone layout tiny.
        if (scaled)
            root->AddComponent<BasePresenter>();
        return root;
    });
    BackKeyListener::Ensure(app.Root(), BackState::Shared(), app.Platform().Task());
    skin::StyleFocus(app.GetInput().GetFocus());
    app.LoadScene(GalleryScene);
    if (headless) {
        const double step = 1.0 / 60;
        for (int i = 0; i < frames && app.Running(); ++i) {
            manual.Advance(step);
            app.Frame(step);
        }
    } else {
        app.Run();
    }
    if (!screenshot.empty()) {
        if (!app.Screenshot(screenshot))
            return 1;
        std::printf("gallery: wrote %s\n", screenshot.c_str());
    }
    return 0;
}

}  // namespace hd
