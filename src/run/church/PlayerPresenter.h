#pragma once
// The player's doll on the church view between turns: it walks up from below the screen
// into its place above the bottom edge while the curtain lifts, and onto the card the
// player picks. The motions are returned as sequences for the run frame to place in its
// own timeline.
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/anim/Sequence.h"
#include "engine/node/Behaviour.h"

namespace hd {

class DollPresenter;

class PlayerPresenter : public Behaviour {
public:
    // The doll's height, which is also how far below the layer it waits unseen, and its
    // resting height above the bottom safe-area inset, in layout units.
    static constexpr float playerHeight = 64;
    static constexpr float playerY = 16;
    static constexpr double SlideSeconds = 0.5;
    static constexpr double MoveSeconds = 0.2;

    // The layer the doll stands in (along the bottom of the screen).
    Node* PlayersLayer = nullptr;
    // Makes the doll inside the layer.
    std::function<DollPresenter&(Node& layer)> DollPrefab;
    DollPresenter* Doll = nullptr;

    // Makes the doll for the run's hero, standing at (0, 0) of the layer.
    void Setup(int currentHero);
    // Plays from the next tween update (append it to a sequence before then): the doll
    // drops out of sight at once, then walks up into its place in 0.5 s.
    std::shared_ptr<Sequence> SlideIn();
    // Plays like SlideIn: the doll walks to a point of the stage (its feet there) in 0.2 s.
    std::shared_ptr<Sequence> MoveTo(Vec2 world);
    // Where the doll comes to rest: the bottom inset plus playerY.
    static float RestY();
};

// The players' layer over the bottom of parent with the hero's doll, and the presenter on
// owner (the church view's object).
PlayerPresenter& BuildPlayers(Node& owner, Node& parent, int currentHero);

}  // namespace hd
