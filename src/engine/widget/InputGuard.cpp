/*
 * Looks for a held guard from the node up to the root; nodes without one count as open.
 */
#include "engine/widget/InputGuard.h"

#include "engine/node/Node.h"

namespace hd {

bool GuardsOpen(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        if (auto* g = n->Get<InputGuard>(); g && g->Held)
            return false;
    }
    return true;
}

}  // namespace hd
