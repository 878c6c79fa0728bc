#pragma once
// The stage of the story screen: the heroes of the scene stand side by side above the
// console, the player's own hero first, and the one who speaks shows a balloon. The stage
// container lays the figures out; this only decides who stands there and in which order.
#include <functional>
#include <map>
#include <vector>

#include "engine/node/Behaviour.h"
#include "story/Story.h"

namespace hd {

class EmoticonPresenter;

class ActorsPresenter : public Behaviour {
public:
    static constexpr const char* EmoName = "emo";
    // The figure picture: frame 1 (standing, facing down) of the hero's walking sheet.
    static constexpr int FigureFrame = 1;

    // The stage container; figures are added to it in order.
    Node* Actors = nullptr;
    // Makes one hero figure inside the stage: an image with an "emo" child carrying an
    // EmoticonPresenter. Its picture is set by Show.
    std::function<Node&(Node& stage)> ActorPrefab;

    // Stands currentHero first, then heroIDs in their order, each hero once, and shows the
    // stage. Figures of an earlier Show go first.
    void Show(const std::vector<int>& heroIDs, int currentHero);
    // The speaker's balloon follows the line; everyone else's goes. An empty emoticon
    // keeps the speaker's balloon as it is; narration (hero -1) hides every balloon.
    void Emo(const Story::TextLine& line);

    // The figure of a hero, or null when the hero is not on stage.
    Node* Actor(int heroID) const;
    EmoticonPresenter* EmoOf(int heroID) const;
    // Hero IDs in stage order.
    const std::vector<int>& Order() const { return order; }

private:
    std::map<int, Node*> actors;
    std::vector<int> order;
};

// The stage above the console, for a 360 x 640 portrait screen: figures of 32 x 32
// pixels drawn at 3x, in a centred row, each with a balloon over its head. consoleTop is
// the height the console reaches, in units from the bottom of parent.
ActorsPresenter& BuildActors(Node& parent, float consoleTop);
// One figure of the stage (the template ActorPrefab makes).
Node& BuildActor(Node& stage);

}  // namespace hd
