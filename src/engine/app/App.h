#pragma once
// The app: one portrait window, the node stage with its scenes, the audio and the device's
// services, and the main loop that runs a frame as events, platform events, routines and
// tweens, per-frame updates, the safe point, layout, drawing. When nothing moves the loop
// sleeps until the next event or the next routine or tween that is due. Layout units are
// fitted to the window so that 360 x 640 always shows (the root scaler); the stage fills
// the rest of the window.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Signal.h"
#include "engine/anim/Tweener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/node/Stage.h"
#include "engine/platform/Platform.h"
#include "engine/render/PictureCopies.h"
#include "engine/resource/Resources.h"

namespace hd {

class App;

struct AppOptions {
    std::string Title = "百日ダイス";
    // The window at start, in pixels; it can be resized.
    int Width = 360;
    int Height = 640;
    std::filesystem::path DataDir = "data";
    // SDL's offscreen video and a software renderer, no vsync: for tests and tools.
    bool Headless = false;
    // Where time comes from; the app reads its own real clock when null.
    Clock* Time = nullptr;
    // The desktop's stand-ins for the phone: --scale, --safe-area, --ad-fail.
    PlatformOptions Device;
    // Builds the device's services in place of the desktop's (the headless driver's fakes).
    std::function<std::unique_ptr<Platform>(App&)> MakePlatform;
    // How the loop sleeps when nothing is due for `seconds` (infinity: until an event).
    // By default it waits on SDL's event queue, which any event ends early.
    std::function<void(double seconds)> Wait;
};

class App {
public:
    // The smallest layout the root scaler always fits in the window, in units.
    static constexpr float LayoutWidth = 360;
    static constexpr float LayoutHeight = 640;

    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The app that is running; screens reach the tweener and the pictures through it.
    static App& Current();
    static bool Exists() { return current != nullptr; }

    // A scene is a root node made by a factory registered under its name.
    using SceneFactory = std::function<std::unique_ptr<Node>(App&)>;
    void RegisterScene(const std::string& name, SceneFactory factory);
    // Switches at the frame's safe point: the old scene's nodes are destroyed (all but those
    // marked to live across scenes), its tweens killed, and the new scene is built.
    void LoadScene(const std::string& name);
    // Raised at the safe point of a switch, with the new scene's name, just before the old
    // scene's nodes are destroyed: what outlives scenes drops what pointed into the old one
    // (the back key's stack).
    Signal<const std::string&> OnSceneSwitch;
    const std::string& SceneName() const { return sceneName; }
    Node* SceneRoot() const { return scene; }

    // Runs turns of the loop until Quit or the window closes, then finished. In a browser
    // it hands the loop to the page and does not return (engine/platform/MainLoop.h).
    void Run(std::function<void()> finished = {});
    // One turn of the loop: sleeps while nothing is due, then runs a frame if the time
    // slept brought something due, an event changed something, or something moves.
    void RunOnce();
    void Quit() { running = false; }
    bool Running() const { return running; }
    // One whole frame with the given time step (the loop and the headless driver call it).
    void Frame(double dt);
    // How long the loop may sleep before the next frame: 0 when something moves, infinity
    // when only an event can change anything.
    double SleepFor() const;

    Stage& GetStage() { return *stage; }
    Node& Root() { return stage->Root(); }
    Node* FindTag(std::string_view tag) { return stage->FindTag(tag); }
    Tweener& Tweens() { return tweener; }
    Resources& Res() { return *resources; }
    PictureCopies& Copies() { return *pictureCopies; }
    Input& GetInput() { return *input; }
    Clock& GetClock() { return *clock; }
    // The mixer, clips and interface sounds; silent in headless runs.
    AudioSystem& Audio() { return *audio; }
    // Links, display, system bars, the background, notices and rewarded videos.
    hd::Platform& Platform() { return *platform; }
    // False while the window is minimised or hidden, the app is in the background, or the
    // window has lost the focus; the audio holds meanwhile.
    bool InForeground() const { return focused && !away; }
    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }

    // Pixels per layout unit. By default fitted to the window; SetUnit fixes it (a device's
    // display density), 0 returns to fitting.
    float Unit() const { return unit; }
    void SetUnit(float pixelsPerUnit);
    Vec2 ScreenPixels() const { return {static_cast<float>(screenW), static_cast<float>(screenH)}; }
    Vec2 LayoutSize() const { return {screenW / unit, screenH / unit}; }
    void Resize(int width, int height);

    // Lays out and draws the current tree now, without presenting. Safe from any handler:
    // destroyed nodes are skipped, not freed (that waits for the safe point).
    void Draw();
    // The blurred still of what the screen shows now, for modal backdrops: drawn, read back
    // and blurred once.
    Sprite CaptureBlur();
    bool Screenshot(const std::string& file);

    int FramesRun() const { return frames; }

private:
    // Returns whether any event could change what shows (input, a resize, an expose).
    bool pollEvents();
    void windowEvent(const SDL_WindowEvent& e);
    void holdAudioWhileAway();
    void frame(double dt, double now);
    // Frees what the constructor made, also when it fails halfway.
    void shutdown();
    void switchScene();
    void fitUnit();
    bool backdropCoversWindow();

    static App* current;

    std::unique_ptr<Clock> ownClock;
    Clock* clock;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* headlessSurface = nullptr;
    Tweener tweener;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<PictureCopies> pictureCopies;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<Input> input;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<hd::Platform> platform;
    std::function<void(double)> wait;
    std::map<std::string, SceneFactory> factories;
    std::string sceneName;
    std::string pendingScene;
    Node* scene = nullptr;
    bool running = true;
    bool headless;
    bool padsStarted = false;
    bool drawnOnce = false;
    bool focused = true;
    bool away = false;
    bool audioHeld = false;
    // The clock when the last frame ran or the last sleep ended; the next step starts here.
    double stepClock = 0;
    int screenW = 360;
    int screenH = 640;
    float unit = 1;
    float fixedUnit = 0;
    int frames = 0;
};

}  // namespace hd
