/*
 * Keeps tweens in two lists: new ones wait in pending until the next Update moves them to running,
 * which it steps in order. Tweens that stop or join a sequence stay listed until that Update's
 * final sweep, so every operation filters through own first.
 */
#include "engine/anim/Tweener.h"

#include <algorithm>
#include <limits>

namespace hd {

bool Tweener::own(const TweenPtr& tween) {
    return tween->IsPlaying() && !tween->nested;
}

void Tweener::Update(double dt) {
    for (TweenPtr& tween : pending) {
        running.push_back(std::move(tween));
    }
    pending.clear();
    // Index loop over a list that callbacks cannot grow: new tweens go to pending.
    for (std::size_t i = 0; i < running.size(); ++i) {
        TweenPtr tween = running[i];
        // Checked again at each turn, because an earlier tween's callback may have killed this one
        // or put it in a sequence.
        if (own(tween)) {
            tween->Step(dt);
        }
    }
    std::erase_if(running, [](const TweenPtr& tween) { return !own(tween); });
}

// Completing or killing runs callbacks that may play new tweens and reallocate the lists, so
// callers walk this copy; tweens added meanwhile are left alone.
std::vector<TweenPtr> Tweener::snapshot() const {
    std::vector<TweenPtr> all;
    all.reserve(running.size() + pending.size());
    for (const auto* list : {&running, &pending}) {
        for (const TweenPtr& tween : *list) {
            if (own(tween)) {
                all.push_back(tween);
            }
        }
    }
    return all;
}

void Tweener::KillTarget(const void* target, bool complete) {
    if (target == nullptr) {
        return;
    }
    // Nodes call this as they go, usually with nothing to find: look before copying.
    std::vector<TweenPtr> found;
    for (const auto* list : {&running, &pending}) {
        for (const TweenPtr& tween : *list) {
            if (own(tween) && tween->Touches(target)) {
                found.push_back(tween);
            }
        }
    }
    // A callback may already have stopped a later entry; Complete and Kill then return without
    // effect.
    for (const TweenPtr& tween : found) {
        if (complete) {
            tween->Complete(true);
        } else {
            tween->Kill();
        }
    }
}

void Tweener::CompleteAll(bool withCallbacks) {
    for (const TweenPtr& tween : snapshot()) {
        tween->Complete(withCallbacks);
    }
}

void Tweener::KillAll() {
    for (const TweenPtr& tween : snapshot()) {
        tween->Kill();
    }
}

bool Tweener::Active() const {
    auto any = [](const std::vector<TweenPtr>& list) {
        return std::any_of(list.begin(), list.end(), own);
    };
    return any(running) || any(pending);
}

// The soonest change wins: waits with 0.5 s and 0.2 s left give 0.2.
double Tweener::NextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto* list : {&running, &pending}) {
        for (const TweenPtr& tween : *list) {
            if (own(tween)) {
                due = std::min(due, tween->IdleTime());
            }
        }
    }
    return due;
}

}  // namespace hd
