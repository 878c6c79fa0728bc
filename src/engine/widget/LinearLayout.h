#pragma once
// Lays the children out in a row or a column with spacing between them. When it controls
// the children's size along an axis, each child gets between its minimum and preferred
// size as room allows, and flexible children share what is left; otherwise children keep
// their own size. Use HorizontalLayout or VerticalLayout.
#include "engine/widget/LayoutGroup.h"

namespace hd {

class LinearLayout : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    bool ForceExpandWidth = false;
    bool ForceExpandHeight = false;

    bool Measure(LayoutSizes& sizes) override;
    void Arrange() override;

protected:
    explicit LinearLayout(bool vertical) : vertical(vertical) {}

private:
    LayoutAxis childAxis(Node& child, int axis) const;
    bool controls(int axis) const { return axis == 0 ? ControlChildWidth : ControlChildHeight; }
    bool expands(int axis) const { return axis == 0 ? ForceExpandWidth : ForceExpandHeight; }
    float padding(int axis) const {
        return axis == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
    }
    LayoutAxis total(int axis) const;
    void arrangeAxis(int axis);

    bool vertical;
};

}  // namespace hd
