#pragma once
// Owns every running tween and sequence of the app and drives them from the main loop.
// A tween made here plays from the next Update; appending it to a sequence hands it over
// to that sequence. Tweens added, killed or completed while Update runs (from a callback)
// take effect safely: new ones start on the next Update, killed ones are never stepped again.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/ValueTween.h"

namespace hd {

class Tweener {
public:
    // What the moves and scalings of nodes take of their own length (below 1 for players
    // who want less motion); fades and waits keep theirs.
    double MotionFactor = 1;

    // Drives the tweens that are playing by dt seconds.
    void Update(double dt);

    // Plays any tween (a value tween made by hand, a sequence built elsewhere).
    template <class T>
    std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
        static_assert(std::is_base_of_v<Tween, T>);
        pending.push_back(tween);
        return tween;
    }

    // A tween of a float, int, Vec2 or Color from its current value (read by get when it
    // starts) to end, animating target. The type is named, To<float>(...), so that an end
    // written as 1 never turns a float tween into an int one.
    template <class T>
    std::shared_ptr<ValueTween<T>> To(const void* target, typename ValueTween<T>::Getter get,
                                      typename ValueTween<T>::Setter set,
                                      std::type_identity_t<T> end, double duration) {
        return Play(
            std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), end, duration));
    }

    // An empty sequence, playing from the next Update; fill it before then.
    std::shared_ptr<Sequence> NewSequence() { return Play(std::make_shared<Sequence>()); }

    // Stops every tween that animates target, sequences holding one included (a sequence
    // that moves a node dies with the node). With complete, they jump to their end first
    // and their callbacks run.
    void KillTarget(const void* target, bool complete = false);
    // Jumps every playing tween to its end, as when a player taps to skip.
    void CompleteAll(bool withCallbacks);
    // Stops everything without callbacks (the scene is going away).
    void KillAll();
    // Something is playing: the loop must draw the next frame.
    bool Active() const;
    // Seconds until a tween changes something: 0 while one moves, the rest of a wait or
    // delay when all are waiting, +infinity when none plays. A finer Active for a loop that
    // sleeps between frames.
    double NextDue() const;

private:
    // A top-level tween the tweener still drives itself.
    static bool own(const TweenPtr& tween);
    std::vector<TweenPtr> snapshot() const;

    std::vector<TweenPtr> running;
    std::vector<TweenPtr> pending;
};

}  // namespace hd
