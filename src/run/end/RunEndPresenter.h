#pragma once
// The plain end of a run: how it ended (a death and its cause, the goal, giving up, the
// end of the calendar) with the day, the missions fulfilled and the score they bring, and
// one button that settles the run into the profile and starts the next run. The result
// screens with their mission roll and hero growth will take its place.
#include <string>
#include <vector>

#include "score/RunSettlement.h"
#include "turn/RunEnd.h"
#include "ui/Screen.h"

namespace hd {

class Button;
class Text;

class RunEndPresenter : public Screen {
public:
    // Builds the screen's template over parent, hidden until Show.
    static RunEndPresenter& Build(Node& parent);

    Text* Title = nullptr;
    Text* Cause = nullptr;
    Text* Missions = nullptr;
    Text* Score = nullptr;
    Button* Next = nullptr;

    // Shows the end of the run held by the scene's run context.
    void Show(RunEnd end, const std::string& message);
    // Settles the run (score into the hero's experience, first-time missions and their
    // tickets, the saved run deleted) and loads the next run; once.
    void OnNext();

    const RunSettlement& Settlement() const { return settlement; }

private:
    RunEnd end = RunEnd::goal;
    RunSettlement settlement;
};

}  // namespace hd
