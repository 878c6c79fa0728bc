#include "engine/app/App.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/Capture.h"
#include "engine/render/TreeRenderer.h"

namespace hd {

App* App::current = nullptr;

App& App::Current() {
    if (!current)
        throw std::logic_error("no app is running");
    return *current;
}

App::App(AppOptions options) : headless(options.Headless) {
    if (current)
        throw std::logic_error("only one app may run at a time");
    if (headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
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
    stage = std::make_unique<Stage>(tweener);
    stage->Res = resources.get();
    input = std::make_unique<Input>(*stage);
    current = this;
    Resize(options.Width, options.Height);
}

App::~App() {
    tweener.KillAll();
    stage.reset();
    input.reset();
    resources.reset();
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (headlessSurface)
        SDL_FreeSurface(headlessSurface);
    if (window)
        SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    current = nullptr;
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
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                SDL_GetRendererOutputSize(renderer, &w, &h);
                screenW = w > 0 ? w : e.window.data1;
                screenH = h > 0 ? h : e.window.data2;
                fitUnit();
            }
            changed = changed || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                      e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                      e.window.event == SDL_WINDOWEVENT_RESTORED;
        } else if (input->Handle(e)) {
            changed = true;
        }
    }
    return changed;
}

void App::Frame(double dt) {
    ++frames;
    pollEvents();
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
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawContext context;
    context.Renderer = renderer;
    context.Res = resources.get();
    context.Unit = unit;
    context.ScreenHeight = static_cast<float>(screenH);
    TreeRenderer::Draw(stage->Root(), context);
    SDL_RenderSetClipRect(renderer, nullptr);
    drawnOnce = true;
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
    if (!drawnOnce || !pendingScene.empty() || tweener.Active() || input->Held() ||
        stage->NeedsFrame()) {
        return 0;
    }
    return std::max(0.0, stage->NextDue());
}

void App::Run() {
    double last = clock->Now();
    while (running) {
        double wait = SleepFor();
        if (wait > 0) {
            if (std::isinf(wait)) {
                SDL_WaitEvent(nullptr);
            } else {
                SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
            }
            // Time slept counts for the routines that wait; things started by the event that
            // woke us begin from now.
            double now = clock->Now();
            stage->RunRoutines(now - last);
            last = now;
            // A stray event (the pointer passing over, focus) changes nothing: no frame.
            if (!pollEvents() && SleepFor() > 0)
                continue;
            Frame(0);
            continue;
        }
        double now = clock->Now();
        double dt = now - last;
        last = now;
        Frame(dt);
        if (headless)
            SDL_Delay(1);
    }
}

}  // namespace hd
