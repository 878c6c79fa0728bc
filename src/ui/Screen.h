#pragma once
// The base of the game's screens. A screen is busy while it opens, animates, closes or
// waits for a modal: its taps then do nothing (an InputGuard on its node, which keeps the
// buttons' looks) and its back action waits. A screen the back key can close pushes its
// back action when it opens; once its close begins, the entry swallows back presses until
// the screen is destroyed (or EndClose), so a close runs once however many taps and back
// presses arrive meanwhile, and a screen destroyed without closing leaves no entry.
#include <cstddef>

#include "engine/node/Behaviour.h"

namespace hd {

class BackState;
class InputGuard;

class Screen : public Behaviour {
public:
    bool Busy() const;
    // Holds the screen's taps and back action; a closing screen stays busy.
    void SetBusy(bool busy);
    // The close has begun (BeginClose answered true once).
    bool Closing() const { return closing; }

    void Awake() override;
    void OnDestroy() override;

protected:
    // Pushes this screen's back action on the shared stack (or the given one): the back
    // key then calls OnBack, unless the screen is busy or closing. Call when it opens.
    void PushBack();
    void PushBack(BackState& stack);
    // The first call makes the screen busy (until EndClose) and answers true; every later call
    // answers false, so a close runs once. The back entry stays, doing nothing, so that a
    // second back press during the close reaches nothing below.
    bool BeginClose();
    // The close is over and the screen stays (hidden, not destroyed): gives the back entry
    // up and ends the close, so the screen can open again (PushBack, BeginClose) later.
    // Destroying the screen gives the entry up too.
    void EndClose();
    // The back key reached this screen while it was idle.
    virtual void OnBack() {}

private:
    InputGuard& guard();
    void giveUpBack();

    InputGuard* inputGuard = nullptr;
    BackState* backStack = nullptr;
    std::size_t backToken = 0;
    bool closing = false;
};

}  // namespace hd
