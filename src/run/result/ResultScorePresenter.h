#pragma once
// The second result screen: the run's missions awarded one by one into a scrolling list,
// with their points, the running total and the lottery tickets the first-time missions
// bring. Its Next hands the score over to the hero-growth screen.
#include <functional>
#include <map>

#include "engine/node/Behaviour.h"
#include "engine/routine/Routine.h"
#include "run/result/ResultRun.h"
#include "score/RunSettlement.h"
#include "story/ResultTextMaster.h"

namespace hd {

class Button;
class ResultScoreItem;
class Text;

class ResultScorePresenter : public Behaviour {
public:
    // After the slide-in, before the first award.
    static constexpr double FirstAwardSeconds = 0.7;
    static constexpr double AwardSeconds = 0.2;

    // Settles run (missions, score, the profile it leaves), slides in over parent and
    // plays the awards.
    static ResultScorePresenter& Open(Node& parent, ResultRun run, bool goal,
                                      std::function<void()> callback);

    Node* Root = nullptr;
    Text* Total = nullptr;
    Text* Ticket = nullptr;
    Text* Next = nullptr;
    Node* Items = nullptr;  // the list's column, inside its scroll view
    Button* NextButton = nullptr;
    bool Goal = false;
    std::function<void()> Callback;

    // The run settled: its awards in screen order, the score, the profile to save.
    const RunSettlement& Settlement() const { return settlement; }
    // The row of a mission awarded so far, or null.
    ResultScoreItem* Item(int32_t missionID) const;
    // Slides away and opens the hero-growth screen; once.
    void OnNextClick();

private:
    void build();
    Routine play();
    void show(const MissionAward& award);

    ResultRun run;
    RunSettlement settlement;
    ResultTextMaster text;
    std::map<int32_t, ResultScoreItem*> items;
    bool left = false;
};

}  // namespace hd
