#pragma once
// The two motions every modal box makes: its frame scales open or shut, and its scrim
// fades. Both play on the app's tweener with the node as target, so they die with it,
// and each replaces the node's motion still running. Under reduced motion the frame
// fades in place instead of scaling (ui/SlideOrFade.h).
#include <memory>

#include "engine/anim/ValueTween.h"

namespace hd {

class Image;
class Tween;
class Node;
class Tweener;

namespace modal {

// The tweener of the node's stage (the app's, for a node not yet placed on it).
Tweener& TweenerOf(Node& node);

std::shared_ptr<Tween> ScaleTo(Node& node, float scale, double seconds);
std::shared_ptr<ValueTween<float>> FadeTo(Image& image, float alpha, double seconds);

}  // namespace modal
}  // namespace hd
