/*
 * Runs a paged message box from its opening to its own destruction. Create builds everything
 * invisible, Setup and SetButton store the content, and Start opens the box and types the first
 * page. From there cursor, waitButton and the writer's typing state decide what a click does.
 * Every way out goes through closeWith, which sets closing, and the click handlers return early
 * once that is set.
 */
#include "ui/PopupPresenter.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/widget/Button.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/BasePresenter.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr Vec2 kFrameSize{328, 240};
constexpr float kPad = 16;
constexpr float kBottomGap = 16;
constexpr float kIcon = 64;
constexpr float kButtonsHeight = skin::ButtonHeight;

void playSound(const std::string& path) {
    // Skipped without an audio system or with an empty path, so clearing RightSE or LeftSE mutes
    // that answer.
    if (AudioSystem::Exists() && !path.empty()) {
        AudioSystem::Current().PlaySound(path);
    }
}
}  // namespace

PopupPresenter& PopupPresenter::Create(Node& parent, const std::string& name) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& popup = root.AddComponent<PopupPresenter>();
    // Anywhere on the popup, the box included, turns the page; Space and Enter do too.
    auto& swallow = root.AddComponent<Button>([&popup] { popup.OnSwallowClick(); });
    swallow.KeyboardClick = true;
    swallow.PressedTint = Color::White();
    popup.Scrim = &skin::AddScrim(root);

    Image& box = skin::AddBox(root, "Frame", "UI/dialog");
    Node& frame = box.GetNode();
    // Low on the screen, like a line of talk: the one speaking stands in view above it.
    frame.Place({0.5f, 0}, {0, kBottomGap + BasePresenter::SafeArea().Bottom}, kFrameSize);
    frame.Pivot = {0.5f, 0};
    popup.Frame = &frame;

    Node& icon = frame.Add("Icon");
    icon.Place({0, 1}, {kPad, -kPad}, {kIcon, kIcon});
    popup.Icon = &icon.AddComponent<Image>();
    popup.Icon->PreserveAspect = true;
    popup.Icon->CatchClicks = false;

    popup.Title = &skin::AddLabel(frame, "Title", 18, skin::Accent, Align::middleLeft);
    popup.Title->Wrap = false;
    popup.Body = &skin::AddLabel(frame, "Body", skin::BodySize, skin::Ink, Align::upperLeft);
    popup.Body->LineSpacing = 1.15f;
    // Needs Title and Body to be set already. Setup lays them out again once it knows whether
    // there is an icon.
    popup.layoutHeader(true);

    Node& next = frame.Add("Next");
    next.Place({1, 0}, {-kPad, kPad - 4}, {16, 16});
    next.AddComponent<Text>("▼", 14, skin::Accent).Alignment = Align::middleCenter;
    popup.Next = &next;

    Node& buttons = frame.Add("Buttons");
    buttons.SetAnchors({0, 0}, {1, 0});
    buttons.Pivot = {0.5f, 0};
    buttons.AnchoredPosition = {0, kPad};
    // The anchors span the frame's width, so the negative delta leaves 328 - 32 = 296 units for
    // the two buttons.
    buttons.SizeDelta = {-2 * kPad, kButtonsHeight};
    auto& row = buttons.AddComponent<HorizontalLayout>();
    row.Spacing = 12;
    row.ControlChildWidth = row.ControlChildHeight = true;
    row.ForceExpandWidth = row.ForceExpandHeight = true;
    popup.Buttons = &buttons;
    popup.LeftBtn = &skin::AddButton(buttons, "LeftBtn", skin::ButtonKind::secondary);
    popup.RightBtn = &skin::AddButton(buttons, "RightBtn", skin::ButtonKind::primary);
    popup.Left = popup.LeftBtn->GetNode().Find("Label")->Get<Text>();
    popup.Right = popup.RightBtn->GetNode().Find("Label")->Get<Text>();
    popup.LeftBtn->OnClick.Add([&popup] { popup.OnLeftClick(); });
    popup.RightBtn->OnClick.Add([&popup] { popup.OnRightClick(); });

    // Nothing shows before the opening.
    frame.Scale = {0, 0};
    popup.Scrim->Tint.a = 0;
    buttons.SetActive(false);
    next.SetActive(false);
    return popup;
}

void PopupPresenter::layoutHeader(bool withIcon) {
    // With an icon the text starts at 16 + 64 + 12 = 92 and is 328 - 92 - 20 = 216 wide; without
    // one it starts at 20 and is 288 wide.
    float left = withIcon ? kPad + kIcon + 12 : kPad + 4;
    float width = kFrameSize.x - left - kPad - 4;
    Title->GetNode().Place({0, 1}, {left, -kPad}, {width, 26});
    // The title ends at 16 + 26 = 42, so the body begins 4 units under it. Its height leaves the
    // button row free even on pages that show no buttons.
    float top = kPad + 30;
    float bottom = kPad + kButtonsHeight + 10;
    Body->GetNode().Place({0, 1}, {left, -top}, {width, kFrameSize.y - top - bottom});
}

void PopupPresenter::Setup(const Sprite& icon, const std::string& newTitle,
                           std::vector<std::string> pages, Callback onDone) {
    Icon->GetNode().SetActive(static_cast<bool>(icon));
    Icon->Picture = icon;
    layoutHeader(static_cast<bool>(icon));
    title = newTitle;
    // A popup always has a page to show, if only an empty one.
    text = pages.empty() ? std::vector<std::string>{""} : std::move(pages);
    // A missing callback becomes one that does nothing, so closeWith can call it without a check.
    callback = onDone ? std::move(onDone) : [](bool) {};
    cursor = 0;
}

void PopupPresenter::SetButton(const std::string& left, const std::string& right) {
    Left->Value = left;
    Right->Value = right;
    // Setup does not touch this flag, so the two calls may come in either order.
    waitButton = true;
}

void PopupPresenter::Start() {
    Title->Value = "";
    Body->Value = "";
    Buttons->SetActive(false);
    Frame->Scale = {0, 0};
    modal::ScaleTo(*Frame, 1, ScaleSeconds);
    modal::FadeTo(*Scrim, skin::ScrimAlpha, ScaleSeconds);
    showPage();
}

void PopupPresenter::showPage() {
    Title->Value = title;
    Body->Value = "";
    Next->SetActive(false);
    // Next was hidden above and comes back through typed, once the page is fully written.
    writer.Type(*Body, text[cursor], LettersPerSecond, [this] { typed(); });
}

void PopupPresenter::typed() {
    // With three pages this holds at cursor 2. Earlier pages get the Next mark even when answers
    // are set.
    bool last = cursor == static_cast<int>(text.size()) - 1;
    if (last && waitButton) {
        Buttons->SetActive(true);
    } else {
        Next->SetActive(true);
    }
}

void PopupPresenter::OnSwallowClick() {
    if (closing) {
        return;
    }
    // Typing is tested first, so a click in mid-page completes that page and leaves cursor alone.
    // On a last page that waits for an answer, none of the branches applies and the click does
    // nothing.
    if (Typing()) {
        writer.Complete();
    } else if (cursor < static_cast<int>(text.size()) - 1) {
        ++cursor;
        showPage();
    } else if (!waitButton) {
        closeWith(false);
    }
}

void PopupPresenter::OnRightClick() {
    if (closing) {
        return;
    }
    closeWith(true);
    playSound(RightSE);
}

// Checks neither the page nor waitButton, so a back key bound to it can close the popup with false
// even while a page is typing.
void PopupPresenter::OnLeftClick() {
    if (closing) {
        return;
    }
    closeWith(false);
    playSound(LeftSE);
}

void PopupPresenter::closeWith(bool result) {
    // Once closing, the answer is given: later clicks and the back key change nothing.
    closing = true;
    // Stopped before the texts are cleared, or the writer could put letters back into the
    // shrinking box.
    writer.Stop();
    Title->Value = "";
    Body->Value = "";
    Buttons->SetActive(false);
    Next->SetActive(false);
    modal::FadeTo(*Scrim, 0, ScaleSeconds);
    Node* self = &GetNode();
    Callback done = callback;
    modal::ScaleTo(*Frame, 0, ScaleSeconds)->OnComplete([self, done, result] {
        // The callback runs while the popup still exists, so it can drop references to it, such as
        // a back entry, before Destroy.
        done(result);
        self->Destroy();
    });
}

}  // namespace hd
