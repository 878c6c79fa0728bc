#pragma once
// The title controls of the tavern: the start button at the foot of the hall, which opens
// the target picker, or over a saved run a small speed dial to continue it or to start a
// new game. The hall tucks the button away while the hero talks to someone.
#include "engine/node/Behaviour.h"

namespace hd {

class PressStartPresenter : public Behaviour {
public:
    static constexpr double SlideSeconds = 0.2;
    static constexpr float ShownY = 16;

    // The title controls of the scene node belongs to, or null.
    static PressStartPresenter* Find(const Node& from);

    // The start button back in view, and out of view below the screen's foot.
    void ShowPressStart();
    void HidePressStart();

private:
    Node& startNode() const;
};

}  // namespace hd
