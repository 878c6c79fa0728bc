/*
 * Builds the parts the result screens share and moves them sideways. AddNextButton puts its button
 * into a panel disabled, and EnableNext is its counterpart for the moment a screen has finished
 * its reveal. Both slides return their tween, so the caller can await it or attach a completion to
 * it.
 */
#include "run/result/ResultLook.h"

#include "engine/app/App.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/Text.h"
#include "ui/BasePresenter.h"
#include "ui/Skin.h"

namespace hd::result {

namespace {
constexpr float kMargin = 12;

float screenWidth() {
    return App::Current().LayoutSize().x;
}
}  // namespace

Node& AddPanel(Node& parent) {
    const SafeAreaInsets safe = BasePresenter::SafeArea();
    Image& box = skin::AddBox(parent, "Root", "UI/panel");
    Node& panel = box.GetNode();
    panel.Stretch(
        {kMargin + safe.Left, kMargin + safe.Right, kMargin + safe.Top, kMargin + safe.Bottom});
    // Taps on the panel stop here: nothing under the results may be reached.
    box.CatchClicks = true;
    return panel;
}

Button& AddNextButton(Node& panel, Text*& label) {
    Button& next = skin::AddButton(panel, "NextButton", skin::ButtonKind::primary);
    next.GetNode().Place({0.5f, 0}, {0, 18}, {NextWidth, skin::ButtonHeight});
    next.KeyboardClick = true;
    next.GetNode().AddComponent<KeyHint>(KeyHint::Key::main);
    next.Interactable = false;
    label = next.GetNode().Find("Label")->Get<Text>();
    return next;
}

void EnableNext(Button& button, Text& label, const std::string& text) {
    label.Value = text;
    button.Interactable = true;
}

TweenPtr SlideIn(Node& panel) {
    // The jump to the right happens before the tween is made, so the slide starts from there. On a
    // layout 360 wide, x goes from 360 to 0.
    panel.AnchoredPosition.x = screenWidth();
    return MoveXTo(panel, 0, SlideSeconds);
}

TweenPtr SlideOut(Node& panel) {
    return MoveXTo(panel, -screenWidth(), SlideSeconds);
}

}  // namespace hd::result
