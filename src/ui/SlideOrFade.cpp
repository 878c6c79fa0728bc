#include "ui/SlideOrFade.h"

#include <functional>

#include "engine/widget/GroupOpacity.h"
#include "ui/AccessLook.h"
#include "ui/ModalTweens.h"

namespace hd::motion {

namespace {

GroupOpacity& opacityOf(Node& node) {
    GroupOpacity* group = node.Get<GroupOpacity>();
    return group ? *group : node.AddComponent<GroupOpacity>();
}

// Fades the node in from clear when it was away, or from where a fade left it.
TweenOf<float> fadeIn(Node& node, bool wasAway) {
    GroupOpacity* group = &opacityOf(node);
    if (wasAway)
        group->Alpha = 0;
    return modal::TweenerOf(node).To<float>(
        &node, [group] { return group->Alpha; }, [group](float a) { group->Alpha = a; }, 1,
        FadeSeconds);
}

// Fades the node out; at the end it takes its place out of view and its opacity again,
// so a later open starts as it would after a motion.
TweenOf<float> fadeOut(Node& node, std::function<void(Node&)> place) {
    GroupOpacity* group = &opacityOf(node);
    Node* n = &node;
    return modal::TweenerOf(node).To<float>(
        &node, [group] { return group->Alpha; },
        [group, n, place = std::move(place)](float a) {
            group->Alpha = a;
            if (a <= 0) {
                place(*n);
                group->Alpha = 1;
            }
        },
        0, FadeSeconds);
}

}  // namespace

bool Fades() {
    return AccessLook::Current().ReducedMotion;
}

TweenOf<float> SlideXTo(Node& node, float x, double seconds, bool coming) {
    if (!Fades())
        return MoveXTo(node, x, seconds);
    if (!coming)
        return fadeOut(node, [x](Node& n) { n.AnchoredPosition.x = x; });
    const bool away = node.AnchoredPosition.x != x;
    node.AnchoredPosition.x = x;
    return fadeIn(node, away);
}

std::shared_ptr<Tween> PopTo(Node& node, float scale, double seconds) {
    Tweener& tweens = modal::TweenerOf(node);
    Node* n = &node;
    // The newest motion wins: a box closed while still opening shrinks from where it is.
    tweens.KillTarget(n);
    if (!Fades())
        return tweens.To<Vec2>(
            n, [n] { return n->Scale; }, [n](Vec2 v) { n->Scale = v; }, Vec2{scale, scale},
            seconds);
    if (scale <= 0)
        return fadeOut(node, [scale](Node& shut) { shut.Scale = {scale, scale}; });
    const bool away = node.Scale != Vec2{scale, scale};
    node.Scale = {scale, scale};
    return fadeIn(node, away);
}

}  // namespace hd::motion
