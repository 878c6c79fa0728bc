#pragma once
// Tweens of a widget's looks: the colour and alpha of an image or a text, an image's fill
// amount and a group's opacity. Like the node tweens beside them (engine/node/NodeTweens.h)
// each plays on the stage's tweener from the next update with the widget's node as its
// target, so destroying the node stops it.
#include "engine/node/NodeTweens.h"

namespace hd {

class GroupOpacity;
class Image;
class Text;

TweenOf<Color> ColorTo(Image& image, Color to, double seconds);
TweenOf<float> FadeTo(Image& image, float alpha, double seconds);
TweenOf<Color> ColorTo(Text& text, Color to, double seconds);
TweenOf<float> FadeTo(Text& text, float alpha, double seconds);
TweenOf<float> FillTo(Image& image, float amount, double seconds);
TweenOf<float> FadeTo(GroupOpacity& group, float alpha, double seconds);

}  // namespace hd
