/*
 * Multiplies a group's alpha into the drawing state, and answers whether a node may be used by
 * walking from it up to the root.
 */
#include "engine/widget/GroupOpacity.h"

#include "engine/node/Node.h"
#include "engine/render/DrawContext.h"

namespace hd {

void GroupOpacity::PrepareDraw(DrawContext& context) {
    context.Alpha *= Alpha;
}

bool GroupsInteractable(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        // Goes through all components, so a second group on the same node counts too.
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            auto* g = dynamic_cast<const GroupOpacity*>(&n->ComponentAt(i));
            if (g && !g->Interactable)
                return false;
        }
    }
    return true;
}

}  // namespace hd
