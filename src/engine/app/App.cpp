#include "engine/app/App.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/node/Behaviour.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Capture.h"
#include "engine/render/TreeRenderer.h"
#include "engine/widget/Button.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"

namespace hd {

App* App::current = nullptr;

namespace {
// Sleeps on SDL's event queue; any event, the platform's wake-up included, ends it early.
void waitForEvent(double seconds) {
    if (std::isinf(seconds)) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // A notice due tomorrow still wakes the loop once an hour; the loop sleeps on.
    double ms = std::ceil(std::min(seconds, 3600.0) * 1000);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}
}  // namespace

App& App::Current() {
    if (!current)
        throw std::logic_error("no app is running");
    return *current;
}

App::App(AppOptions options) : headless(options.Headless) {
    if (current)
        throw std::logic_error("only one app may run at a time");
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Else SDL shows the hidden window's pixels through an OpenGL context of its own
        // (llvmpipe and its threads), which made every headless frame cost a millisecond.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    // A controller is optional: without the subsystem the keys and the pointer still play.
    // Headless runs inject their controller events themselves.
    if (!headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        padsStarted = true;
    IMG_Init(IMG_INIT_PNG);
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    if (options.Time) {
        clock = options.Time;
    } else {
        ownClock = std::make_unique<RealClock>();
        clock = ownClock.get();
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.Width, options.Height, flags);
    if (!window)
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    std::filesystem::path icon = options.DataDir / "UI/app_icon.png";
    if (!headless && std::filesystem::exists(icon)) {
        if (SDL_Surface* picture = IMG_Load(icon.c_str())) {
            SDL_SetWindowIcon(window, picture);
            SDL_FreeSurface(picture);
        }
    }
    Uint32 rflags =
        headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    renderer = SDL_CreateRenderer(window, -1, rflags);
    if (!renderer && !headless)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        // Some offscreen setups give no window surface; draw into a surface of our own.
        headlessSurface = SDL_CreateRGBSurfaceWithFormat(0, options.Width, options.Height, 32,
                                                         SDL_PIXELFORMAT_RGBA32);
        renderer = headlessSurface ? SDL_CreateSoftwareRenderer(headlessSurface) : nullptr;
    }
    if (!renderer)
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    resources = std::make_unique<Resources>(renderer, options.DataDir);
    pictureCopies = std::make_unique<PictureCopies>(renderer);
    stage = std::make_unique<Stage>(tweener);
    stage->Res = resources.get();
    input = std::make_unique<Input>(*stage);
    // Headless runs never open the sound card: tests and tools are silent.
    audio = std::make_unique<AudioSystem>(resources->Reader(), !headless);
    stage->Audio = audio.get();
    current = this;
    Resize(options.Width, options.Height);
    try {
        platform = options.MakePlatform ? options.MakePlatform(*this)
                                        : hd::Platform::ForThisDevice(options.Device, window);
        if (!platform)
            throw std::invalid_argument("the app's platform factory made nothing");
        stage->Device = platform.get();
    } catch (...) {
        shutdown();
        throw;
    }
    if (options.Wait)
        wait = std::move(options.Wait);
    else if (TurnsMayWait())
        wait = waitForEvent;
    else
        wait = [](double) {};  // a browser's turn returns; the page brings the next one
    stepClock = clock->Now();
}

App::~App() {
    shutdown();
}

void App::shutdown() {
    tweener.KillAll();
    // Screens go first: their music and sound sources let go of the mixer.
    stage.reset();
    input.reset();
    platform.reset();
    audio.reset();
    pictureCopies.reset();
    resources.reset();
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (headlessSurface)
        SDL_FreeSurface(headlessSurface);
    if (window)
        SDL_DestroyWindow(window);
    renderer = nullptr;
    headlessSurface = nullptr;
    window = nullptr;
    TTF_Quit();
    IMG_Quit();
    if (padsStarted)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    padsStarted = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    current = nullptr;
}

// A screen's way to the app; declared with Behaviour, which lies below the app.
App& Behaviour::app() const {
    return App::Current();
}

void App::RegisterScene(const std::string& name, SceneFactory factory) {
    factories[name] = std::move(factory);
}

void App::LoadScene(const std::string& name) {
    if (!factories.count(name))
        throw std::invalid_argument("no scene named \"" + name + "\"");
    pendingScene = name;
}

void App::switchScene() {
    std::string name = std::move(pendingScene);
    pendingScene.clear();
    OnSceneSwitch.Invoke(name);
    Node& root = stage->Root();
    // Nodes kept across scenes move to the top level first, so the old scene can go whole.
    std::vector<Node*> keep;
    std::vector<Node*> todo;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        todo.push_back(&root.Child(i));
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        if (n->KeepAcrossScenes && !n->Destroyed()) {
            keep.push_back(n);
            continue;
        }
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            todo.push_back(&n->Child(i));
    }
    for (Node* n : keep) {
        if (n->Parent() != &root)
            n->SetParent(root);
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (!root.Child(i).KeepAcrossScenes)
            root.Child(i).Destroy();
    }
    stage->Sweep();
    // Callbacks of the old scene's sequences must not outlive its screens.
    tweener.KillAll();
    scene = nullptr;
    sceneName = name;
    std::unique_ptr<Node> made = factories.at(name)(*this);
    if (!made)
        throw std::runtime_error("scene \"" + name + "\" built nothing");
    made->Stretch();
    scene = &root.AddChild(std::move(made));
    scene->SetSiblingIndex(0);
}

void App::SetUnit(float pixelsPerUnit) {
    fixedUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 0;
    fitUnit();
}

void App::fitUnit() {
    unit = fixedUnit > 0 ? fixedUnit : std::min(screenW / LayoutWidth, screenH / LayoutHeight);
    if (!(unit > 0))
        unit = 1;
    stage->Unit = unit;
    input->SetView(unit, static_cast<float>(screenH));
}

void App::Resize(int width, int height) {
    if (window && !headlessSurface) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w != width || h != height)
            SDL_SetWindowSize(window, width, height);
    }
    int w = width, h = height;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = width;
        h = height;
    }
    screenW = w;
    screenH = h;
    fitUnit();
}

bool App::pollEvents() {
    bool changed = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            running = false;
            changed = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            windowEvent(e.window);
            changed = changed || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                      e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                      e.window.event == SDL_WINDOWEVENT_RESTORED;
        } else if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) {
            away = e.type == SDL_APP_WILLENTERBACKGROUND;
            holdAudioWhileAway();
            changed = true;
        } else if (e.type == SDL_USEREVENT) {
            // A service woke the loop: its events wait in the platform's queue.
            changed = true;
        } else if (input->Handle(e)) {
            changed = true;
        }
    }
    return changed;
}

void App::windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            screenW = w > 0 ? w : e.data1;
            screenH = h > 0 ? h : e.data2;
            fitUnit();
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            away = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            away = false;
            break;
        default:
            break;
    }
    holdAudioWhileAway();
}

// Only a change of state touches the mixer, so a pause that a screen asked for itself
// is left alone while the window stays where it is.
void App::holdAudioWhileAway() {
    bool hold = !InForeground();
    if (hold != audioHeld) {
        audioHeld = hold;
        audio->Mixer().SetPaused(hold);
    }
}

void App::Frame(double dt) {
    frame(dt, clock->Now());
}

void App::frame(double dt, double now) {
    ++frames;
    stepClock = now;
    pictureCopies->NextFrame();
    pollEvents();
    platform->Pump();
    stage->RunRoutines(dt);
    tweener.Update(dt);
    stage->RunUpdates(dt);
    if (!pendingScene.empty())
        switchScene();
    stage->Sweep();
    Draw();
    SDL_RenderPresent(renderer);
}

void App::Draw() {
    stage->Layout(LayoutSize());
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!backdropCoversWindow()) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    DrawContext context;
    context.Renderer = renderer;
    context.Res = resources.get();
    context.Copies = pictureCopies.get();
    context.Unit = unit;
    context.ScreenHeight = static_cast<float>(screenH);
    TreeRenderer::Draw(stage->Root(), context);
    SDL_RenderSetClipRect(renderer, nullptr);
    input->GetFocus().Draw(context);
    drawnOnce = true;
}

// The first thing drawn is an opaque colour over the whole window (a scene's backdrop):
// then the clear would only fill every pixel once more, which the software renderer pays.
bool App::backdropCoversWindow() {
    Node& root = stage->Root();
    if (root.ComponentCount() > 0)
        return false;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Node& first = root.Child(i);
        if (!first.ActiveSelf() || first.Destroyed())
            continue;
        auto* image = first.Get<Image>();
        if (!image || image->Picture || image->Tint.a < 1 || first.Get<GroupOpacity>() ||
            first.Get<Button>() ||
            (image->Fill != Image::FillMethod::none && image->FillAmount < 1)) {
            return false;
        }
        Rect r = first.WorldRect();
        float slack = 0.5f / unit;
        return r.X <= slack && r.Y <= slack && r.Right() * unit >= screenW - 0.5f &&
               r.Top() * unit >= screenH - 0.5f;
    }
    return false;
}

Sprite App::CaptureBlur() {
    Draw();
    return BlurFrame(renderer);
}

bool App::Screenshot(const std::string& file) {
    Draw();
    return SaveFrame(renderer, file);
}

double App::SleepFor() const {
    if (!drawnOnce || !pendingScene.empty() || input->Held() || stage->NeedsFrame())
        return 0;
    double due = std::min({tweener.NextDue(), stage->NextDue(), platform->NextDue()});
    // What time sums leave over (a delay 1e-15 s short) is due now, not a sleep.
    return due > 1e-6 ? due : 0;
}

void App::RunOnce() {
    double due = SleepFor();
    if (due <= 0) {
        double now = clock->Now();
        frame(now - stepClock, now);
        if (headless)
            SDL_Delay(1);
        return;
    }
    wait(due);
    double now = clock->Now();
    double slept = now - stepClock;
    stepClock = now;
    // Time slept counts for the routines and tweens that were waiting; whatever the event
    // that woke us starts begins from now.
    stage->RunRoutines(slept);
    tweener.Update(slept);
    bool reached = slept >= due - 1e-6;
    // A stray event (the pointer passing over) before anything was due changes nothing:
    // no frame. Once the wait is over something ran, so the frame shows it.
    if (!pollEvents() && !reached && SleepFor() > 0)
        return;
    frame(0, now);
}

void App::Run(std::function<void()> finished) {
    RunMainLoop({[this] { RunOnce(); }, [this] { return running; }, [this] { return SleepFor(); }},
                std::move(finished));
}

}  // namespace hd
