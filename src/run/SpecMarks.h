#pragma once
// The spec told by more than its colour when the player asks for high contrast: the first
// letter of the spec's name in a badge of the spec's colour, and an outline, on the cards,
// dice and gauges of that spec. With high contrast off these add nothing.
#include <optional>
#include <string>

#include "model/Enums.h"

namespace hd {

class Node;
struct MainTextMaster;

// The first letter of the spec's name ("知" for 知力).
std::string SpecLetter(const MainTextMaster& text, SpecType spec);
// The spec a card trains or works in; none for the other cards.
std::optional<SpecType> SpecOfCard(CardType card);
// Outlines target and, for a spec, adds its badge, once (a second call adds nothing).
void MarkSpec(Node& target, const MainTextMaster& text, std::optional<SpecType> spec);

}  // namespace hd
