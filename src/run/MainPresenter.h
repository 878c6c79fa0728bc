#pragma once
// The run scene's frame: it alternates between the church view (the floor, the hand of
// cards and the player's doll) and the story screen of the picked card, and opens the end
// of the run. It follows the turn machine: between days the church, once a card is
// picked the story, and when the run is over the result screens. It also holds the stats
// panel in its side drawer and the bar across the top (hero, day, gauges, skip).
#include <string>

#include "engine/node/Behaviour.h"

namespace hd {

class AppbarPresenter;
class ChurchPresenter;
class MainAppbarPresenter;
class DeckPresenter;
class DrawerPresenter;
class MainDrawerPresenter;
class StoryPresenter;
class Text;

class MainPresenter : public Behaviour {
public:
    void Start() override;

    // Leaves whatever is on screen and shows the church view of the current day.
    void ShowScore(bool immediate);
    // Shows the story screen of the picked card.
    void StartStory(bool immediate);
    // The run is over: the result screens.
    void ShowRunEnd();
    // The player gives the run up: the day stops where it is and the results open.
    void Resign();
    // The stats panel, opened by the hero's icon (with a back-key entry).
    void OpenDrawer();
    // The story's buttons on the bar (skip), shown while a story is on screen.
    void ShowStoryMenu();
    void HideStoryMenu();
    // The bar slides out of view above the screen while a floor's head scrolls by.
    static constexpr double AppbarSlideSeconds = 0.2;
    void HideAppbar();
    void ShowAppbar();
    // The story log of the story on screen (the bar's log button, L on the desktop).
    void OpenStoryLog();
    // The growth log: what the hero gained since the scene opened (the menu's entry).
    void OpenSpecLog();
    // Leaves the run as it is saved.
    void Suspend();
    // A layer of the scene: View, Bar, Curtain, Drawer, Overlay.
    Node& Layer(const char* name) const { return layer(name); }

    MainDrawerPresenter* Drawer = nullptr;
    AppbarPresenter* Appbar = nullptr;
    MainAppbarPresenter* MainAppbar = nullptr;
    DrawerPresenter* DrawerFrame = nullptr;
    StoryPresenter* StoryPstr = nullptr;
    ChurchPresenter* ChurchPstr = nullptr;
    DeckPresenter* DeckPstr = nullptr;

private:
    Node& layer(const char* name) const;
    void buildBar();
    void showDay();
    void showPartner(Node& strip);
    void pick(int cardIdx);
    void destroyChurch();
    void destroyStory();

    Node* church = nullptr;
    Node* storyNode = nullptr;
    Text* day = nullptr;
    Node* status = nullptr;
    bool picking = false;
};

}  // namespace hd
