#pragma once
// Which of the four abilities (魅力, 体力, 知力, 運) a card, a die or a gauge belongs to,
// told by more than its colour when the player asks for high contrast: the first letter of
// the ability's name in a badge of its colour, and an outline. With high contrast off these
// add nothing.
#include <optional>
#include <string>

#include "model/Enums.h"

namespace hd {

class Node;
struct MainTextMaster;

// The first letter of the ability's name ("知" for 知力).
std::string SpecLetter(const MainTextMaster& text, SpecType spec);
// The ability a card trains or works in; none for the other cards.
std::optional<SpecType> SpecOfCard(CardType card);
// Outlines target and, for an ability, adds its badge, once (a second call adds nothing).
void MarkSpec(Node& target, const MainTextMaster& text, std::optional<SpecType> spec);

}  // namespace hd
