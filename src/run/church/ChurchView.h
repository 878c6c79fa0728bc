#pragma once
// The church view of the run between turns, built from code: a tall strip of church floor
// in a vertical scroll view with the players' layer over the bottom of the screen. The
// root node carries ChurchPresenter and PlayerPresenter side by side; the hand of cards
// goes on the same node.
#include "engine/node/Node.h"

namespace hd {

class ChurchPresenter;

// Units of floor per screen of scrolling at a floor's head.
inline constexpr float ChurchStripHeight = 1280;
// The floor tile "Bg/church", 32 pixels drawn at 3x.
inline constexpr float ChurchTile = 96;

// A full-screen church view over parent, hidden until shown, for the run's hero.
ChurchPresenter& BuildChurch(Node& parent, int currentHero, float stripHeight = ChurchStripHeight);

}  // namespace hd
