#pragma once
// The church view between turns: a tall strip of church floor in a vertical scroll view.
// At the head of a floor it scrolls from the top to its far end while the player's doll
// walks in; on other days it simply sits at the far end, where the cards are.
#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/node/Behaviour.h"

namespace hd {

class PlayerPresenter;
class ScrollView;

class ChurchPresenter : public Behaviour {
public:
    static constexpr double SlideDelay = 1;
    static constexpr double SlideSeconds = 3;
    // From the start of the scroll to the doll's entrance.
    static constexpr double PlayersDelay = 2;

    ScrollView* Church = nullptr;
    // The run's doll, on the same object.
    PlayerPresenter* PlayerPstr = nullptr;

    // The content at the top (0) at a floor's head, else at the far end.
    void SetPosition(bool isFloorHead);
    // Plays from the next tween update (append it to a sequence before then): after 1 s
    // the content scrolls to the far end over 3 s (not waited for); 2 s into the scroll
    // the players' layer, hidden until then, shows and the doll slides in.
    std::shared_ptr<Sequence> Slide();
    // Content height less viewport height: the anchored y of the far end (0 when the
    // content is no taller than the view).
    float FarEnd() const;

private:
    Node& content() const;
};

}  // namespace hd
