#pragma once
// Marks the button the menu key opens (a controller's Start, a keyboard's Menu key): the
// front screen's one so marked is clicked, so the key never reaches a menu under a dialog.
#include "engine/node/Component.h"

namespace hd {

class MenuKey : public Component {};

}  // namespace hd
