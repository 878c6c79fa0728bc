#pragma once
// Drives the app without a screen, for tests and tools: SDL's offscreen video and a
// software renderer, silent audio, a recorded stand-in for the device, a manual clock that
// moves only when told, frames at a fixed step, and the player's gestures by node or by
// point. Points are in stage units (y up).
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/app/App.h"
#include "engine/headless/HeadlessPlatform.h"

namespace hd {

class Headless {
public:
    static constexpr double Step = 1.0 / 60;

    explicit Headless(std::filesystem::path dataDir, int width = 360, int height = 640);
    // The given options, run headless on the manual clock. Without a platform factory the
    // app gets the recorded device; without a Wait its sleeps move the manual clock.
    explicit Headless(AppOptions options);

    App& GetApp() { return *app; }
    ManualClock& GetClock() { return clock; }
    // What the app asked of the recorded device (links, notices, the background).
    HeadlessDevice& Device() { return device; }

    // Runs frames of Step seconds (the last one shorter) until `seconds` have passed.
    void Advance(double seconds);
    // One frame of Step seconds.
    void Frame() { Advance(Step); }
    // One turn of the app's own loop (App::RunOnce): where it would sleep, the manual
    // clock moves by the time it asked for (nothing for an endless wait) and Sleeps()
    // keeps the request.
    void Turn() { app->RunOnce(); }
    const std::vector<double>& Sleeps() const { return sleeps; }
    // Loads a registered scene and runs the frame that builds it.
    void Load(const std::string& scene);

    // Presses and releases at the centre of the node; true when that reached the node's
    // own button (not something covering it) and the button took the click.
    bool Click(Node& node);
    bool Click(const std::string& path);
    void Tap(Vec2 point);
    // Presses at from, moves to `to` in `moves` steps, one frame apart over `seconds`, and
    // lets go there.
    void Drag(Vec2 from, Vec2 to, int moves = 6, double seconds = 0.1);
    void Back();
    // A key pressed and released through SDL's event queue, then one frame.
    void Press(SDL_Keycode key, Uint16 mods = 0);
    // A controller's button pressed and released, or its left stick leant (x, y in -1..1)
    // and let go, the same way.
    void Pad(SDL_GameControllerButton button);
    void Stick(Vec2 lean);

    // A node by path from the stage ("Scene/Panel/OK"), else from the scene root ("Panel/OK").
    Node* Find(const std::string& path);
    Node& Get(const std::string& path);
    bool Screenshot(const std::string& file);
    void Resize(int width, int height);
    // Lays the tree out now, so that rectangles are current.
    void Layout();

private:
    Vec2 toPixels(Vec2 point);

    ManualClock clock;
    HeadlessDevice device;
    ManualTimers timers{clock};
    std::vector<double> sleeps;
    std::unique_ptr<App> app;
};

}  // namespace hd
