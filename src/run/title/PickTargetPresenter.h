#pragma once
// The target picker: a panel that slides up from the foot of the tavern with a button for
// every unlocked hero but the current one, the chosen target's portrait and words, and
// the player's hero looking on. Picking creates and saves the new run and opens it; the
// back button and the back key slide the panel away.
#include <map>

#include "ui/Screen.h"

namespace hd {

class Image;
class TavernPresenter;
class Text;
class TextManager;

class PickTargetPresenter : public Screen {
public:
    static constexpr double SlideSeconds = 0.2;
    static constexpr double WalkSeconds = 0.5;
    static constexpr double FrameSeconds = 0.1;
    static constexpr float Height = 440;

    // Builds the picker as "PickTarget" over the whole of parent and slides it in.
    static PickTargetPresenter& Create(Node& parent, TavernPresenter& tavern,
                                       const TextManager& text);

    Node* Root = nullptr;
    Node* Frame = nullptr;
    Node* Arrow = nullptr;
    Image* TargetIcon = nullptr;
    Text* TargetName = nullptr;
    Text* TargetDesc = nullptr;
    Text* PickTarget = nullptr;
    Node* TargetLayout = nullptr;
    Image* Player = nullptr;

    // The selected target; -1 until the intro has ended.
    int TargetID() const { return targetID; }
    void OnPickClick();
    void OnBackClick();

protected:
    void OnBack() override { OnBackClick(); }

private:
    void build();
    void onTargetClick(int id);

    TavernPresenter* tavern = nullptr;
    const TextManager* text = nullptr;
    std::map<int, Node*> targets;
    int targetID = -1;
    int firstTarget = -1;
};

}  // namespace hd
