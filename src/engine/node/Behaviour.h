#pragma once
// The base of the game's screens and other scripted components: the lifecycle hooks of a
// component (Awake, OnEnable, Start, Update, OnDisable, OnDestroy) plus short ways to the
// app's services, which come from the node's stage. Update runs every frame the loop
// runs; set EveryFrame when it must keep the loop awake (prefer routines and tweens, which
// let it sleep).
#include <string_view>

#include "engine/anim/Tweener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/node/Node.h"
#include "engine/node/Stage.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "engine/routine/RoutineRunner.h"

namespace hd {

class App;

class Behaviour : public Component {
public:
    bool EveryFrame = false;
    bool NeedsFrame() const override { return EveryFrame; }

protected:
    // The running app, for what only it does (loading a scene, the blurred still); include
    // engine/app/App.h to use it. Defined with the app.
    App& app() const;
    Tweener& tweens() const { return stage().Tweens(); }
    Resources& res() const;
    AudioSystem& audio() const;
    hd::Platform& platform() const;
    // The stage this screen is on (or will join); throws on none.
    Stage& stage() const;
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
