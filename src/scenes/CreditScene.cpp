// The credits scene "Credit", played after a run that reached the goal.
#include "engine/app/App.h"
#include "engine/node/Behaviour.h"
#include "scenes/GameScenes.h"

namespace hd {

namespace {
// Goes straight on to the tavern until the staff roll is in.
class CreditGate : public Behaviour {
public:
    void Start() override { app().LoadScene(TavernSceneName); }
};
}  // namespace

std::unique_ptr<Node> BuildCreditScene(const GameServices& services) {
    SceneRoot scene = MakeSceneRoot(CreditSceneName, services);
    scene.Controller->AddComponent<CreditGate>();
    return std::move(scene.Root);
}

}  // namespace hd
