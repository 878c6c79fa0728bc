/*
 * Measures and places children along a main axis and across it. childAxis gives one child's
 * minimum, preferred and flexible size; total adds these up along the main axis and takes the
 * largest across it. Measure reports the totals to the parent, and arrangeAxis uses the same
 * numbers to share out the size the node really got.
 */
#include "engine/widget/LinearLayout.h"

#include <algorithm>

#include "engine/node/LayoutPass.h"

namespace hd {

LayoutAxis LinearLayout::childAxis(Node& child, int axis) const {
    LayoutAxis a;
    if (controls(axis)) {
        const LayoutSizes& m = LayoutPass::Measured(child);
        a = axis == 0 ? m.Width : m.Height;
    } else {
        // An uncontrolled child cannot shrink or grow, so its own size serves as both minimum and
        // preferred.
        float own = axisSize(child.SizeDelta, axis);
        a = {own, own, 0};
    }
    if (expands(axis))
        a.Flexible = std::max(a.Flexible, 1.0f);
    return a;
}

LayoutAxis LinearLayout::total(int axis) const {
    // True when the axis asked about is the one the children follow each other on: 1 for a column,
    // 0 for a row.
    bool main = (axis == 1) == vertical;
    auto kids = layoutChildren();
    LayoutAxis t;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        LayoutAxis a = childAxis(*kids[i], axis);
        if (main) {
            float gap = i == 0 ? 0 : Spacing;
            t.Min += a.Min + gap;
            t.Preferred += a.Preferred + gap;
            t.Flexible += a.Flexible;
        } else {
            t.Min = std::max(t.Min, a.Min);
            t.Preferred = std::max(t.Preferred, a.Preferred);
            t.Flexible = std::max(t.Flexible, a.Flexible);
        }
    }
    t.Min += padding(axis);
    t.Preferred += padding(axis);
    return t;
}

bool LinearLayout::Measure(LayoutSizes& sizes) {
    sizes.Width = total(0);
    sizes.Height = total(1);
    return true;
}

void LinearLayout::Arrange() {
    arrangeAxis(0);
    arrangeAxis(1);
}

void LinearLayout::arrangeAxis(int axis) {
    bool main = (axis == 1) == vertical;
    float size = axisSize(GetNode().Size(), axis);
    float start = axis == 0 ? Padding.Left : Padding.Top;
    float inner = size - padding(axis);
    float fraction = axis == 0 ? AlignX(ChildAlignment) : AlignY(ChildAlignment);
    auto kids = layoutChildren();
    if (!main) {
        for (Node* child : kids) {
            LayoutAxis a = childAxis(*child, axis);
            // Across the main axis a controlled flexible child fills the inner size, while others
            // stop at their preferred size. Neither goes below its minimum, even if that sticks
            // out of the padding.
            float want = controls(axis)
                             ? std::clamp(inner, a.Min,
                                          a.Flexible > 0 ? std::max(inner, a.Min) : a.Preferred)
                             : a.Preferred;
            setChildAlongAxis(*child, axis, start + (inner - want) * fraction, want);
        }
        return;
    }
    LayoutAxis t = total(axis);
    // The total already holds padding and gaps, so it is compared with the full size and not with
    // inner.
    float surplus = size - t.Preferred;
    float perFlexible = 0;
    float pos = start;
    if (surplus > 0) {
        if (t.Flexible > 0) {
            perFlexible = surplus / t.Flexible;
        } else {
            pos += surplus * fraction;
        }
    }
    // Between the minimum and preferred sizes when there is not room for all preferred.
    float between = 1;
    // Size 150 with a total minimum of 100 and preferred of 200 gives 0.5, so each child gets
    // halfway between its two sizes. Equal totals skip this, which would divide by zero.
    if (t.Min != t.Preferred)
        between = std::clamp((size - t.Min) / (t.Preferred - t.Min), 0.0f, 1.0f);
    for (Node* child : kids) {
        LayoutAxis a = childAxis(*child, axis);
        float length = a.Min + (a.Preferred - a.Min) * between + a.Flexible * perFlexible;
        if (controls(axis)) {
            setChildAlongAxis(*child, axis, pos, length);
        } else {
            // Its own size, aligned in the room it was given.
            float own = axisSize(child->SizeDelta, axis);
            // In a row 300 wide, two expanding children of 50 without spacing get slots of 150;
            // centred, they sit at 50 and 200.
            setChildAlongAxis(*child, axis, pos + (length - own) * fraction, own);
        }
        pos += length + Spacing;
    }
}

}  // namespace hd
