#pragma once
// A rectangle in layout units with y pointing up, as the node tree measures it: (X, Y) is
// the lower-left corner. Also the four insets that layout groups use as padding.
#include <algorithm>

#include "engine/Math.h"

namespace hd {

struct Rect {
    float X = 0;
    float Y = 0;
    float W = 0;
    float H = 0;

    float Right() const { return X + W; }
    float Top() const { return Y + H; }
    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + W, Y + H}; }
    Vec2 Size() const { return {W, H}; }
    Vec2 Center() const { return {X + W / 2, Y + H / 2}; }
    bool Contains(Vec2 p) const { return p.x >= X && p.x < X + W && p.y >= Y && p.y < Y + H; }
    bool Empty() const { return W <= 0 || H <= 0; }
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(X, o.X), y0 = std::max(Y, o.Y);
        float x1 = std::min(Right(), o.Right()), y1 = std::min(Top(), o.Top());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Insets {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

}  // namespace hd
