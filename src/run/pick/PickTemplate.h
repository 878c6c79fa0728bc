#pragma once
// The parts the pick and shop templates share, in the family look: a screen that takes
// every tap, a panel as wide as the screen holding a paper box, the box's description
// and its column of full-width offer buttons.
#include <string>

#include "engine/node/Node.h"

namespace hd {

class Button;
class SlidePanel;
class Text;

namespace pick {

inline constexpr float BoxWidth = 336;

// The screen's root under parent, named name, holding the presenter T.
template <class T, class Setup>
T& AddScreen(Node& parent, const std::string& name, const Setup& setup);
// The panel and its box (returned), wired into screen.
Node& AddPanel(Node& root, SlidePanel& screen);
Text& AddDesc(Node& box);
// The column of offers, and the prefab of an offer button buttonHeight high.
void AddOffers(Node& box, SlidePanel& screen, float buttonHeight);

void prepareRoot(Node& root);

template <class T, class Setup>
T& AddScreen(Node& parent, const std::string& name, const Setup& setup) {
    Node& root = parent.Add(name);
    root.Stretch();
    T& screen = root.template AddComponent<T>(setup);
    prepareRoot(root);
    return screen;
}

}  // namespace pick
}  // namespace hd
