/*
 * Turns the back key into at most one action per frame: the input handler only sets a flag, and
 * Update then invokes the stack or, when it is empty, moves the task to the back. One live
 * instance, kept across scenes, owns the handler.
 */
#include "ui/BackKeyListener.h"

#include "engine/app/App.h"
#include "engine/platform/AppTask.h"
#include "ui/BackState.h"

namespace hd {

BackKeyListener* BackKeyListener::live = nullptr;

void BackKeyListener::Ensure(Node& parent, BackState& stack, AppTask& task) {
    if (live) {
        return;
    }
    parent.Add("BackKeyListener").AddComponent<BackKeyListener>(stack, task);
}

void BackKeyListener::Awake() {
    if (live && live != this) {
        GetNode().Destroy();
        return;
    }
    live = this;
    GetNode().KeepAcrossScenes = true;
    if (App::Exists()) {
        App& app = App::Current();
        app.GetInput().SetBackHandler([this] { released = true; });
        sceneSwitch = app.OnSceneSwitch.Connect([this](const std::string&) { Stack.Clear(); });
    }
}

void BackKeyListener::Update(double) {
    if (live != this || !released) {
        return;
    }
    released = false;
    if (Stack.Empty()) {
        task.MoveToBack();
    } else {
        Stack.Invoke();
    }
}

void BackKeyListener::OnDestroy() {
    // A duplicate destroyed by Awake never took the handler, so it must leave the live one's
    // alone.
    if (live != this) {
        return;
    }
    live = nullptr;
    sceneSwitch.Disconnect();
    if (App::Exists()) {
        App::Current().GetInput().SetBackHandler({});
    }
}

}  // namespace hd
