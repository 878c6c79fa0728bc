#include "engine/node/NodeTweens.h"

#include <stdexcept>

#include "engine/anim/Tweener.h"
#include "engine/app/App.h"
#include "engine/node/Stage.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace hd {

namespace {
Tweener& tweenerOf(const Node& node) {
    Stage* stage = node.GetStage();
    if (!stage && App::Exists())
        return App::Current().Tweens();
    if (!stage)
        throw std::logic_error("tween of \"" + node.Name + "\": the node is not on the stage");
    return stage->Tweens();
}

// A tween of one field of something the node owns; the node is the target.
template <class T, class F>
TweenOf<T> tweenField(Node& node, F field, T to, double seconds) {
    return tweenerOf(node).To<T>(
        &node, [field] { return *field(); }, [field](T v) { *field() = v; }, to, seconds);
}
}  // namespace

TweenOf<Vec2> MoveTo(Node& node, Vec2 to, double seconds) {
    Node* n = &node;
    return tweenField<Vec2>(
        node, [n] { return &n->AnchoredPosition; }, to, seconds);
}

TweenOf<float> MoveXTo(Node& node, float x, double seconds) {
    Node* n = &node;
    return tweenField<float>(
        node, [n] { return &n->AnchoredPosition.x; }, x, seconds);
}

TweenOf<float> MoveYTo(Node& node, float y, double seconds) {
    Node* n = &node;
    return tweenField<float>(
        node, [n] { return &n->AnchoredPosition.y; }, y, seconds);
}

TweenOf<Vec2> ScaleTo(Node& node, Vec2 to, double seconds) {
    Node* n = &node;
    return tweenField<Vec2>(
        node, [n] { return &n->Scale; }, to, seconds);
}

TweenOf<Vec2> ScaleTo(Node& node, float to, double seconds) {
    return ScaleTo(node, Vec2{to, to}, seconds);
}

TweenOf<Color> ColorTo(Image& image, Color to, double seconds) {
    Image* i = &image;
    return tweenField<Color>(
        image.GetNode(), [i] { return &i->Tint; }, to, seconds);
}

TweenOf<float> FadeTo(Image& image, float alpha, double seconds) {
    Image* i = &image;
    return tweenField<float>(
        image.GetNode(), [i] { return &i->Tint.a; }, alpha, seconds);
}

TweenOf<Color> ColorTo(Text& text, Color to, double seconds) {
    Text* t = &text;
    return tweenField<Color>(
        text.GetNode(), [t] { return &t->Tint; }, to, seconds);
}

TweenOf<float> FadeTo(Text& text, float alpha, double seconds) {
    Text* t = &text;
    return tweenField<float>(
        text.GetNode(), [t] { return &t->Tint.a; }, alpha, seconds);
}

TweenOf<float> FillTo(Image& image, float amount, double seconds) {
    Image* i = &image;
    return tweenField<float>(
        image.GetNode(), [i] { return &i->FillAmount; }, amount, seconds);
}

TweenOf<float> FadeTo(GroupOpacity& group, float alpha, double seconds) {
    GroupOpacity* g = &group;
    return tweenField<float>(
        group.GetNode(), [g] { return &g->Alpha; }, alpha, seconds);
}

}  // namespace hd
