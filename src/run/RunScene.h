#pragma once
// The run scene "Main": its controller object (tagged "GameController") with the run
// context, the turn machine and MainPresenter, the rules node (tagged "Level") and the
// layers the screens open in. It is loaded with a typed hand-over, never a global: the
// hand-over rides in the scene's factory until the scene is built.
#include <memory>

#include "run/RunHandOver.h"

namespace hd {

class App;
class Node;

inline constexpr const char* RunSceneName = "Main";

// The run scene's root for this hand-over; a profile or run that cannot be read gives a
// scene with its message instead.
std::unique_ptr<Node> BuildRunScene(RunHandOver handOver);

// Registers a one-off hand-over (a test's seeded source or context) and switches to the
// run scene at the next safe point. A profile or run that cannot be read
// shows its message on screen instead of the run.
void LoadRunScene(App& app, RunHandOver handOver);

}  // namespace hd
