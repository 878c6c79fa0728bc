#pragma once
// The hall from the keyboard or a controller: an arrow scrolls the view one tile that way,
// so the hero walks a tile, and Enter talks to whoever the hero faces, as a tap on them
// would. It works through the hall's public operations only.
namespace hd {

class HallPresenter;

namespace hallkeys {

// Gives the hall's scroll view the arrows and Enter.
void Attach(HallPresenter& hall);

}  // namespace hallkeys
}  // namespace hd
