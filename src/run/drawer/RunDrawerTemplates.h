#pragma once
// The detail items of the run's stats panel: the relic and candy views of the pick screens.
#include "run/drawer/MainDrawerPresenter.h"

namespace hd {
class Level;
}

namespace hd {

MainDrawerTemplates RunDrawerTemplates(const hd::Level& level);

}  // namespace hd
