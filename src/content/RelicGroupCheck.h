#pragma once
// The relic side of the content check. The dice row shows the weapon relics and the
// check screen reports the gauge relics, both fixed ID sets of the rules; here they are
// held against the records: a relic is a weapon relic exactly when a record of it adds
// to the roll, a gauge relic exactly when a check-time record of it moves a gauge.
// Also: no relic has two records that can act on one roll (the dice row keys effects by
// relic), and relic 0, offered whenever nothing else is left, does no harm.
#include "content/ContentReport.h"
#include "model/Level.h"

namespace hd {

void CheckRelicGroups(const Level& level, ContentReport& report);

}  // namespace hd
