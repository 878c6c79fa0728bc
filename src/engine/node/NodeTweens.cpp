/*
 * Builds tweens that write a node's anchored position or scale through an address looked up on
 * each read and write. Durations pass through motion first, so the stage's tweener must be
 * reachable even before the tween is made.
 */
#include "engine/node/NodeTweens.h"

#include <stdexcept>

#include "engine/node/Stage.h"

namespace hd {

// Throws only when the node is detached and no stage is current either, since Stage::Of falls back
// to the current one.
Tweener& TweenerOf(const Node& node) {
    Stage* stage = Stage::Of(node);
    if (!stage)
        throw std::logic_error("tween of \"" + node.Name + "\": the node is on no stage");
    return stage->Tweens();
}

namespace {
// A move or a scaling, shortened for players who want less motion.
double motion(const Node& node, double seconds) {
    // With a factor of 0.5, a 0.4 second move takes 0.2.
    return seconds * TweenerOf(node).MotionFactor;
}
}  // namespace

TweenOf<Vec2> MoveTo(Node& node, Vec2 to, double seconds) {
    Node* n = &node;
    return TweenField<Vec2>(
        node, [n] { return &n->AnchoredPosition; }, to, motion(node, seconds));
}

TweenOf<float> MoveXTo(Node& node, float x, double seconds) {
    Node* n = &node;
    return TweenField<float>(
        node, [n] { return &n->AnchoredPosition.x; }, x, motion(node, seconds));
}

TweenOf<float> MoveYTo(Node& node, float y, double seconds) {
    Node* n = &node;
    return TweenField<float>(
        node, [n] { return &n->AnchoredPosition.y; }, y, motion(node, seconds));
}

TweenOf<Vec2> ScaleTo(Node& node, Vec2 to, double seconds) {
    Node* n = &node;
    return TweenField<Vec2>(
        node, [n] { return &n->Scale; }, to, motion(node, seconds));
}

TweenOf<Vec2> ScaleTo(Node& node, float to, double seconds) {
    return ScaleTo(node, Vec2{to, to}, seconds);
}

}  // namespace hd
