// The entrance: the first scene of every start. It only shows the system bars and picks
// the first real scene: the prologue on the very first launch, the tavern afterwards.
#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/app/App.h"
#include "engine/node/Behaviour.h"
#include "scenes/GameScenes.h"

namespace hd {

namespace {

class EntrancePresenter : public Behaviour {
public:
    void Start() override {
        platform().Bars().Show();
        bool saved = true;
        try {
            saved = Store::UserStateExists();
        } catch (const StoreError&) {
            // The tavern shows what is wrong with the profile; the prologue would hide it.
        }
        app().LoadScene(saved ? TavernSceneName : PrologueSceneName);
    }
};

}  // namespace

std::unique_ptr<Node> BuildEntranceScene(const GameServices& services) {
    SceneRoot scene = MakeSceneRoot(EntranceSceneName, services);
    scene.Controller->AddComponent<EntrancePresenter>();
    return std::move(scene.Root);
}

}  // namespace hd
