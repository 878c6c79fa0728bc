#include "ui/ModalTweens.h"

#include "engine/app/App.h"
#include "engine/widget/Image.h"

namespace hd::modal {

Tweener& TweenerOf(Node& node) {
    Stage* stage = node.GetStage();
    return stage ? stage->Tweens() : App::Current().Tweens();
}

std::shared_ptr<ValueTween<Vec2>> ScaleTo(Node& node, float scale, double seconds) {
    Node* n = &node;
    // The newest motion wins: a box closed while still opening shrinks from where it is.
    TweenerOf(node).KillTarget(n);
    return TweenerOf(node).To<Vec2>(
        n, [n] { return n->Scale; }, [n](Vec2 v) { n->Scale = v; }, Vec2{scale, scale}, seconds);
}

std::shared_ptr<ValueTween<float>> FadeTo(Image& image, float alpha, double seconds) {
    Image* i = &image;
    Node* n = &image.GetNode();
    TweenerOf(*n).KillTarget(n);
    return TweenerOf(*n).To<float>(
        n, [i] { return i->Tint.a; }, [i](float a) { i->Tint.a = a; }, alpha, seconds);
}

}  // namespace hd::modal
