#pragma once
// What every layout group shares: it places the node's active children (those without an
// ignoring layout element) inside its rectangle less the padding, and asks its own parent
// for the size its children need. Children are placed from the top-left corner.
#include <vector>

#include "engine/node/Node.h"
#include "engine/widget/Align.h"

namespace hd {

class LayoutGroup : public Component {
public:
    Insets Padding;
    Align ChildAlignment = Align::upperLeft;

protected:
    std::vector<Node*> layoutChildren() const;
    // Puts a child at pos along one axis (from the left, or from the top), size long.
    static void setChildAlongAxis(Node& child, int axis, float pos, float size);
    static float axisSize(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
};

}  // namespace hd
