#pragma once
// The library keeper's record book: every hero, relic, candy and mission that exists, in
// four tabs, with a lock on what the player has not got yet. Tapping an owned item opens
// a panel right under its grid row with its name and description; the mission tab lists
// each mission with its points.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/resource/Sprite.h"
#include "ui/Screen.h"

namespace hd {

class BackState;
class GridLayout;
class Node;
class ScrollView;
class TavernPresenter;
class Text;
class TextManager;
struct MissionMaster;
struct RelicRareMaster;

class LibPresenter : public Screen {
public:
    static constexpr double OpenSeconds = 0.1;
    static constexpr int TabCount = 4;
    enum TabIndex { hero = 0, relic = 1, candy = 2, mission = 3 };

    // Builds the screen over the whole overlay (a node of the tavern scene, which gives
    // the profile, the rules and the texts), shows the hero tab and lets the back key
    // close it; closeCallback runs once after the close.
    static LibPresenter& Open(Node& overlay, std::function<void()> closeCallback);

    Node* Frame = nullptr;
    Text* Title = nullptr;
    ScrollView* Body = nullptr;
    GridLayout* GridTop = nullptr;
    GridLayout* GridBot = nullptr;
    Node* GridFocus = nullptr;
    Node* GridFocusArrow = nullptr;
    Text* GridFocusTitle = nullptr;
    Text* GridFocusDesc = nullptr;
    // Hero, relic, candy, mission: each a button with a child "indicator".
    std::array<Node*, TabCount> Tab{};
    const RelicRareMaster* RelicRare = nullptr;
    const MissionMaster* Mission = nullptr;
    // The badge of rarity r at r − 1.
    std::vector<Sprite> Rare;
    BackState* BackStack = nullptr;
    std::function<void()> CloseCallback;

    void OnTabClick(int idx);
    // The dim veil around the box and the back key: shrinks the box, then destroys the
    // screen and runs CloseCallback, once however many taps arrive meanwhile.
    void OnScrimClick();

    // The grid items of a grid tab or the rows of the mission tab, in ID order.
    const std::vector<Node*>& Items() const { return items; }
    // The focused item's ID, −1 when the panel is closed.
    int FocusIdx() const { return focusIdx; }
    int CurrentTab() const { return currentTab; }

protected:
    void OnBack() override { OnScrimClick(); }

private:
    void build();
    void fillHeroes();
    void fillRelics();
    void fillCandies();
    void fillMissions();
    // A grid item in GridTop; a locked one shows the lock and takes no taps.
    Node& addGridItem(int id, bool owned, std::function<void()> onTap);
    void focus(int idx, const std::string& title, const std::string& desc);
    void clearFocus();
    void scrollToTop();

    TavernPresenter* tavern = nullptr;
    const TextManager* text = nullptr;
    std::vector<Node*> items;
    int focusIdx = -1;
    int currentTab = -1;
};

}  // namespace hd
