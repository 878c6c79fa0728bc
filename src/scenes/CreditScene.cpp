// The credits scene "Credit", played after a run that reached the goal: the staff roll to
// the ending's music, then back to the tavern.
#include "engine/app/App.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/node/Behaviour.h"
#include "model/DataError.h"
#include "scenes/Credits.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneShared.h"
#include "ui/CreditPresenter.h"

namespace hd {

namespace {
class EndingMusic : public Behaviour {
public:
    void Start() override { node().Get<SceneShared>()->Bgm().Play("Music/ending"); }
};
}  // namespace

std::unique_ptr<Node> BuildCreditScene(const GameServices& services) {
    SceneRoot scene = MakeSceneRoot(CreditSceneName, services);
    std::vector<CreditEntry> entries;
    try {
        entries = LoadCredits(App::Current().Res().Reader());
    } catch (const DataError& e) {
        // The roll still ends in the tavern; what is wrong rises in its place.
        entries.push_back({"クレジットを読めませんでした", e.what(), ""});
    }
    MusicPlayer& bgm = scene.Controller->Get<SceneShared>()->Bgm();
    CreditPresenter::CreateStaffRoll(*scene.Root, entries, &bgm,
                                     [] { App::Current().LoadScene(TavernSceneName); });
    scene.Controller->SetAsLastSibling();
    scene.Controller->AddComponent<EndingMusic>();
    return std::move(scene.Root);
}

}  // namespace hd
