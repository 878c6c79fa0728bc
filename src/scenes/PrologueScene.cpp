// The prologue scene "Prologue", told before the first run.
#include "engine/app/App.h"
#include "engine/node/Behaviour.h"
#include "run/RunScene.h"
#include "scenes/GameScenes.h"

namespace hd {

namespace {
// Goes straight on to the first run until the prologue's own screen is in.
class PrologueGate : public Behaviour {
public:
    void Start() override { app().LoadScene(RunSceneName); }
};
}  // namespace

std::unique_ptr<Node> BuildPrologueScene(const GameServices& services) {
    SceneRoot scene = MakeSceneRoot(PrologueSceneName, services);
    scene.Controller->AddComponent<PrologueGate>();
    return std::move(scene.Root);
}

}  // namespace hd
