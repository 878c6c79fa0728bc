#include "ui/TypeWriter.h"

#include "engine/anim/Tweener.h"
#include "engine/widget/Text.h"
#include "ui/Letters.h"
#include "ui/ModalTweens.h"

namespace hd {

void TypeWriter::Type(Text& target, std::string text, double lettersPerSecond, Completion done) {
    Stop();
    target.Value = "";
    int letters = static_cast<int>(LetterCount(text));
    double seconds = letters == 0 ? 0 : letters / lettersPerSecond;
    Text* body = &target;
    // The text is only cut again when the count moves, so a slow line costs nothing
    // between its letters.
    auto shown = std::make_shared<int>(0);
    animator = modal::TweenerOf(target.GetNode())
                   .To<int>(
                       &target.GetNode(), [] { return 0; },
                       [body, shown, text = std::move(text)](int n) {
                           if (n != *shown) {
                               *shown = n;
                               body->Value = std::string(FirstLetters(text, n));
                           }
                       },
                       letters, seconds);
    // Letters per second means a steady rate: no ease.
    animator->From(0).SetEase(Ease::linear);
    if (done) {
        animator->OnComplete(std::move(done));
    }
}

void TypeWriter::Complete() {
    if (Typing()) {
        // The completion may start the next text on this writer: keep this tween alive.
        auto running = animator;
        running->Complete(true);
    }
}

void TypeWriter::Stop() {
    if (Typing()) {
        animator->Kill();
    }
}

}  // namespace hd
