#pragma once
// The app bar's overflow menu: a short list of entries that pops out of the bar's right
// corner over a veil that closes it when tapped beside the list. Each scene adds its own
// entries (the run's suspend, resign, log and volume; the tavern's credits, report and
// volume); an entry does not close the menu by itself, its action does where it wants.
#include <functional>
#include <string>

#include "ui/Screen.h"

namespace hd {

class BackState;
class Button;
class Node;

class OverflowMenuPresenter : public Screen {
public:
    static constexpr double ScaleSeconds = 0.1;
    static constexpr float Width = 200;
    static constexpr float ItemHeight = 48;

    // Builds the menu's template over the whole of parent, hidden; its list hangs
    // topInset + 4 units below parent's top edge, at the right.
    static OverflowMenuPresenter& Create(Node& parent, float topInset = 0,
                                         const std::string& name = "OverflowMenu");

    Node* Menu = nullptr;  // the list, scaled from its top-right corner
    Node* Bg = nullptr;    // the veil around it, which takes the taps beside the list
    BackState* BackStack = nullptr;

    // Pops the menu open and lets the back key close it. Nothing while it shows.
    void Show();
    // One entry below the others, "Item0", "Item1"… in the order added, its text in the
    // child "menu_item_label".
    Button& AddItem(const std::string& label, std::function<void()> onClick);
    // The tap beside the list and the back key: shrinks the menu away, then hides it.
    // Runs once however many taps and back presses arrive during the close.
    void OnBgClick();

    bool IsOpen() const;

protected:
    void OnBack() override { OnBgClick(); }

private:
    int items = 0;
};

}  // namespace hd
