#pragma once
// The last result screen: the hero's level gauge fills by the run's score, levels are
// gained and the skills they bring unlock row by row. Its Next settles the run (the score
// into the hero's experience, the first-time missions and their tickets into the profile,
// the saved run deleted) and leaves: out of the run scene to the credits or the tavern,
// or back to the tavern screen that opened the results.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/node/Behaviour.h"
#include "engine/routine/Routine.h"
#include "run/result/ResultRun.h"
#include "score/RunSettlement.h"

namespace hd {

class AudioSource;
class Button;
class HeroDetailSkillPresenter;
class Image;
class RankRate;
class Text;

class ResultHeroPresenter : public Behaviour {
public:
    // After the slide-in, before the gauge moves.
    static constexpr double GaugeDelaySeconds = 0.5;
    // The curtain's fade before the run scene is left.
    static constexpr double CurtainSeconds = 2;

    // Builds the panel for run's hero and slides it in over parent; the gauge runs with
    // the Score set by then (the creator sets the fields right after).
    static ResultHeroPresenter& Open(Node& parent, ResultRun run);

    // "MAX" at the highest level, else the level.
    static std::string levelText(const RankRate& rank);

    Node* Root = nullptr;
    Image* Icon = nullptr;
    Image* Hero = nullptr;
    Text* Name = nullptr;
    Text* Rank = nullptr;
    Text* Next = nullptr;
    Button* NextButton = nullptr;
    Image* RankGauge = nullptr;
    std::unique_ptr<AudioSource> GaugeSE;          // loops while the gauge fills
    std::vector<HeroDetailSkillPresenter*> Skill;  // one row per hero level
    Image* Curtain = nullptr;

    int32_t Score = 0;
    std::set<int32_t> UnlockMission;
    // What Next stores: the profile after the run (and the awards it came from).
    RunSettlement Settlement;
    std::function<void()> Callback;
    bool Goal = false;

    // Settles the run, once (a save that fails shows its message and the button stays
    // for another try), then leaves.
    void OnNextClick();

    ResultHeroPresenter();
    ~ResultHeroPresenter() override;

private:
    void build();
    Routine slideIn();
    Routine gauge();
    Routine leaveRun();
    void leaveTavern();

    ResultRun run;
    float gaugeSpeed = 2;  // gauge fraction per second
    bool left = false;
};

}  // namespace hd
