#pragma once
// The game's scenes by name, and what each is given when it is built: the rules, the texts,
// the random source the runs draw from and the layout unit. They are registered once when
// the game starts; from then on a screen moves on by name (App::LoadScene).
#include <cstdint>
#include <memory>

#include "model/Random.h"

namespace hd {

class App;
class Level;
class Node;
class TextManager;

inline constexpr const char* EntranceSceneName = "Entrance";
inline constexpr const char* PrologueSceneName = "Prologue";
inline constexpr const char* TavernSceneName = "Tavern";
inline constexpr const char* CreditSceneName = "Credit";
// The run scene is "Main" (run/RunScene.h).

struct GameServices {
    const Level* Rules = nullptr;       // must outlive the app's scenes
    const TextManager* Text = nullptr;  // must outlive the app's scenes
    // Every run takes its seed from here, so a seeded game deals the same runs again.
    std::unique_ptr<Random> Rng;
    // The layout unit follows the display density (a phone, or the desktop's --scale).
    bool DensityUnit = false;
};

// Registers the entrance, the prologue, the tavern, the run and the credits on app.
void RegisterGameScenes(App& app, GameServices& services);

// The root of a scene outside a run: full screen, the layout unit, the rules node (tagged
// "Level") and the controller object (tagged "GameController", last child, over the
// scene's layers) with SceneShared; the scene puts its own components on Controller.
struct SceneRoot {
    std::unique_ptr<Node> Root;
    Node* Controller = nullptr;
};
SceneRoot MakeSceneRoot(const char* name, const GameServices& services);

// Each scene's builder (a file of its own).
std::unique_ptr<Node> BuildEntranceScene(const GameServices& services);
std::unique_ptr<Node> BuildPrologueScene(const GameServices& services);
std::unique_ptr<Node> BuildTavernScene(const GameServices& services);
std::unique_ptr<Node> BuildCreditScene(const GameServices& services);

}  // namespace hd
