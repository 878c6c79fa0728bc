#pragma once
// Reads the back key (Escape on a desktop, the phone's back button) once a frame: with
// nothing open it sends the game to the background, else it runs the top action of the
// back stack. There is one listener for the whole app, living across scene changes; a
// second one made later destroys its own node at once. At every scene switch it empties the
// stack, whose actions belong to the screens of the scene going away.
#include <string>

#include "engine/Signal.h"
#include "engine/node/Component.h"

namespace hd {

class AppTask;
class BackState;
class Node;

class BackKeyListener : public Component {
public:
    BackKeyListener(BackState& stack, AppTask& task) : Stack(stack), task(task) {}

    // Puts a listener on a node of its own under parent, unless one lives already.
    static void Ensure(Node& parent, BackState& stack, AppTask& task);
    // The listener that hears the key, if any.
    static BackKeyListener* Live() { return live; }

    BackState& Stack;

    void Awake() override;
    void Update(double dt) override;
    void OnDestroy() override;

private:
    static BackKeyListener* live;
    AppTask& task;
    Signal<const std::string&>::Connection sceneSwitch;
    // The key was released since the last frame; several releases in one frame count once.
    bool released = false;
};

}  // namespace hd
