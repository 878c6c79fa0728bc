#pragma once
// The run scene's frame: it alternates between the church view (the floor, the hand of
// cards and the player's doll) and the story screen of the picked card, and opens the end
// of the run. It follows the turn machine: between days it shows the church, once a card
// is picked the story, and when the run is over the end screen.
#include "engine/node/Behaviour.h"

namespace hd {

class StoryPresenter;

class MainPresenter : public Behaviour {
public:
    void Start() override;

    // Leaves whatever is on screen and shows the church view of the current day.
    void ShowScore(bool immediate);
    // Shows the story screen of the picked card.
    void StartStory(bool immediate);
    // The run is over: the end screen.
    void ShowRunEnd();

    StoryPresenter* StoryPstr = nullptr;
    Node* Church() const { return church; }

private:
    Node& view() const;
    void clearView();

    Node* church = nullptr;
    Node* storyNode = nullptr;
    Node* endNode = nullptr;
};

}  // namespace hd
