#include "ui/BackState.h"

namespace hd {

BackState& BackState::Shared() {
    static BackState shared;
    return shared;
}

void BackState::Push(Action action) {
    stack.push_back(std::move(action));
}

void BackState::Pop() {
    if (!stack.empty()) {
        stack.pop_back();
    }
}

void BackState::Invoke() {
    if (stack.empty()) {
        return;
    }
    // A copy: the action usually pops itself, which would free the function it runs in.
    Action top = stack.back();
    if (top) {
        top();
    }
}

void BackState::Clear() {
    stack.clear();
}

}  // namespace hd
