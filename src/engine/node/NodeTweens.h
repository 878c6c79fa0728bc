#pragma once
// Tweens of a node's own values: anchored position, scale, the colour and alpha of its
// image or text, an image's fill amount and a group's opacity. Each plays on the stage's
// tweener from the next update and has the node as its target, so destroying the node, or
// KillTarget(&node), stops it. Append one to a sequence to run it there instead.
#include <memory>

#include "engine/anim/ValueTween.h"
#include "engine/node/Node.h"

namespace hd {

class GroupOpacity;
class Image;
class Text;

template <class T>
using TweenOf = std::shared_ptr<ValueTween<T>>;

TweenOf<Vec2> MoveTo(Node& node, Vec2 to, double seconds);
TweenOf<float> MoveXTo(Node& node, float x, double seconds);
TweenOf<float> MoveYTo(Node& node, float y, double seconds);
TweenOf<Vec2> ScaleTo(Node& node, Vec2 to, double seconds);
TweenOf<Vec2> ScaleTo(Node& node, float to, double seconds);
TweenOf<Color> ColorTo(Image& image, Color to, double seconds);
TweenOf<float> FadeTo(Image& image, float alpha, double seconds);
TweenOf<Color> ColorTo(Text& text, Color to, double seconds);
TweenOf<float> FadeTo(Text& text, float alpha, double seconds);
TweenOf<float> FillTo(Image& image, float amount, double seconds);
TweenOf<float> FadeTo(GroupOpacity& group, float alpha, double seconds);

}  // namespace hd
