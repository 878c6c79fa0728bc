/*
 * Drives an App without a window, on a clock that moves only when told to. Advance and the default
 * Wait move the clock and run due timers; Advance also runs frames. Taps and drags go straight to
 * Input, while keys, pad and stick go through SDL's event queue.
 */
#include "engine/headless/Headless.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/widget/Button.h"

namespace hd {

namespace {
AppOptions sized(std::filesystem::path dataDir, int width, int height) {
    AppOptions options;
    options.DataDir = std::move(dataDir);
    options.Width = width;
    options.Height = height;
    return options;
}
}  // namespace

Headless::Headless(std::filesystem::path dataDir, int width, int height)
    : Headless(sized(std::move(dataDir), width, height)) {}

Headless::Headless(AppOptions options) {
    options.Headless = true;
    // The app keeps pointers to this object's clock and timers, so the object must stay where it
    // is while app lives.
    options.Time = &clock;
    if (!options.MakePlatform) {
        options.MakePlatform = [this, device = options.Device](App& made) {
            return MakeHeadlessPlatform(made, device, this->device, timers);
        };
    }
    // A caller's own Wait replaces this one, and then nothing is recorded in sleeps.
    if (!options.Wait) {
        options.Wait = [this](double seconds) {
            sleeps.push_back(seconds);
            // An endless wait is recorded but must not push the clock to infinity.
            if (std::isfinite(seconds)) {
                clock.Advance(seconds);
                timers.RunDue();
            }
        };
    }
    app = std::make_unique<App>(std::move(options));
}

void Headless::Advance(double seconds) {
    double left = seconds;
    while (left > 1e-9) {
        // Two and a half Steps run as two full frames and a half one. The 1e-9 keeps rounding
        // leftovers from making an extra tiny frame.
        double dt = left < Step + 1e-9 ? left : Step;
        clock.Advance(dt);
        timers.RunDue();
        app->Frame(dt);
        left -= dt;
    }
}

void Headless::Load(const std::string& scene) {
    app->LoadScene(scene);
    Frame();
}

void Headless::Layout() {
    app->GetStage().Layout(app->LayoutSize());
}

Vec2 Headless::toPixels(Vec2 p) {
    float u = app->Unit();
    // Layout has y upwards, pixels downwards: with unit 2 and height 720, (10, 20) becomes (20,
    // 680).
    return {p.x * u, app->ScreenPixels().y - p.y * u};
}

void Headless::Tap(Vec2 point) {
    Layout();
    Input& in = app->GetInput();
    in.PointerDown(toPixels(point));
    in.PointerUp(toPixels(point));
}

bool Headless::Click(Node& node) {
    Layout();
    Vec2 at = node.WorldRect().Center();
    Button* own = node.GetInParent<Button>();
    // Asked before the tap, whose action may change or remove the button. The tap happens even
    // when the answer is false.
    bool reaches = own && app->GetInput().ButtonAt(at) == own && own->TakesClicks();
    Tap(at);
    return reaches;
}

bool Headless::Click(const std::string& path) {
    return Click(Get(path));
}

void Headless::Drag(Vec2 from, Vec2 to, int moves, double seconds) {
    Layout();
    Input& in = app->GetInput();
    in.PointerDown(toPixels(from));
    // At least one move, which also avoids dividing by zero. Four moves from 0 to 100 visit 25,
    // 50, 75 and 100.
    moves = std::max(1, moves);
    for (int i = 1; i <= moves; ++i) {
        Vec2 at = from + (to - from) * (static_cast<float>(i) / moves);
        in.PointerMove(toPixels(at));
        Advance(seconds / moves);
    }
    in.PointerUp(toPixels(to));
}

void Headless::Back() {
    app->GetInput().Back();
}

void Headless::Press(SDL_Keycode key, Uint16 mods) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mods;
    e.key.state = SDL_PRESSED;
    // SDL copies the event, so e can be reused for the release. Both are queued before the frame
    // runs.
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    Frame();
}

void Headless::Pad(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_CONTROLLERBUTTONUP;
    e.cbutton.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    Frame();
}

void Headless::Stick(Vec2 lean) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    auto push = [&e](SDL_GameControllerAxis axis, float value) {
        e.caxis.axis = static_cast<Uint8>(axis);
        // Clamped first, so that the product fits Sint16: a lean of 2 gives 32767, and -0.5 gives
        // -16383.
        e.caxis.value = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767);
        SDL_PushEvent(&e);
    };
    push(SDL_CONTROLLER_AXIS_LEFTX, lean.x);
    push(SDL_CONTROLLER_AXIS_LEFTY, lean.y);
    push(SDL_CONTROLLER_AXIS_LEFTX, 0);
    push(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frame();
}

Node* Headless::Find(const std::string& path) {
    // A path that resolves to the root itself does not count; the search goes on from the scene's
    // root.
    if (Node* n = app->Root().Find(path); n && n != &app->Root())
        return n;
    if (Node* scene = app->SceneRoot())
        return scene->Find(path);
    return nullptr;
}

Node& Headless::Get(const std::string& path) {
    Node* n = Find(path);
    if (!n)
        throw std::invalid_argument("no node at \"" + path + "\"");
    return *n;
}

bool Headless::Screenshot(const std::string& file) {
    return app->Screenshot(file);
}

void Headless::Resize(int width, int height) {
    app->Resize(width, height);
    // Lays out at once, so positions are current without running a frame.
    Layout();
}

}  // namespace hd
