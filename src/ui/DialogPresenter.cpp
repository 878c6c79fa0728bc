/*
 * Builds a modal box with a message and one or two answers, and runs its opening and closing.
 * Create wires the nodes and leaves them invisible. Show fills in the texts, drops any earlier
 * left answer and starts the opening, so Left has to be called after Show, not before. Both
 * buttons lead to close, which accepts one answer, shrinks the box and only then runs the callback
 * chosen.
 */
#include "ui/DialogPresenter.h"

#include "engine/app/App.h"
#include "engine/node/Stage.h"
#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kWidth = 300;
}

DialogPresenter& DialogPresenter::Create(Node& parent, const std::string& name) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& dialog = root.AddComponent<DialogPresenter>();
    // Space and Enter stop here rather than reach a screen the dialog covers; an answer
    // takes a deliberate tap.
    root.AddComponent<Button>().KeyboardClick = true;
    dialog.Scrim = &skin::AddScrim(root);

    Image& box = skin::AddBox(root, "Frame", "UI/dialog");
    Node& frame = box.GetNode();
    // The height of 0 is only a start; the fit added below sets it from the content.
    frame.Place({0.5f, 0.5f}, {0, 16}, {kWidth, 0});
    auto& column = frame.AddComponent<VerticalLayout>();
    // With 22 units on either side, the 300-wide box leaves 256 for the text and the buttons.
    column.Padding = {22, 22, 22, 20};
    column.Spacing = 14;
    column.ControlChildWidth = true;
    column.ControlChildHeight = true;
    frame.AddComponent<ContentFit>();  // grows with the message
    dialog.Frame = &frame;

    auto fullWidth = [](Node& node) { node.AddComponent<LayoutElement>().FlexibleWidth = 1; };
    dialog.Title = &skin::AddLabel(frame, "Title", skin::TitleSize, skin::Ink, Align::middleCenter);
    fullWidth(dialog.Title->GetNode());
    dialog.Desc = &skin::AddLabel(frame, "Desc", skin::BodySize, skin::SoftInk, Align::upperCenter);
    dialog.Desc->LineSpacing = 1.15f;
    fullWidth(dialog.Desc->GetNode());

    Node& row = frame.Add("Buttons");
    auto& rowSize = row.AddComponent<LayoutElement>();
    rowSize.PreferredHeight = skin::ButtonHeight;
    rowSize.FlexibleWidth = 1;
    auto& line = row.AddComponent<HorizontalLayout>();
    line.Spacing = 12;
    line.ControlChildWidth = true;
    line.ControlChildHeight = true;
    line.ForceExpandWidth = true;
    line.ForceExpandHeight = true;

    // Cancel on the left, the answer that goes ahead on the right, as phones place them.
    dialog.LeftBtn = &skin::AddButton(row, "LeftBtn", skin::ButtonKind::secondary);
    dialog.RightBtn = &skin::AddButton(row, "RightBtn", skin::ButtonKind::primary);
    dialog.LeftBtnLabel = dialog.LeftBtn->GetNode().Find("Label")->Get<Text>();
    dialog.RightBtnLabel = dialog.RightBtn->GetNode().Find("Label")->Get<Text>();
    // Both handlers refer to the presenter on the root above these buttons, so the reference lasts
    // as long as they do.
    dialog.LeftBtn->OnClick.Add([&dialog] { dialog.OnLeftClick(); });
    dialog.RightBtn->OnClick.Add([&dialog] { dialog.OnRightClick(); });
    dialog.LeftBtn->GetNode().SetActive(false);
    // Nothing shows before Show.
    frame.Scale = {0, 0};
    dialog.Scrim->Tint.a = 0;
    return dialog;
}

void DialogPresenter::Show(const std::string& title, const std::string& desc,
                           const std::string& button, Callback onclick) {
    // Lets a dialog that has been answered be shown and answered again.
    closing = false;
    Frame->Scale = {0, 0};
    modal::ScaleTo(*Frame, 1, ScaleSeconds);
    fadeScrim(skin::ScrimAlpha);
    Title->Value = title;
    Title->GetNode().SetActive(!title.empty());
    Desc->Value = desc;
    RightBtnLabel->Value = button;
    rightCallback = std::move(onclick);
    LeftBtnLabel->Value = "";
    // An empty function, not a null one: OnLeftClick without a left answer still closes the box,
    // then runs nothing of note.
    leftCallback = [] {};
    LeftBtn->GetNode().SetActive(false);
}

void DialogPresenter::Left(const std::string& button, Callback onclick) {
    LeftBtnLabel->Value = button;
    leftCallback = std::move(onclick);
    LeftBtn->GetNode().SetActive(true);
}

void DialogPresenter::OnLeftClick() {
    close(leftCallback);
}

void DialogPresenter::OnRightClick() {
    close(rightCallback);
}

void DialogPresenter::close(const Callback& callback) {
    // A second answer (a double tap, the back key during the close) would run a callback
    // twice and pop someone else's entry off the back stack.
    if (closing) {
        return;
    }
    // Stays set after the box has shrunk, until the next Show, so a late click on a closed dialog
    // is ignored too.
    closing = true;
    fadeScrim(0);
    // A copy, because the argument refers to a member that a new Show could replace, or the
    // dialog's destruction free, before the tween completes.
    Callback run = callback;
    modal::ScaleTo(*Frame, 0, ScaleSeconds)->OnComplete([run] {
        if (run) {
            run();
        }
    });
}

void DialogPresenter::fadeScrim(float to) {
    // Scrim is null in a presenter that was not built by Create.
    if (Scrim) {
        modal::FadeTo(*Scrim, to, ScaleSeconds);
    }
}

}  // namespace hd
