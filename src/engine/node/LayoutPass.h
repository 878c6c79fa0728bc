#pragma once
// One layout pass over the tree: first the sizes every element asks for, from the leaves
// up (texts, images, layout elements, groups summing their children), then the rectangles
// from the root down, where layout groups place their children.
#include "engine/node/Node.h"

namespace hd {

class LayoutPass {
public:
    void Run(Node& root, Vec2 size);
    // The sizes measured for a node in this pass (layout groups read their children).
    static const LayoutSizes& Measured(const Node& node) { return node.measured; }

private:
    void measure(Node& node);
    void place(Node& node, Vec2 parentSize, Vec2 parentOrigin, Vec2 parentScale);
};

}  // namespace hd
