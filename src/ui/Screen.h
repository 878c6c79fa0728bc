#pragma once
// The base of the game's screens. A screen is busy while it opens, animates, closes or
// waits for a modal: its taps then do nothing (an InputGuard on its node) and its back
// action waits. A screen the back key can close pushes its back action when it opens and
// gives it up exactly once when it closes, however many taps and back presses arrive
// during the close; a screen destroyed without closing leaves no action behind.
#include <cstddef>

#include "engine/node/Behaviour.h"

namespace hd {

class BackState;
class InputGuard;

class Screen : public Behaviour {
public:
    bool Busy() const;
    void SetBusy(bool busy);
    // The close has begun (BeginClose answered true once).
    bool Closing() const { return closing; }

    void Awake() override;
    void OnDestroy() override;

protected:
    // Pushes this screen's back action: the back key then calls OnBack, unless the screen
    // is busy or closing. Call when the screen opens.
    void PushBack();
    void PushBack(BackState& stack);
    // The first call gives the back action up and makes the screen busy for good, and
    // answers true; every later call answers false, so a close runs once.
    bool BeginClose();
    // The back key reached this screen while it was idle.
    virtual void OnBack() {}

private:
    InputGuard* guard = nullptr;
    BackState* backStack = nullptr;
    std::size_t backToken = 0;
    bool closing = false;
};

}  // namespace hd
