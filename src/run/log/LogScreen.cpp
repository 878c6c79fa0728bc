/*
 * Builds the page the logs share and runs its fade and close. BuildPage must come first, as it
 * sets the group, back stack and row column the rest relies on. The button and the back key both
 * end in closePage, which lets only the first request through to the fade. Derived logs call
 * pushClose themselves, once their content is ready.
 */
#include "run/log/LogScreen.h"

#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "engine/widget/WidgetTweens.h"
#include "ui/BackState.h"
#include "ui/BasePresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kCloseSize = 44;
constexpr float kRule = 2;
}  // namespace

void LogScreen::BuildPage(const std::string& title) {
    Node& root = node();
    root.Stretch();
    // A stack set before the build is kept; otherwise the shared one is used.
    if (!BackStack)
        BackStack = &BackState::Shared();
    // Starts fully transparent; the FadeTo at the end of the build brings it in.
    Group = &root.AddComponent<GroupOpacity>(0.0f);
    // The page takes every tap: nothing of the story below reacts while it shows.
    root.AddComponent<Image>(skin::Paper);
    const SafeAreaInsets safe = BasePresenter::SafeArea();

    Node& header = root.Add("Header");
    header.SetAnchors({0, 1}, {1, 1});
    header.Pivot = {0.5f, 1};
    header.AnchoredPosition = {0, -static_cast<float>(safe.Top)};
    header.SizeDelta = {0, HeaderHeight};
    Node& rule = header.Add("Rule");
    rule.SetAnchors({0, 0}, {1, 0});
    rule.Pivot = {0.5f, 0};
    rule.SizeDelta = {0, kRule};
    rule.AddComponent<Image>(skin::Quiet).CatchClicks = false;

    Title = &skin::AddLabel(header, "Title", skin::TitleSize, skin::Ink, Align::middleLeft);
    Title->Wrap = false;
    Title->Value = title;
    // The insets run left, right, top, bottom: 44 for the button plus 16 makes 60 kept free on the
    // right, and 2 at the foot for the rule.
    Title->GetNode().Stretch({16 + static_cast<float>(safe.Left), kCloseSize + 16, 0, kRule});

    Close = &skin::AddButton(header, "Close", skin::ButtonKind::secondary);
    Close->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    // The rule takes the lowest 2 of the header's 56, so the middle of what is left is 1 above the
    // header's own middle.
    Close->GetNode().Place({1, 0.5f}, {-8 - static_cast<float>(safe.Right), kRule / 2},
                           {kCloseSize, kCloseSize});
    Close->GetNode().Pivot = {1, 0.5f};
    Text& cross = *Close->GetNode().Find("Label")->Get<Text>();
    cross.Value = "×";
    cross.Size = skin::TitleSize;
    Close->OnClick.Add([this] { closePage(); });

    Node& view = root.Add("Scroll");
    // The view begins below the header, which itself hangs below the top safe-area inset, so both
    // heights are added.
    view.Stretch({static_cast<float>(safe.Left), static_cast<float>(safe.Right),
                  HeaderHeight + static_cast<float>(safe.Top), static_cast<float>(safe.Bottom)});
    Rows = &skin::AddScrollColumn(view, "Rows", {12, 12, 12, 24}, 8);
    Scroll = view.Get<ScrollView>();

    FadeTo(*Group, 1, FadeSeconds);
}

void LogScreen::pushClose() {
    PushBack(*BackStack);
}

void LogScreen::closePage() {
    if (!BeginClose())
        return;
    // The node goes only when the fade ends, as the fade still needs the group on it.
    FadeTo(*Group, 0, FadeSeconds)->OnComplete([this] { node().Destroy(); });
}

}  // namespace hd
