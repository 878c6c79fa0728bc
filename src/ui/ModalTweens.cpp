/*
 * Finds the tweener for a node and starts modal motions on it, leaving the frame's motion to
 * motion::PopTo.
 */
#include "ui/ModalTweens.h"

#include "engine/app/App.h"
#include "engine/widget/Image.h"
#include "ui/SlideOrFade.h"

namespace hd::modal {

Tweener& TweenerOf(Node& node) {
    Stage* stage = node.GetStage();
    return stage ? stage->Tweens() : App::Current().Tweens();
}

std::shared_ptr<Tween> ScaleTo(Node& node, float scale, double seconds) {
    return motion::PopTo(node, scale, seconds);
}

std::shared_ptr<ValueTween<float>> FadeTo(Image& image, float alpha, double seconds) {
    Image* i = &image;
    Node* n = &image.GetNode();
    // Stops whatever targets this node, not just fades, so no older tween goes on writing the
    // alpha alongside the new one.
    TweenerOf(*n).KillTarget(n);
    return TweenerOf(*n).To<float>(
        n, [i] { return i->Tint.a; }, [i](float a) { i->Tint.a = a; }, alpha, seconds);
}

}  // namespace hd::modal
