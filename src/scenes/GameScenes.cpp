/*
 * Registers a builder for each scene and makes the common root that the scenes outside a run start
 * from. The builders run only when their scene is loaded and read the services at that moment.
 */
#include "scenes/GameScenes.h"

#include "engine/app/App.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "run/RunScene.h"
#include "run/menu/SettingsScreen.h"
#include "scenes/SceneShared.h"
#include "ui/BasePresenter.h"
#include "ui/Skin.h"

namespace hd {

SceneRoot MakeSceneRoot(const char* name, const GameServices& services) {
    SceneRoot scene;
    scene.Root = std::make_unique<Node>(name);
    Node& root = *scene.Root;
    root.Stretch();
    if (services.DensityUnit)
        root.AddComponent<BasePresenter>();
    Node& rules = root.Add("Level");
    rules.Tag = LevelHolder::Tag;
    // Rules and Text are dereferenced here without a check, so both must be set before a scene is
    // built.
    rules.AddComponent<LevelHolder>(*services.Rules);
    Node& ctrl = root.Add("GameController");
    ctrl.Stretch();
    ctrl.Tag = RunController::Tag;
    ctrl.AddComponent<SceneShared>(*services.Text, services.Rng.get());
    // Controller points at a node owned by Root, so it stays valid when Root is moved but not
    // after Root is destroyed.
    scene.Controller = &ctrl;
    return scene;
}

void RegisterGameScenes(App& app, GameServices& services) {
    // The builders keep this pointer, not a copy, so services must live as long as scenes can be
    // loaded.
    GameServices* held = &services;
    // The ring in the game's ink on every screen, whatever the density.
    skin::StyleFocus(app.GetInput().GetFocus());
    // The player's look is read anew before each scene is built.
    settings_screen::ApplyStoredLook();
    app.OnSceneSwitch.Add([](const std::string&) { settings_screen::ApplyStoredLook(); });
    app.RegisterScene(EntranceSceneName, [held](App&) { return BuildEntranceScene(*held); });
    app.RegisterScene(PrologueSceneName, [held](App&) { return BuildPrologueScene(*held); });
    app.RegisterScene(TavernSceneName, [held](App&) { return BuildTavernScene(*held); });
    app.RegisterScene(CreditSceneName, [held](App&) { return BuildCreditScene(*held); });
    app.RegisterScene(RunSceneName, [held](App&) {
        RunHandOver handOver;
        handOver.Rules = held->Rules;
        handOver.Text = held->Text;
        handOver.DensityUnit = held->DensityUnit;
        // The run gets a generator of its own, seeded with one draw, so however many numbers it
        // uses, the game's source advances by one per run scene. Without a source, handOver.Rng is
        // not set here.
        if (held->Rng)
            handOver.Rng = std::make_unique<Random>(held->Rng->Next());
        return BuildRunScene(std::move(handOver));
    });
}

}  // namespace hd
