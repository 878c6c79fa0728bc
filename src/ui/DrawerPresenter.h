#pragma once
// The side drawer: a panel that slides in from the left edge over a dimming scrim, with a
// header for the hero and a scrolling container its owner fills (the run's stats panel,
// the tavern's menu). A tap on the scrim or the back key closes it; while a scripted
// animation plays in it, a touch blocker keeps every tap off the drawer.
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/node/Component.h"

namespace hd {

class BackState;
class Image;
class Node;
class Sequence;
class Text;

class DrawerPresenter : public Component {
public:
    static constexpr double SlideSeconds = 0.2;
    static constexpr float PanelWidth = 300;
    // How dark the scrim gets over what the drawer covers.
    static constexpr float ScrimAlpha = 0.32f;

    // Builds the drawer's template over the whole of parent, closed, and returns it.
    static DrawerPresenter& Create(Node& parent, const std::string& name = "Drawer");

    Node* Drawer = nullptr;  // the sliding panel
    Node* Params = nullptr;  // the owner's content: a column that scrolls when taller
    Image* Scrim = nullptr;
    Image* HeroIcon = nullptr;  // the header, which the owner fills
    Text* HeroName = nullptr;
    Node* Swallow = nullptr;  // the touch blocker, over scrim and panel
    BackState* BackStack = nullptr;
    // Runs after every close.
    std::function<void()> CloseCallback = [] {};

    // Slides the panel in (SlideSeconds); with canBack the back key closes it. Opening a
    // drawer that is already open or opening does nothing, so a double tap leaves no
    // second back entry behind.
    std::shared_ptr<Sequence> Open(bool canBack);
    // Slides it out and then runs CloseCallback. Does nothing when it is closed or closing,
    // so a close runs once; its back entry goes when the panel is out.
    std::shared_ptr<Sequence> close();
    void OnScrimClick() { close(); }

    bool IsOpen() const { return state == State::opening || state == State::open; }

private:
    enum class State { closed, opening, open, closing };
    std::shared_ptr<Sequence> slide(float x, Color scrim);
    void giveUpBack();

    State state = State::closed;
    bool stackBack = false;
    std::size_t backToken = 0;
};

}  // namespace hd
