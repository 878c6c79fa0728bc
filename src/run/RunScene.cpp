#include "run/RunScene.h"

#include <exception>

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/app/App.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "model/DataError.h"
#include "run/MainPresenter.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "scenes/DamagedSavePresenter.h"
#include "ui/BasePresenter.h"
#include "ui/Skin.h"
#include "ui/VolumePresenter.h"

namespace hd {

namespace {

const std::string brokenHeadline = "ランを開けませんでした。";

// The volumes the player set last time, on the mixer before the first tune plays.
void applyStoredVolumes() {
    try {
        VolumePresenter::Apply(App::Current().Audio().Mixer(),
                               {Store::VolumeBgm(), Store::VolumeSe()});
    } catch (const StoreError&) {
        // Unreadable settings leave the full volumes; the file is kept as it is.
    }
}

std::unique_ptr<Node> buildRun(RunHandOver handOver) {
    applyStoredVolumes();
    auto root = std::make_unique<Node>("Main");
    root->Stretch();
    if (handOver.DensityUnit)
        root->AddComponent<BasePresenter>();
    root->AddComponent<Image>().Tint = Color::Black();
    Node& rules = root->Add("Level");
    rules.Tag = LevelHolder::Tag;
    rules.AddComponent<LevelHolder>(*handOver.Rules);
    // The layers MainPresenter fills, bottom to top: the church view or the story screen,
    // the bar across the top, the curtain between them, the stats panel's drawer, the end
    // of the run and messages.
    for (const char* name : {"View", "Bar", "Curtain", "Drawer", "Overlay"})
        root->Add(name).Stretch();
    Node& ctrl = root->Add("GameController");
    ctrl.Stretch();
    ctrl.Tag = RunController::Tag;
    ctrl.AddComponent<RunController>(std::move(handOver));
    ctrl.AddComponent<MainPresenter>();
    return root;
}

}  // namespace

std::unique_ptr<Node> BuildRunScene(RunHandOver handOver) {
    try {
        return buildRun(std::move(handOver));
    } catch (const StoreError& e) {
        // A run that cannot be opened: its reason on screen, in place of the run, and for
        // a damaged file the way past it.
        return BuildBrokenScene(RunSceneName, brokenHeadline, e);
    } catch (const DataError& e) {
        return BuildBrokenScene(RunSceneName, brokenHeadline, e);
    }
}

void LoadRunScene(App& app, RunHandOver handOver) {
    auto held = std::make_shared<RunHandOver>(std::move(handOver));
    app.RegisterScene(RunSceneName, [held](App&) -> std::unique_ptr<Node> {
        return BuildRunScene(std::move(*held));
    });
    app.LoadScene(RunSceneName);
}

}  // namespace hd
