#include "engine/widget/Button.h"

#include "engine/node/Node.h"
#include "engine/widget/GroupOpacity.h"

namespace hd {

bool Button::Usable() const {
    if (!Interactable || !Enabled())
        return false;
    for (const Node* n = &GetNode(); n; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            auto* g = dynamic_cast<const GroupOpacity*>(&n->ComponentAt(i));
            if (g && !g->Interactable)
                return false;
        }
    }
    return true;
}

bool Button::Click() {
    if (!Usable())
        return false;
    OnClick.Invoke();
    return true;
}

Color Button::CurrentTint() const {
    if (!Usable())
        return DisabledTint;
    return Pressed ? PressedTint : Color::White();
}

}  // namespace hd
