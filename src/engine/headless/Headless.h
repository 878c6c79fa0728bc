#pragma once
// Drives the app without a screen, for tests and tools: SDL's offscreen video and a
// software renderer, a manual clock that moves only when told, frames at a fixed step,
// and the player's gestures by node or by point. Points are in stage units (y up).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/app/App.h"

namespace hd {

class Headless {
public:
    static constexpr double Step = 1.0 / 60;

    explicit Headless(std::filesystem::path dataDir, int width = 360, int height = 640);

    App& GetApp() { return *app; }
    ManualClock& GetClock() { return clock; }

    // Runs frames of Step seconds (the last one shorter) until `seconds` have passed.
    void Advance(double seconds);
    // One frame of Step seconds.
    void Frame() { Advance(Step); }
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
    std::unique_ptr<App> app;
};

}  // namespace hd
