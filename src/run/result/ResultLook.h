#pragma once
// What the three result screens share of their looks: the panel that slides in from the
// right and away to the left, and the Next button at its foot, which Space and Enter
// press too. The screens differ only in what the panel holds.
#include <string>

#include "engine/anim/Tween.h"

namespace hd {

class Button;
class Node;
class Text;

namespace result {

inline constexpr double SlideSeconds = 0.2;
inline constexpr float NextWidth = 200;
// Room the Next button takes at the panel's foot.
inline constexpr float FootHeight = 76;

// A paper panel named "Root" over parent's safe area, a margin in from each side.
Node& AddPanel(Node& parent);
// The Next button at the foot of panel, disabled, its label empty.
Button& AddNextButton(Node& panel, Text*& label);
// Enables the button and writes its label.
void EnableNext(Button& button, Text& label, const std::string& text);

// The panel placed one screen width to the right, then slid to its place.
TweenPtr SlideIn(Node& panel);
// The panel slid one screen width to the left.
TweenPtr SlideOut(Node& panel);

}  // namespace result
}  // namespace hd
