#pragma once
// The marks high contrast adds to pieces that otherwise speak by colour alone: a dark
// outline around a card, a gauge or a die, and a small badge with a letter or a number in
// a corner. They catch no tap and take no part in layout.
#include <string>

#include "engine/Math.h"

namespace hd {

class Node;

namespace contrast {

inline constexpr float OutlineWidth = 2;
inline constexpr float BadgeSize = 16;

// A frame of four dark edges just inside target's rectangle, drawn over it.
Node& AddOutline(Node& target, float width = OutlineWidth);
// A badge in target's upper-left corner: mark in light letters on fill, outlined.
Node& AddBadge(Node& target, const std::string& mark, Color fill);

}  // namespace contrast
}  // namespace hd
