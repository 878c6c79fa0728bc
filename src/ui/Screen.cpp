#include "ui/Screen.h"

#include "engine/widget/InputGuard.h"
#include "ui/BackState.h"

namespace hd {

void Screen::Awake() {
    guard();
}

InputGuard& Screen::guard() {
    // Also from SetBusy: a screen whose own Awake forgot this one still holds its taps.
    if (!inputGuard)
        inputGuard = node().Get<InputGuard>();
    if (!inputGuard)
        inputGuard = &node().AddComponent<InputGuard>();
    return *inputGuard;
}

bool Screen::Busy() const {
    return closing || (inputGuard && inputGuard->Held);
}

void Screen::SetBusy(bool busy) {
    guard().Held = busy || closing;
}

void Screen::PushBack() {
    PushBack(BackState::Shared());
}

void Screen::PushBack(BackState& stack) {
    if (backToken != 0 || closing)
        return;
    backStack = &stack;
    backToken = stack.Push([this] {
        if (!Busy())
            OnBack();
    });
}

bool Screen::BeginClose() {
    if (closing)
        return false;
    closing = true;
    SetBusy(true);
    return true;
}

void Screen::EndClose() {
    giveUpBack();
    closing = false;
    SetBusy(false);
}

void Screen::OnDestroy() {
    // Closed, or destroyed without a close (its scene went, its opener removed it): its
    // action must not outlive it.
    giveUpBack();
}

void Screen::giveUpBack() {
    if (backStack && backToken != 0)
        backStack->Remove(backToken);
    backToken = 0;
}

}  // namespace hd
