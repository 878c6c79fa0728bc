#pragma once
// The credits: who and what made the game. From the tavern's menu it is a list in a box,
// closed by its button or the back key. After a run that reached the goal it is the staff
// roll: the list rises by itself from below the screen, and once it has passed (or at a
// tap) the screen fades to black and hands over to its owner.
#include <functional>
#include <string>
#include <vector>

#include "ui/CreditItem.h"
#include "ui/Screen.h"

namespace hd {

class BackState;
class Image;
class LayoutElement;
class MusicPlayer;
class ScrollView;

class CreditPresenter : public Screen {
public:
    static constexpr float Speed = 50;  // units a second the staff roll rises
    static constexpr double MusicFadeSeconds = 2;
    static constexpr double CurtainSeconds = 3;
    static constexpr double EndWaitSeconds = 1;

    // The list in a box over parent, on the back stack.
    static CreditPresenter& CreateList(Node& parent, const std::vector<CreditEntry>& entries,
                                       const std::string& name = "Credit");
    // The staff roll over parent, not on the back stack; ended runs once when the end
    // sequence is over; bgm (may be null) is faded out meanwhile.
    static CreditPresenter& CreateStaffRoll(Node& parent, const std::vector<CreditEntry>& entries,
                                            MusicPlayer* bgm, std::function<void()> ended,
                                            const std::string& name = "Credit");

    ScrollView* Scroll = nullptr;
    // Blank space before (a screen high) and after (half a screen) the staff roll.
    std::vector<LayoutElement*> FullPadding;
    std::vector<LayoutElement*> HalfPadding;
    Image* Curtain = nullptr;
    MusicPlayer* BGM = nullptr;
    BackState* BackStack = nullptr;
    bool StaffRoll = false;

    // The list: closes it. The staff roll: starts the end sequence, once.
    void OnCloseClick();
    // The whole staff roll has risen into place.
    bool Passed() const;

    void Update(double dt) override;
    void OnSizeChanged() override;

protected:
    void OnBack() override { OnCloseClick(); }

private:
    static CreditPresenter& create(Node& parent, const std::string& name, bool staffRoll);
    Node& fill(Node& view, const std::vector<CreditEntry>& entries, Color ink);
    void fitPadding();

    std::function<void()> ended;
    float paddedFor = -1;
};

}  // namespace hd
