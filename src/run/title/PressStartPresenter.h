#pragma once
// The title controls of the tavern: the start button at the foot of the hall, which opens
// the target picker, or over a saved run a small speed dial to continue it or to start a
// new game. The hall tucks the button away while the hero talks to someone.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/node/Behaviour.h"

namespace hd {

class BackState;
class Image;
class TavernPresenter;
class Text;
class TextManager;
class Tween;

class PressStartPresenter : public Behaviour {
public:
    static constexpr double SlideSeconds = 0.2;
    static constexpr float ShownY = 16;
    static constexpr float ScrimAlpha = 0.4f;
    static constexpr double ScrimSeconds = 0.2;
    static constexpr double DialSeconds = 0.1;
    static constexpr double DialDelay = 0.05;

    // Builds the controls as "PressStart" over the whole of layer (the tavern's "Title"),
    // in the colours and with the picture of the profile's current hero.
    static PressStartPresenter& Create(Node& layer, TavernPresenter& tavern,
                                       const TextManager& text);
    // The title controls of the scene node belongs to, or null.
    static PressStartPresenter* Find(const Node& from);

    Image* Scrim = nullptr;
    Image* PressStart = nullptr;
    Text* PressStartLabel = nullptr;
    Image* PressStartIcon = nullptr;
    Image* NewGame = nullptr;
    Image* Continue = nullptr;
    Text* NewGameLabel = nullptr;
    Text* ContinueLabel = nullptr;
    BackState* BackStack = nullptr;

    void OnPressStartClick();
    void OnNewGameClick();
    void OnContinueClick();
    void OnScrimClick();
    // A new game on a given seed (from the history): over a saved run the player first
    // confirms, and the run is settled, as for any new game; then the picker opens with it.
    void StartSeeded(uint64_t seed);
    bool SpeedDialOpen() const { return showSpeedDial; }

    // The start button back in view, and out of view below the screen's foot.
    void ShowPressStart();
    void HidePressStart();

private:
    Node& startNode() const;
    Node& overlay() const;
    void openSpeedDial();
    void openPicker(std::optional<uint64_t> seed = std::nullopt);
    // The new-game question over a saved run; yes runs then.
    void askNewGame(std::function<void()> then);
    void confirmNewGame();
    // Shows and scores the unfinished saved run, deletes it, then runs done.
    void openResultsOfSavedRun(std::function<void()> done);
    // Only the dial's own motions: the hall's walk or a snackbar play on.
    void completeDialTweens();
    void keep(std::shared_ptr<Tween> tween);

    TavernPresenter* tavern = nullptr;
    const TextManager* text = nullptr;
    std::vector<std::weak_ptr<Tween>> dialTweens;
    std::size_t dialBack = 0;
    Node* dialog = nullptr;
    bool showSpeedDial = false;
};

}  // namespace hd
