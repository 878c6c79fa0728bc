// The prologue scene "Prologue", told before the first run.
#include "engine/widget/Image.h"
#include "run/title/ProloguePresenter.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneShared.h"

namespace hd {

std::unique_ptr<Node> BuildPrologueScene(const GameServices& services) {
    SceneRoot scene = MakeSceneRoot(PrologueSceneName, services);
    Node& root = *scene.Root;
    root.AddComponent<Image>().Tint = Color::Black();
    // The presenter borrows the music player from the controller's SceneShared, which
    // MakeSceneRoot has already added.
    ProloguePresenter::Create(root, *services.Text, scene.Controller->Get<SceneShared>()->Bgm());
    // The prologue was added after the controller, so the controller is moved back to the end.
    scene.Controller->SetAsLastSibling();
    return std::move(scene.Root);
}

}  // namespace hd
