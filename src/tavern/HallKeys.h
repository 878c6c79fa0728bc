#pragma once
// The hall from the keyboard or a controller: an arrow walks the hero one tile that way
// (scrolling the view with it), or only turns it towards a wall, a table or a person in
// the way; Enter talks to whoever the hero faces, as a tap on them would. While a
// conversation is open both are ignored. It works through the hall's public operations.
namespace hd {

class HallPresenter;

namespace hallkeys {

// Gives the hall's scroll view the arrows and Enter.
void Attach(HallPresenter& hall);

}  // namespace hallkeys
}  // namespace hd
