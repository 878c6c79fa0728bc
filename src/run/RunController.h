#pragma once
// The run scene's shared components, on its controller object (tagged "GameController"):
// the random source, the run context, the day's turn machine, the text manager with the
// scene's main texts read once, and the background music. Screens reach it through the
// lookup helpers of PresenterExtension.h. Every answer a screen gives the turn machine
// goes through Answer, so a save that fails shows a message naming the file instead of
// ending the game.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Signal.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/node/Behaviour.h"
#include "run/RunHandOver.h"
#include "story/MainTextMaster.h"
#include "turn/TurnMachine.h"

namespace hd {

class RunController : public Behaviour {
public:
    static constexpr const char* Tag = "GameController";

    explicit RunController(RunHandOver handOver);
    ~RunController() override;

    const hd::Level& Level() const { return *rules; }
    const TextManager& Text() const { return *text; }
    const MainTextMaster& MainText() const { return mainText; }
    GameContext& Context() const { return *context; }
    TurnMachine& Machine() const { return *machine; }
    Random& Rng() const { return *rng; }
    MusicPlayer& Bgm() { return *music; }

    // Hears the desktop's shortcut keys while the scene lives.
    void OnKey(std::function<void(int)> listener);

    // The hand-over of the next run: the same rules, texts and unit, and the random source
    // carried on, so a seeded game stays reproducible from run to run.
    RunHandOver NextRun();

    // Runs an answer to the turn machine (or any call that saves). A StoreError is shown
    // as a dialog naming the file and the reason; what was saved before stays. Returns
    // whether the answer went through. It needs no run: the results settled from the
    // tavern save through it too.
    static bool Answer(const std::function<void()>& answer);

private:
    static void showSaveError(const std::string& what);
    static void showMessage(const std::string& title, const std::string& message);

    const hd::Level* rules;
    const TextManager* text;
    bool densityUnit;
    MainTextMaster mainText;
    std::unique_ptr<Random> rng;
    std::unique_ptr<GameContext> context;
    std::unique_ptr<TurnMachine> machine;
    std::unique_ptr<MusicPlayer> music;
    std::vector<Signal<int>::Connection> keys;
};

}  // namespace hd
