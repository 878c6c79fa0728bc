#pragma once
// Whether the panels, drawers and boxes of the interface slide and pop or only fade. A
// player who asks for reduced motion gets a short fade in place instead, which ends where
// the motion would have ended (same position, same scale, same taps); every slide and pop
// asks here, so the choice is made once.
#include <memory>

#include "engine/node/NodeTweens.h"

namespace hd {

class Tween;

namespace motion {

// The length of a fade that stands in for a slide or a pop.
inline constexpr double FadeSeconds = 0.15;

// True while slides and pops become fades.
bool Fades();
// The node's x slides to x in seconds. When Fades(), a node arriving (coming) stands at x
// at once and fades in; a node leaving fades out where it is, then stands at x, opaque again.
TweenOf<float> SlideXTo(Node& node, float x, double seconds, bool coming);
// The node's scale goes to scale in seconds (0 shuts it), the newest motion replacing the
// one still running. When Fades(), the scale is 1 at once and the node fades in, or it
// fades out and then takes the scale 0.
std::shared_ptr<Tween> PopTo(Node& node, float scale, double seconds);

}  // namespace motion
}  // namespace hd
