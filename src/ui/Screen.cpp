#include "ui/Screen.h"

#include "engine/widget/InputGuard.h"
#include "ui/BackState.h"

namespace hd {

void Screen::Awake() {
    guard = node().Get<InputGuard>();
    if (!guard)
        guard = &node().AddComponent<InputGuard>();
}

bool Screen::Busy() const {
    return closing || (guard && guard->Held);
}

void Screen::SetBusy(bool busy) {
    if (guard)
        guard->Held = busy || closing;
}

void Screen::PushBack() {
    PushBack(BackState::Shared());
}

void Screen::PushBack(BackState& stack) {
    if (backToken != 0)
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
    if (backStack && backToken != 0)
        backStack->Remove(backToken);
    backToken = 0;
    return true;
}

void Screen::OnDestroy() {
    // Destroyed without a close (its scene went, its opener removed it): its action must
    // not outlive it.
    if (backStack && backToken != 0)
        backStack->Remove(backToken);
    backToken = 0;
}

}  // namespace hd
