#pragma once
// Tweens of a node's own values: anchored position and scale. Each plays on the stage's
// tweener from the next update and has the node as its target, so destroying the node, or
// KillTarget(&node), stops it. Append one to a sequence to run it there instead. The tweens
// of widgets' looks (colour, alpha, fill) are in engine/widget/WidgetTweens.h.
#include <memory>

#include "engine/anim/Tweener.h"
#include "engine/anim/ValueTween.h"
#include "engine/node/Node.h"

namespace hd {

template <class T>
using TweenOf = std::shared_ptr<ValueTween<T>>;

TweenOf<Vec2> MoveTo(Node& node, Vec2 to, double seconds);
TweenOf<float> MoveXTo(Node& node, float x, double seconds);
TweenOf<float> MoveYTo(Node& node, float y, double seconds);
TweenOf<Vec2> ScaleTo(Node& node, Vec2 to, double seconds);
TweenOf<Vec2> ScaleTo(Node& node, float to, double seconds);

// The tweener of the node's stage (or of the stage it will join); throws on none.
Tweener& TweenerOf(const Node& node);

// A tween of one value of something the node owns, reached through field (a function
// giving its address each time); the node is the target.
template <class T, class F>
TweenOf<T> TweenField(Node& node, F field, T to, double seconds) {
    return TweenerOf(node).template To<T>(
        &node, [field] { return *field(); }, [field](T v) { *field() = v; }, to, seconds);
}

}  // namespace hd
