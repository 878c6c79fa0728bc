/*
 * Builds the top bar as a node tree and slides two parts of it: Root, which carries the whole bar,
 * and the snackbar, a child of Root that rests behind the row. The buttons call the presenter's
 * own click methods, which pass on to the owner's callback, the platform's URL opener or the
 * overflow menu. ShowSnackbar stores the action and starts an out, wait, back sequence; a tap or a
 * cancel empties the stored action and puts a plain slide back in its place. Each slide first
 * kills the tweens on its node, so an older one cannot pull against it.
 */
#include "ui/AppbarPresenter.h"

#include <algorithm>

#include "engine/anim/Sequence.h"
#include "engine/node/NodeTweens.h"
#include "engine/platform/Platform.h"
#include "engine/widget/Button.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/MenuKey.h"
#include "engine/widget/Text.h"
#include "ui/BasePresenter.h"
#include "ui/Letters.h"
#include "ui/ModalTweens.h"
#include "ui/OverflowMenuPresenter.h"
#include "ui/Skin.h"
#include "ui/UrlEscape.h"

namespace hd {

namespace {
constexpr float kSnackbarWidth = 344;
constexpr float kSnackbarActionWidth = 96;
// How far below the bar the snackbar hangs.
constexpr float kSnackbarGap = 8;
constexpr float kTitleSize = 18;

Node& slot(Node& row, const std::string& name, float width) {
    Node& node = row.Add(name);
    node.AddComponent<LayoutElement>().PreferredWidth = width;
    return node;
}

// The menu button's three dots, drawn as the font's pixels would be.
void addDots(Node& button) {
    // Offsets -7, 0 and 7 with dots 4 high leave gaps of 3 between them.
    for (int i = -1; i <= 1; ++i) {
        Node& dot = button.Add("Dot" + std::to_string(i + 1));
        dot.Place({0.5f, 0.5f}, {0, 7.0f * static_cast<float>(i)}, {4, 4});
        dot.AddComponent<Image>(skin::OnAccent).CatchClicks = false;
    }
}

void buildSnackbar(AppbarPresenter& bar, Node& root) {
    // Resting, it lies behind the bar (drawn before it, no taller than the bar's row).
    Node& snackbar = root.Add("Snackbar");
    snackbar.Place({0.5f, 1}, {0, 0}, {kSnackbarWidth, AppbarPresenter::BarHeight});
    snackbar.AddComponent<Image>(skin::Ink);
    bar.Snackbar = &snackbar;

    Text& message =
        skin::AddLabel(snackbar, "Message", skin::BodySize - 1, skin::Paper, Align::middleLeft);
    // The right inset equals the action's width, so a long message stops where the action begins.
    message.GetNode().Stretch({16, kSnackbarActionWidth, 2, 2});
    bar.SnackbarMessage = &message;

    Node& action = snackbar.Add("Action");
    action.SetAnchors({1, 0}, {1, 1});
    action.Pivot = {1, 0.5f};
    // The anchors span the snackbar's full height, so -4 here leaves 2 units free above and below
    // the action.
    action.SizeDelta = {kSnackbarActionWidth, -4};
    action.AddComponent<Button>([&bar] { bar.OnSnackbarActionClick(); });
    Text& label = action.AddComponent<Text>("", skin::ButtonSize, skin::Accent);
    label.Alignment = Align::middleCenter;
    label.Wrap = false;
    bar.SnackbarAction = &label;
}

void buildRow(AppbarPresenter& bar, Node& root) {
    Node& row = root.Add("Row");
    // Anchored to Root's bottom edge, so a top inset adds height above the row and never moves its
    // buttons under it.
    row.SetAnchors({0, 0}, {1, 0});
    row.Pivot = {0.5f, 0};
    row.SizeDelta = {0, AppbarPresenter::BarHeight};
    auto& line = row.AddComponent<HorizontalLayout>();
    line.Padding = {4, 2, 0, 0};
    line.Spacing = 6;
    line.ControlChildWidth = line.ControlChildHeight = true;
    line.ForceExpandHeight = true;

    Node& icon = slot(row, "Icon", AppbarPresenter::ButtonWidth);
    bar.IconImage = &icon.AddComponent<Image>();
    bar.IconImage->PreserveAspect = true;
    bar.Icon = &icon.AddComponent<Button>([&bar] { bar.OnIconClick(); });

    Node& title = row.Add("Title");
    // The only flexible width in the row: the title takes what the others leave, which keeps
    // Actions and Menu at the right and makes new actions grow leftwards.
    title.AddComponent<LayoutElement>().FlexibleWidth = 1;
    bar.TitleLabel = &title.AddComponent<Text>("", kTitleSize, skin::OnAccent);
    bar.TitleLabel->Alignment = Align::middleLeft;
    bar.TitleLabel->Wrap = false;
    bar.Title = &title.AddComponent<Button>([&bar] { bar.OnTitleClick(); });

    Node& actions = row.Add("Actions");
    auto& actionLine = actions.AddComponent<HorizontalLayout>();
    actionLine.ControlChildWidth = actionLine.ControlChildHeight = true;
    actionLine.ForceExpandHeight = true;
    bar.Actions = &actions;

    Node& menu = slot(row, "Menu", AppbarPresenter::ButtonWidth);
    bar.MenuButton = &menu.AddComponent<Button>([&bar] { bar.OnMenuClick(); });
    menu.AddComponent<MenuKey>();
    addDots(menu);
}

}  // namespace

AppbarPresenter& AppbarPresenter::Create(Node& parent, const Look& look, const std::string& name) {
    Node& node = parent.Add(name);
    node.Stretch();
    auto& bar = node.AddComponent<AppbarPresenter>();
    bar.title = look.Title;
    bar.zh = look.Zh;

    // A given inset of 0 counts as given; only an absent one falls back to the safe area.
    const float inset =
        look.TopInset ? *look.TopInset : static_cast<float>(BasePresenter::SafeArea().Top);
    Node& root = node.Add("Root");
    root.SetAnchors({0, 1}, {1, 1});
    root.Pivot = {0.5f, 1};
    root.SizeDelta = {0, BarHeight + inset};
    bar.Root = &root;

    // Must come before Bg and the row, since later children draw over earlier ones and hide the
    // resting snackbar.
    buildSnackbar(bar, root);
    Node& bg = root.Add("Bg");
    bg.Stretch();
    bar.Bg = &bg.AddComponent<Image>();
    buildRow(bar, root);

    // A child of the presenter's node, not of Root, so the menu does not move when the bar slides
    // away.
    bar.OverflowMenu = &OverflowMenuPresenter::Create(node, inset);
    bar.TitleLabel->Value = Hashtag(look.Title, look.Zh);
    // Needs Bg, SnackbarAction and IconImage, so it runs after the builders have set them.
    bar.SetHero(look.Theme, look.HeroIcon);
    return bar;
}

std::string AppbarPresenter::Hashtag(const std::string& title, bool zh) {
    return zh ? "#" + title + "#" : "#" + title;
}

std::string AppbarPresenter::TitleLink(const std::string& title, bool zh) {
    // The # signs are escaped along with the title, because a raw one would start the URL's
    // fragment and cut the query short.
    if (zh)
        return "https://s.weibo.com/weibo?q=" + EscapeUrl(Hashtag(title, zh));
    return "https://twitter.com/hashtag/" + EscapeUrl(title);
}

void AppbarPresenter::SetHero(Color theme, const std::string& heroIcon) {
    Bg->Tint = theme;
    SnackbarAction->Tint = theme;
    // An empty path keeps the icon already shown and changes the colours only.
    if (!heroIcon.empty())
        IconImage->Load(heroIcon);
}

Button& AppbarPresenter::AddAction(const std::string& name, const std::string& label,
                                   std::function<void()> onClick) {
    // As wide as its label wants (full-width letters), and never below a thumb's width.
    const float size = skin::ButtonSize - 2;
    const float width = std::max(ButtonWidth, static_cast<float>(LetterCount(label)) * size + 12);
    Node& node = slot(*Actions, name, width);
    Text& text = node.AddComponent<Text>(label, size, skin::OnAccent);
    text.Alignment = Align::middleCenter;
    text.Wrap = false;
    return node.AddComponent<Button>(std::move(onClick));
}

void AppbarPresenter::OnTitleClick() {
    Platform::Current().Urls().Open(TitleLink(title, zh));
}

void AppbarPresenter::OnMenuClick() {
    OverflowMenu->Show();
}

float AppbarPresenter::Height() const {
    // Root's anchors meet at the top edge, so its SizeDelta.y is the real height: 72 with an inset
    // of 24.
    return Root->SizeDelta.y;
}

void AppbarPresenter::ShowSnackbar(const std::string& message, const std::string& action,
                                   std::function<void()> callback) {
    SnackbarMessage->Value = message;
    SnackbarAction->Value = action;
    // Replaces the action of a snackbar still showing, which is then dropped without running.
    snackbarCallback = std::move(callback);
    Tweener& tweens = modal::TweenerOf(*Snackbar);
    tweens.KillTarget(Snackbar);
    animate = tweens.NewSequence();
    // Negative y goes down: with a height of 72 the target is -80, which leaves the gap of 8 under
    // the bar.
    auto out = MoveYTo(*Snackbar, -(Height() + kSnackbarGap), SnackbarSlideSeconds);
    auto back = MoveYTo(*Snackbar, 0, SnackbarSlideSeconds);
    out->SetEase(Ease::outQuad);
    back->SetEase(Ease::outQuad);
    animate->Append(out).AppendInterval(SnackbarWaitSeconds).Append(back);
}

void AppbarPresenter::OnSnackbarActionClick() {
    // Taken once: a second tap while it slides back must not run the action again.
    auto run = std::move(snackbarCallback);
    // A moved-from std::function has an unspecified value, so it is set to do nothing explicitly.
    snackbarCallback = [] {};
    // Slides back before the action runs: an action that shows a new snackbar would otherwise have
    // its sequence killed here.
    slideSnackbarBack();
    if (run)
        run();
}

void AppbarPresenter::CancelSnackbar() {
    // Stays set after the sequence has run out, until slideSnackbarBack resets it; a cancel then
    // merely slides from 0 to 0.
    if (!animate)
        return;
    snackbarCallback = [] {};
    slideSnackbarBack();
}

void AppbarPresenter::slideSnackbarBack() {
    Tweener& tweens = modal::TweenerOf(*Snackbar);
    tweens.KillTarget(Snackbar);
    animate.reset();
    MoveYTo(*Snackbar, 0, SnackbarSlideSeconds)->SetEase(Ease::outQuad);
}

void AppbarPresenter::ShowAppbar() {
    slideBar(0);
}

void AppbarPresenter::HideAppbar() {
    // A snackbar hangs below the bar: left out, it would stay on screen without it.
    CancelSnackbar();
    // Positive y goes up, so moving by the full height takes the row, the inset and the resting
    // snackbar out of view.
    slideBar(Height());
}

void AppbarPresenter::slideBar(float y) {
    // The newest wins: a show during the hide starts from where the bar is.
    modal::TweenerOf(*Root).KillTarget(Root);
    MoveYTo(*Root, y, SlideSeconds)->SetEase(Ease::outQuad);
}

}  // namespace hd
