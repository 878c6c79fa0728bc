#pragma once
// The base of the game's screens and other scripted components: the lifecycle hooks of a
// component (Awake, OnEnable, Start, Update, OnDisable, OnDestroy) plus short ways to the
// app's services. Update runs every frame the loop runs; set EveryFrame when it must keep
// the loop awake (prefer routines and tweens, which let it sleep).
#include <string_view>

#include "engine/app/App.h"
#include "engine/node/Node.h"
#include "engine/routine/RoutineRunner.h"

namespace hd {

class Behaviour : public Component {
public:
    bool EveryFrame = false;
    bool NeedsFrame() const override { return EveryFrame; }

protected:
    App& app() const { return App::Current(); }
    Tweener& tweens() const { return App::Current().Tweens(); }
    Resources& res() const { return App::Current().Res(); }
    AudioSystem& audio() const { return App::Current().Audio(); }
    hd::Platform& platform() const { return App::Current().Platform(); }
    Node& node() const { return GetNode(); }
    // A node below this screen's node, by path ("Frame/OK"); throws when it is not there, so
    // a screen whose view lacks a part fails where it is built.
    Node& part(std::string_view path) const;
    // Starts a routine on this screen's node: it stops when the node is destroyed.
    RoutineRunner::Id StartRoutine(Routine routine) {
        return GetNode().Routines().Start(std::move(routine));
    }
    // Destroys this screen's node (at the frame's safe point).
    void DestroySelf() { GetNode().Destroy(); }
};

}  // namespace hd
