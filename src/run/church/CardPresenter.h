#pragma once
// The view of one turn card in a hand: its background, its icon, its name and the smoke
// that covers it. It has no behaviour of its own; the deck fills it and listens to its
// click.
#include <string>

#include "engine/Math.h"
#include "engine/node/Component.h"
#include "engine/node/Signal.h"

namespace hd {

class Button;
class Image;
class Node;
class Text;

class CardPresenter : public Component {
public:
    static constexpr Vec2 Size{64, 80};

    Image* Bg = nullptr;
    Image* Icon = nullptr;
    Text* Label = nullptr;
    Image* Smoke = nullptr;

    // Builds a card named name in parent, at the card's size, smoke hidden.
    static CardPresenter& Create(Node& parent, const std::string& name = "Card");
    // The card's button click.
    Signal<>& OnClick();
    // Whether the card takes taps (a later hand's card does not, nor a played hand).
    void SetInteractable(bool interactable);

private:
    Button* button = nullptr;
};

}  // namespace hd
