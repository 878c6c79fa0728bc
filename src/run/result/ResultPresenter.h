#pragma once
// The first of the three result screens that end a run: smoke darkens the scene, the
// player's and the target's portraits and names appear, then the day reached and how the
// run ended (the death cause, or the goal line's text). Its Next hands over to the score
// screen; the smoke stays behind the later screens until the scene changes or the
// request's Callback removes it.
#include <functional>
#include <string>

#include "engine/node/Behaviour.h"
#include "engine/routine/Routine.h"
#include "run/result/ResultRun.h"
#include "turn/RunEnd.h"

namespace hd {

class Button;
class Image;
class Text;

struct ResultRequest {
    bool Goal = false;
    std::string DeadMessage;
    std::function<void()> Callback;
    RunEnd End = RunEnd::resign;  // as the history records it
};

class ResultPresenter : public Behaviour {
public:
    // From opening to the Next button: the smoke, the portraits, the day, the message.
    static constexpr double RevealSeconds = 3.5;

    // Opens the results over parent and plays the reveal. In the run scene they read the
    // run context; elsewhere the saved profile and run (a save that cannot be read shows
    // its message, and Callback runs the frame after). Callback runs once the last screen
    // is left; it may destroy the returned presenter's node.
    static ResultPresenter& Open(Node& parent, ResultRequest request);

    Image* Smoke = nullptr;
    Node* Root = nullptr;  // the panel that slides away
    Node* Players = nullptr;
    Image* LeftIcon = nullptr;
    Image* RightIcon = nullptr;
    Text* LeftName = nullptr;
    Text* RightName = nullptr;
    Text* Score = nullptr;
    Text* Message = nullptr;
    Text* Seed = nullptr;  // the run's seed, to play the same calendar again
    Text* Next = nullptr;
    Button* NextButton = nullptr;

    std::string DeadMessage;
    bool Goal = false;
    std::function<void()> Callback;

    // The run the results settle.
    const ResultRun& Run() const { return run; }
    // Slides the panel away and opens the score screen; once.
    void OnNextClick();

private:
    void build();
    std::string defaultMessage() const;
    Routine reveal();

    ResultRun run;
    bool left = false;
};

}  // namespace hd
