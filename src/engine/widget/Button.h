#pragma once
// A clickable node: a press and release on it (without dragging away) raises OnClick.
// A button that is not interactable swallows the click and shows greyed. While pressed, the
// node's image is tinted darker. A button marked as its screen's background also answers
// the Space and Enter keys, when it is the top-most such button showing and no node outside
// it that catches the pointer lies over its centre (so a screen's panels go inside its
// background node, and a screen laid over it keeps the keys from it).
#include "engine/Signal.h"
#include "engine/node/Component.h"

namespace hd {

class Button : public Component {
public:
    Button() = default;
    explicit Button(std::function<void()> onClick) { OnClick.Add(std::move(onClick)); }

    Signal<> OnClick;
    bool Interactable = true;
    bool KeyboardClick = false;
    Color PressedTint{0.78f, 0.78f, 0.78f, 1};
    Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Raises the click as the pointer would (nothing when not interactable, hidden or under
    // a held InputGuard).
    // Returns whether it was raised.
    bool Click();
    // Interactable here and in every group above.
    bool Usable() const;
    // Usable and under no held InputGuard: a press shows and a release clicks. A held
    // guard changes nothing of the looks.
    bool TakesClicks() const;
    // The tint the node's own image and text get now.
    Color CurrentTint() const;

    bool CatchesPointer() const override { return true; }
    void PrepareDraw(DrawContext& context) override;
    void OnDisable() override { Pressed = false; }

    // Set by the input while the pointer holds the button down.
    bool Pressed = false;
};

}  // namespace hd
