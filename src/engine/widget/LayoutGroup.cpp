/*
 * Picks the children that take part in a layout, in child order, and turns top-left positions into
 * anchors and offsets.
 */
#include "engine/widget/LayoutGroup.h"

#include "engine/widget/LayoutElement.h"

namespace hd {

std::vector<Node*> LayoutGroup::layoutChildren() const {
    std::vector<Node*> list;
    Node& self = GetNode();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Node& child = self.Child(i);
        if (!child.ActiveSelf() || child.Destroyed())
            continue;
        if (auto* e = child.Get<LayoutElement>(); e && e->IgnoreLayout)
            continue;
        list.push_back(&child);
    }
    return list;
}

void LayoutGroup::setChildAlongAxis(Node& child, int axis, float pos, float size) {
    child.AnchorMin = {0, 1};
    child.AnchorMax = {0, 1};
    if (axis == 0) {
        child.SizeDelta.x = size;
        child.AnchoredPosition.x = pos + size * child.Pivot.x;
    } else {
        child.SizeDelta.y = size;
        // Offsets grow upwards from the top edge, hence the minus sign, and point at the pivot:
        // pos 10, size 40 and pivot 0.5 give -(10 + 20) = -30.
        child.AnchoredPosition.y = -(pos + size * (1 - child.Pivot.y));
    }
}

}  // namespace hd
