/*
 * Measures the tree from the leaves up, then places it from the root down. The sizes measured for
 * a node stay on it, so a layout group's Arrange can read its children's before they are placed.
 * Inactive and destroyed nodes are skipped with their subtrees and keep whatever an earlier pass
 * left on them.
 */
#include "engine/node/LayoutPass.h"

#include <algorithm>

namespace hd {

namespace {
void combine(LayoutAxis& into, const LayoutAxis& from) {
    into.Min = std::max(into.Min, from.Min);
    into.Preferred = std::max(into.Preferred, from.Preferred);
    into.Flexible = std::max(into.Flexible, from.Flexible);
}
}  // namespace

void LayoutPass::Run(Node& root, Vec2 size) {
    measure(root);
    // The root takes the given size as it is: its anchors, size delta and pivot are not read.
    root.rect = {0, 0, size.x, size.y};
    root.worldOrigin = {0, 0};
    root.worldScale = root.Scale;
    for (auto& c : root.components)
        c->Arrange();
    for (auto& child : root.children)
        place(*child, size, root.worldOrigin, root.worldScale);
}

void LayoutPass::measure(Node& node) {
    if (!node.active || node.destroyed)
        return;
    for (auto& child : node.children)
        measure(*child);
    LayoutSizes sizes;
    bool any = false;
    // The first round keeps the largest value asked per field; in the second, overriding
    // components start from that result and replace it. Preferred widths 80 and 100 give 100, and
    // an override of 60 then leaves 60.
    for (int round = 0; round < 2; ++round) {
        for (auto& c : node.components) {
            if (c->OverridesMeasure() != (round == 1))
                continue;
            LayoutSizes mine = round == 1 ? sizes : LayoutSizes{};
            if (!c->Measure(mine))
                continue;
            any = true;
            if (round == 1) {
                sizes = mine;
            } else {
                combine(sizes.Width, mine.Width);
                combine(sizes.Height, mine.Height);
            }
        }
    }
    node.measured = sizes;
    node.hasMeasure = any;
}

void LayoutPass::place(Node& node, Vec2 parentSize, Vec2 parentOrigin, Vec2 parentScale) {
    if (!node.active || node.destroyed)
        return;
    // Fit has to run before the size is worked out, because it may change the node's own size.
    for (auto& c : node.components)
        c->Fit(parentSize);
    Vec2 amin{node.AnchorMin.x * parentSize.x, node.AnchorMin.y * parentSize.y};
    Vec2 amax{node.AnchorMax.x * parentSize.x, node.AnchorMax.y * parentSize.y};
    // With anchors 0 to 1 in a parent 200 wide and a size delta of -20, the width is 180; a
    // centred pivot then sits at 100 and the left edge at 10.
    Vec2 size = amax - amin + node.SizeDelta;
    Vec2 pivotAt{amin.x + (amax.x - amin.x) * node.Pivot.x + node.AnchoredPosition.x,
                 amin.y + (amax.y - amin.y) * node.Pivot.y + node.AnchoredPosition.y};
    Vec2 pivotOffset{size.x * node.Pivot.x, size.y * node.Pivot.y};
    node.rect = {pivotAt.x - pivotOffset.x, pivotAt.y - pivotOffset.y, size.x, size.y};
    node.worldScale = {parentScale.x * node.Scale.x, parentScale.y * node.Scale.y};
    Vec2 pivotWorld{parentOrigin.x + pivotAt.x * parentScale.x,
                    parentOrigin.y + pivotAt.y * parentScale.y};
    node.worldOrigin = {pivotWorld.x - pivotOffset.x * node.worldScale.x,
                        pivotWorld.y - pivotOffset.y * node.worldScale.y};
    for (std::size_t i = 0; i < node.components.size(); ++i)
        node.components[i]->Arrange();
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        place(*node.children[i], size, node.worldOrigin, node.worldScale);
    }
}

}  // namespace hd
