#pragma once
// The ended run as the result screens read it: the profile and the run, from the run
// context in the run scene, else from the store (a saved run settled from the tavern's
// title screen or hero detail, with no run context). Read once when the results open and
// handed from screen to screen, so all three show the same run.
#include "model/SingleGameState.h"
#include "model/UserState.h"
#include "turn/RunEnd.h"

namespace hd {

class Node;

struct ResultRun {
    UserState User;
    SingleGameState Game;
    // Read from a live run context (the run scene): death causes count.
    bool InRun = false;
    // How it ended, for the history: a saved run settled from the tavern was given up.
    RunEnd End = RunEnd::resign;

    // Throws StoreError when, outside a run, the saved profile or run cannot be read.
    static ResultRun Read(const Node& from);
};

}  // namespace hd
