/*
 * Builds a hint as a stretched root holding a frame with two labels, then leaves its whole life to
 * the tweener. The frame's scaling and the root's waiting sequence run side by side, and the
 * sequence's end starts the shrink that destroys the root.
 */
#include "ui/HintBalloon.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweener.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kWidth = 320;
}

HintBalloon& HintBalloon::Show(Node& parent, const std::string& title, const std::string& text,
                               Edge edge, float inset, const std::string& name) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& balloon = root.AddComponent<HintBalloon>();

    Image& box = skin::AddBox(root, "Frame", "UI/dialog");
    box.CatchClicks = false;
    Node& frame = box.GetNode();
    // Anchor and pivot share this y, so the box grows away from its edge. An inset of 40 puts its
    // top 40 units below parent's top, or its bottom 40 above parent's bottom.
    const float y = edge == Edge::top ? 1 : 0;
    frame.Place({0.5f, y}, {0, edge == Edge::top ? -inset : inset}, {kWidth, 0});
    frame.Pivot = {0.5f, y};
    auto& column = frame.AddComponent<VerticalLayout>();
    column.Padding = {14, 14, 10, 12};
    column.Spacing = 2;
    column.ControlChildWidth = column.ControlChildHeight = true;
    frame.AddComponent<ContentFit>();
    balloon.Frame = &frame;

    balloon.Title = &skin::AddLabel(frame, "Title", 14, skin::Accent, Align::middleLeft);
    balloon.Title->Value = title;
    balloon.Title->Wrap = false;
    balloon.Title->GetNode().AddComponent<LayoutElement>().PreferredHeight = 18;
    balloon.Body = &skin::AddLabel(frame, "Body", skin::BodySize, skin::Ink, Align::upperLeft);
    balloon.Body->Value = text;
    balloon.Body->LineSpacing = 1.15f;

    // Opens, waits and goes on the tweener alone: nothing wakes the loop in between.
    frame.Scale = {0, 0};
    Node* node = &root;
    modal::ScaleTo(frame, 1, ScaleSeconds);
    auto seq = modal::TweenerOf(root).NewSequence();
    // The wait targets the root and not the frame, so scaling the frame does not replace it.
    seq->SetTarget(node);
    // The interval starts together with the opening: 0.15 + 6 = 6.15 s, and the root goes 0.15 s
    // later.
    seq->AppendInterval(ScaleSeconds + StaySeconds);
    seq->AppendCallback([node] {
        Node& shown = *node->Find("Frame");
        modal::ScaleTo(shown, 0, ScaleSeconds)->OnComplete([node] { node->Destroy(); });
    });
    return balloon;
}

}  // namespace hd
