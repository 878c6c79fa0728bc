#pragma once
// A hero's page, opened from the hall: portrait, name, profile, level with its gauge and
// every skill row with the level that unlocks it. For any hero but the current one it
// offers the switch: over a saved run it first settles that run through its results,
// otherwise it makes the hero current, saves and opens the tavern again for it.
#include <functional>
#include <vector>

#include "ui/Screen.h"

namespace hd {

class Button;
class HeroDetailSkillPresenter;
class Image;
class ScrollView;
class TavernPresenter;
class Text;
class TextManager;

class HeroDetailPresenter : public Screen {
public:
    static constexpr double FrameSeconds = 0.1;
    static constexpr double CurtainSeconds = 1;

    // Builds the detail of heroID (an owned hero) as "HeroDetail" over the whole of
    // parent and opens it; closeCallback runs once the detail has closed.
    static HeroDetailPresenter& Open(
        Node& parent, TavernPresenter& tavern, const TextManager& text, int heroID,
        std::function<void()> closeCallback = [] {});

    Node* Frame = nullptr;
    ScrollView* List = nullptr;
    Image* Icon = nullptr;
    Text* Name = nullptr;
    Text* Rank = nullptr;
    Image* RankGauge = nullptr;
    std::vector<HeroDetailSkillPresenter*> Skill;
    Text* Profile = nullptr;
    Text* SwitchHero = nullptr;
    Node* Footer = nullptr;
    Image* Curtain = nullptr;
    int HeroID = 0;
    std::function<void()> CloseCallback = [] {};

    // The dim background and the back key: shrinks the box away, then destroys the
    // screen and runs CloseCallback; once, however many taps and presses come meanwhile.
    void OnSwallowClick();
    void OnSwitchHeroClick();

protected:
    void OnBack() override { OnSwallowClick(); }

private:
    void build();
    void askSettleFirst();
    void settleSavedRun();
    void switchHero();
    void showSaveError(const std::string& what);
    Node& overlay() const;

    TavernPresenter* tavern = nullptr;
    const TextManager* text = nullptr;
};

}  // namespace hd
