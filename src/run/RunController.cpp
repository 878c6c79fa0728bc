/*
 * Owns what one run needs: its random source, context, turn machine and music, built from the
 * hand-over it is given. Screens send their choices through Answer, which turns exceptions into a
 * dialog and a false result. NextRun prepares the hand-over for a following run.
 */
#include "run/RunController.h"

#include "context/SingleGameContext.h"
#include "context/StoreError.h"
#include "engine/app/App.h"
#include "engine/widget/Button.h"
#include "engine/widget/KeyHint.h"
#include "story/TextManager.h"
#include "ui/BackState.h"
#include "ui/DialogPresenter.h"

namespace hd {

// The order of building matters: the context takes the rules and the random source, and the
// machine takes the context. Without a source in the hand-over a freshly seeded one is made.
RunController::RunController(RunHandOver handOver)
    : rules(handOver.Rules),
      text(handOver.Text),
      densityUnit(handOver.DensityUnit),
      rng(std::move(handOver.Rng)) {
    if (!rules || !text)
        throw std::invalid_argument("the run scene needs its rules and texts");
    mainText = text->Main();
    if (!rng)
        rng = std::make_unique<Random>(Random::FreshSeed());
    if (handOver.MakeContext) {
        context = handOver.MakeContext(*rules, *rng);
    } else {
        context = std::make_unique<SingleGameContext>(*rules, *rng);
    }
    machine = std::make_unique<TurnMachine>(*context, *text);
    AudioSystem& audio = App::Current().Audio();
    music = std::make_unique<MusicPlayer>(audio.Mixer(), audio.Clips(), App::Current().Tweens());
}

RunController::~RunController() {
    // The input belongs to the app, not to this scene, so a listener left connected could call
    // into screens already destroyed.
    for (auto& key : keys)
        key.Disconnect();
}

void RunController::OnKey(std::function<void(int)> listener) {
    keys.push_back(App::Current().GetInput().OnKey.Connect(std::move(listener)));
}

// The random source is copied rather than moved, since this run's context was built on it.
// MakeContext is not handed on.
RunHandOver RunController::NextRun() {
    RunHandOver next;
    next.Rules = rules;
    next.Text = text;
    next.DensityUnit = densityUnit;
    // This run's context may still hold the source until the scene goes; it draws no more.
    next.Rng = std::make_unique<Random>(*rng);
    return next;
}

// False means the answer threw and the player has been shown why; callers then leave their screen
// as it is. StoreError is caught first to get the message about saving.
bool RunController::Answer(const std::function<void()>& answer) {
    try {
        answer();
        return true;
    } catch (const StoreError& e) {
        showSaveError(e.what());
        return false;
    }
    // Nothing else is expected here; should a fault of the game's own slip through, the
    // player reads it rather than losing the game to it.
    catch (const std::exception& e) {
        showMessage("うまく進めませんでした", e.what());
        return false;
    }
}

void RunController::showSaveError(const std::string& what) {
    showMessage("保存できませんでした", what + "\n前に保存した内容はそのまま残っています。");
}

void RunController::showMessage(const std::string& title, const std::string& message) {
    Node* root = App::Current().SceneRoot();
    if (!root)
        return;
    DialogPresenter& d = DialogPresenter::Create(*root, "SaveError");
    Node* node = &d.GetNode();
    const std::size_t token = BackState::Shared().Push([&d] { d.OnRightClick(); });
    d.RightBtn->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    // The back entry refers to the dialog, so it is removed before the node is destroyed.
    auto done = [node, token] {
        BackState::Shared().Remove(token);
        node->Destroy();
    };
    d.Show(title, message, "OK", done);
}

}  // namespace hd
