/*
 * Decides whether a button may be clicked and how it looks. Clicks go through TakesClicks, which
 * adds the input guards to Usable; the tint asks Usable alone, so a held guard leaves it as it
 * was.
 */
#include "engine/widget/Button.h"

#include "engine/node/Node.h"
#include "engine/render/DrawContext.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/InputGuard.h"

namespace hd {

bool Button::Usable() const {
    if (!Interactable || !Enabled())
        return false;
    return GroupsInteractable(GetNode());
}

bool Button::TakesClicks() const {
    return Usable() && GuardsOpen(GetNode());
}

bool Button::Click() {
    // A held guard swallows the click but keeps the button's looks.
    if (!TakesClicks())
        return false;
    OnClick.Invoke();
    return true;
}

void Button::PrepareDraw(DrawContext& context) {
    context.Tint = CurrentTint();
}

Color Button::CurrentTint() const {
    // Tested before Pressed, so a button switched off while held down shows the disabled tint.
    if (!Usable())
        return DisabledTint;
    return Pressed ? PressedTint : Color::White();
}

}  // namespace hd
