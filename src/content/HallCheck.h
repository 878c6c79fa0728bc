#pragma once
// The tavern hall's floor: every tile the player's hero can be sent to, by scrolling or
// by talking to staff or a seated hero, must be reachable whichever chairs the shuffled
// seating fills. Faults name "Tavern/hall.json" and the cell.
#include "content/ContentReport.h"
#include "model/HallGrid.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"

namespace hd {

void CheckHall(const Level& level, const ResourceReader& reader, ContentReport& report);
// The same on a layout already read, for heroes seated figures besides the player's.
void CheckHallLayout(const HallLayout& layout, int heroes, ContentReport& report);

}  // namespace hd
