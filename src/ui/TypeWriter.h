#pragma once
// Types a text into a Text widget letter by letter, the way the story console and the
// staff's popups speak: whole UTF-8 letters at a steady rate, then a completion. A tap
// that cannot wait calls Complete, which shows the whole text and runs the completion
// inside that call.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/ValueTween.h"

namespace hd {

class Text;

class TypeWriter {
public:
    using Completion = std::function<void()>;

    // Replaces whatever was typing (its completion is dropped): target shows "" and grows
    // to text over letters / lettersPerSecond seconds (0 s for an empty text, done on the
    // next tween update). The tween plays on the target's stage and dies with its node.
    void Type(Text& target, std::string text, double lettersPerSecond, Completion done = {});
    // The whole text at once; the completion runs before this returns. Nothing when idle.
    void Complete();
    // Stops where it is, without the completion (the box is closing).
    void Stop();
    bool Typing() const { return animator && animator->IsPlaying(); }
    // The running tween, for callers that wait on it; null before the first text.
    std::shared_ptr<Tween> Animator() const { return animator; }

private:
    std::shared_ptr<ValueTween<int>> animator;
};

}  // namespace hd
