/*
 * Builds a hidden menu and drives it through showing, shrinking and hiding again. The root's
 * active flag covers the whole time on screen, the closing included, while the closing state
 * inherited from Screen tells an open menu from one on its way out. Show and OnBgClick both check
 * these first, which makes repeated taps harmless.
 */
#include "ui/OverflowMenuPresenter.h"

#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "ui/BackState.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

OverflowMenuPresenter& OverflowMenuPresenter::Create(Node& parent, float topInset,
                                                     const std::string& name) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& menu = root.AddComponent<OverflowMenuPresenter>();
    menu.BackStack = &BackState::Shared();

    // Clear: the menu dims nothing, it only catches the tap that closes it.
    Node& bg = root.Add("Bg");
    bg.Stretch();
    bg.AddComponent<Image>(Color::Clear());
    bg.AddComponent<Button>([&menu] { menu.OnBgClick(); });
    menu.Bg = &bg;

    Node& list = root.Add("Menu");
    list.SetAnchors({1, 1}, {1, 1});
    list.Pivot = {1, 1};
    // With a topInset of 56 the list's top-right corner lies 60 units below parent's top and 4 in
    // from its right edge.
    list.AnchoredPosition = {-4, -(topInset + 4)};
    // The height starts at 0 and is left to the ContentFit added below.
    list.SizeDelta = {Width, 0};
    // The family's panel; it takes the taps between entries, so they do not close the menu.
    Image& panel = list.AddComponent<Image>();
    panel.Load("UI/panel");
    panel.Tint = skin::Paper;
    auto& column = list.AddComponent<VerticalLayout>();
    column.Padding = {6, 6, 8, 8};
    column.ControlChildWidth = column.ControlChildHeight = true;
    column.ForceExpandWidth = true;
    list.AddComponent<ContentFit>();
    menu.Menu = &list;

    root.SetActive(false);
    return menu;
}

Button& OverflowMenuPresenter::AddItem(const std::string& label, std::function<void()> onClick) {
    // The counter only goes up, so item names stay distinct within one menu.
    Node& item = Menu->Add("Item" + std::to_string(items++));
    item.AddComponent<LayoutElement>().PreferredHeight = ItemHeight;
    item.AddComponent<Image>(skin::Paper);
    Button& button = item.AddComponent<Button>(std::move(onClick));
    Text& text =
        skin::AddLabel(item, "menu_item_label", skin::ButtonSize, skin::Ink, Align::middleLeft);
    text.GetNode().Stretch({16, 12, 0, 0});
    text.Wrap = false;
    text.Value = label;
    return button;
}

bool OverflowMenuPresenter::IsOpen() const {
    return GetNode().ActiveSelf() && !Closing();
}

void OverflowMenuPresenter::Show() {
    // Open, or still closing: a second tap of the menu button changes nothing.
    if (GetNode().ActiveSelf())
        return;
    GetNode().SetActive(true);
    // Create leaves the list's scale alone, so the start from zero is set here for each opening.
    Menu->Scale = {0, 0};
    modal::ScaleTo(*Menu, 1, ScaleSeconds);
    PushBack(*BackStack);
}

void OverflowMenuPresenter::OnBgClick() {
    // The active test comes first, so BeginClose is not called on a hidden menu.
    if (!GetNode().ActiveSelf() || !BeginClose())
        return;
    modal::ScaleTo(*Menu, 0, ScaleSeconds)->OnComplete([this] {
        // Until this runs the root stays active, and Show does nothing.
        GetNode().SetActive(false);
        EndClose();
    });
}

}  // namespace hd
