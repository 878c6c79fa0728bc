#pragma once
// The marks high contrast adds to pieces that otherwise speak by colour alone: a dark
// outline around a card, a gauge or a die, a small badge with a letter or a number in
// a corner, and a plate that tells a relic's rarity by its count of stars. They catch no
// tap and take no part in layout.
#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace hd {

class Node;

namespace contrast {

inline constexpr float OutlineWidth = 2;
inline constexpr float BadgeSize = 16;

// A frame of four dark edges just inside target's rectangle, drawn over it.
Node& AddOutline(Node& target, float width = OutlineWidth);
// A badge with mark in light letters on fill, outlined, inside target: its point corner
// (anchor and pivot both: {0, 1} the upper-left corner, {0, 0.5} the middle of the left
// edge) lies offset from target's same point; by default half a badge into the card.
Node& AddBadge(Node& target, const std::string& mark, Color fill, Vec2 corner = {0, 1},
               Vec2 offset = {BadgeSize / 2, -BadgeSize / 2});

// A rarity told by its stars as a number: "★3" for rarity 3.
std::string RarityMark(int32_t rarity);
// Under high contrast, covers a rarity picture (the coloured strip of stars) with a dark
// plate reading RarityMark(rarity); binding again rewrites it. Nothing without high contrast.
void MarkRarity(Node& picture, int32_t rarity);

}  // namespace contrast
}  // namespace hd
