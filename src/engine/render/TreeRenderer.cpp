/*
 * Walks the tree depth first, saving the context's opacity, tint and current node on entry and
 * putting them back on exit.
 */
#include "engine/render/TreeRenderer.h"

#include "engine/node/Node.h"

namespace hd {

void TreeRenderer::Draw(Node& node, DrawContext& c) {
    if (!node.ActiveSelf() || node.Destroyed())
        return;
    float alpha = c.Alpha;
    Color tint = c.Tint;
    Node* current = c.Current;
    // Starts each node untinted, so a parent's tint doesn't reach its children.
    c.Tint = Color::White();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        node.ComponentAt(i).PrepareDraw(c);
    // At zero opacity or under an empty clip the whole subtree is skipped.
    if (c.Alpha > 0 && !c.ClippedAway()) {
        c.Current = &node;
        for (std::size_t i = 0; i < node.ComponentCount(); ++i)
            node.ComponentAt(i).Draw(c);
        c.Tint = tint;
        // Set after the node's own components have drawn, so only its children are clipped.
        if (node.ClipChildren)
            c.PushClip(c.ToPixels(node.WorldRect()));
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            Draw(node.Child(i), c);
        if (node.ClipChildren)
            c.PopClip();
    }
    c.Alpha = alpha;
    c.Tint = tint;
    c.Current = current;
}

}  // namespace hd
