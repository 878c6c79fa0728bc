#pragma once
// Draws the node tree with SDL_Renderer: each active node's components in order, then its
// children on top. Components prepare the context first (groups multiply their opacity
// down the tree, a button tints its own node); a node that clips its children (a scroll
// viewport) narrows the clip rectangle.
#include "engine/render/DrawContext.h"

namespace hd {

class Node;

class TreeRenderer {
public:
    // Draws node and its subtree; the context's alpha and clip are restored afterwards.
    static void Draw(Node& node, DrawContext& context);
};

}  // namespace hd
