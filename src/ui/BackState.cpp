#include "ui/BackState.h"

namespace hd {

BackState& BackState::Shared() {
    static BackState shared;
    return shared;
}

std::size_t BackState::Push(Action action) {
    const std::size_t token = nextToken++;
    stack.push_back({token, std::move(action)});
    return token;
}

bool BackState::Remove(std::size_t token) {
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        if (it->Token == token) {
            stack.erase(it);
            return true;
        }
    }
    return false;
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
    Action top = stack.back().Run;
    if (top) {
        top();
    }
}

void BackState::Clear() {
    stack.clear();
}

}  // namespace hd
