#pragma once
// The run scene "Main": its controller object (tagged "GameController") with the run
// context, the turn machine and MainPresenter, the rules node (tagged "Level") and the
// layers the screens open in. It is loaded with a typed hand-over, never a global: the
// hand-over rides in the scene's factory until the scene is built.
#include "run/RunHandOver.h"

namespace hd {

class App;

inline constexpr const char* RunSceneName = "Main";

// Switches to the run scene at the next safe point. A profile or run that cannot be read
// shows its message on screen instead of the run.
void LoadRunScene(App& app, RunHandOver handOver);

}  // namespace hd
