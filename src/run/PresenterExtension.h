#pragma once
// The lookups every screen of the run scene uses to reach the scene's shared components:
// thin accessors over the controller object tagged "GameController" and the rules node
// tagged "Level". A screen knows it is in a run when gameCtx answers; outside a run the
// texts and the music are the scene's SceneShared, and in the tavern tavernPstr answers.
#include "engine/node/Node.h"

namespace hd {

class GameContext;
class Level;
class MainPresenter;
class MusicPlayer;
class RunController;
class TavernPresenter;
class TextManager;
class TurnMachine;

// The holder of the rules on the node tagged "Level".
class LevelHolder : public Component {
public:
    static constexpr const char* Tag = "Level";
    explicit LevelHolder(const hd::Level& level) : Rules(level) {}
    const hd::Level& Rules;
};

namespace PresenterExtension {

// Each looks the scene up from the node's stage; null (or a throw for the references)
// when the scene has no such component.
RunController* ctrl(const Node& from);
GameContext* gameCtx(const Node& from);
TurnMachine& turn(const Node& from);
MainPresenter* mainPstr(const Node& from);
TavernPresenter* tavernPstr(const Node& from);
const TextManager& textMgr(const Node& from);
MusicPlayer& bgm(const Node& from);
const Level& level(const Node& from);

}  // namespace PresenterExtension
}  // namespace hd
