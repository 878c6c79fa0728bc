#include "ui/DrawerPresenter.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweener.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "engine/widget/WidgetTweens.h"
#include "ui/BackState.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"
#include "ui/SlideOrFade.h"

namespace hd {

namespace {
constexpr float kHeaderHeight = 64;
constexpr float kIconSize = 48;
}  // namespace

DrawerPresenter& DrawerPresenter::Create(Node& parent, const std::string& name) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& drawer = root.AddComponent<DrawerPresenter>();
    drawer.BackStack = &BackState::Shared();

    Node& scrim = root.Add("Scrim");
    scrim.Stretch();
    drawer.Scrim = &scrim.AddComponent<Image>(Color::Clear());
    scrim.AddComponent<Button>([&drawer] { drawer.OnScrimClick(); });
    scrim.SetActive(false);

    // Closed, the panel's right edge lies on the screen's left edge; open, it has moved
    // its own width to the right.
    Node& panel = root.Add("Panel");
    panel.SetAnchors({0, 0}, {0, 1});
    panel.Pivot = {1, 0.5f};
    panel.SizeDelta = {PanelWidth, 0};
    panel.AddComponent<Image>(skin::Paper);
    drawer.Drawer = &panel;

    Node& header = panel.Add("Header");
    header.SetAnchors({0, 1}, {1, 1});
    header.Pivot = {0.5f, 1};
    header.SizeDelta = {0, kHeaderHeight};
    header.AddComponent<Image>(skin::Quiet).CatchClicks = false;
    Node& icon = header.Add("HeroIcon");
    icon.Place({0, 0.5f}, {12, 0}, {kIconSize, kIconSize});
    icon.Pivot = {0, 0.5f};
    drawer.HeroIcon = &icon.AddComponent<Image>();
    drawer.HeroIcon->PreserveAspect = true;
    drawer.HeroIcon->CatchClicks = false;
    Text& heroName =
        skin::AddLabel(header, "HeroName", skin::TitleSize, skin::Ink, Align::middleLeft);
    heroName.GetNode().Stretch({12 + kIconSize + 12, 12, 0, 0});
    heroName.Wrap = false;
    drawer.HeroName = &heroName;

    Node& view = panel.Add("Scroll");
    view.Stretch({0, 0, kHeaderHeight, 0});
    drawer.Params = &skin::AddScrollColumn(view, "Params", {12, 12, 10, 24}, 8);

    // Over everything, so that neither the panel nor the scrim takes a tap while it shows.
    Node& swallow = root.Add("Swallow");
    swallow.Stretch();
    swallow.AddComponent<Image>(Color::Clear());
    swallow.SetActive(false);
    drawer.Swallow = &swallow;
    return drawer;
}

std::shared_ptr<Sequence> DrawerPresenter::Open(bool canBack) {
    if (IsOpen())
        return modal::TweenerOf(GetNode()).NewSequence();
    // Opened again while closing: the entry the close still holds serves again.
    if (canBack && !stackBack) {
        backToken = BackStack->Push([this] { OnScrimClick(); });
        stackBack = true;
    } else if (!canBack) {
        giveUpBack();
    }
    state = State::opening;
    Scrim->GetNode().SetActive(true);
    auto seq = slide(PanelWidth, Color::Black().WithAlpha(ScrimAlpha));
    seq->OnComplete([this] { state = State::open; });
    return seq;
}

std::shared_ptr<Sequence> DrawerPresenter::close() {
    if (!IsOpen())
        return modal::TweenerOf(GetNode()).NewSequence();
    // The entry stays till the panel is out, doing nothing (a closing drawer ignores the
    // scrim), so that a second back press meanwhile reaches nothing below.
    state = State::closing;
    auto seq = slide(0, Color::Black().WithAlpha(0));
    seq->OnComplete([this] {
        giveUpBack();
        state = State::closed;
        Scrim->GetNode().SetActive(false);
        CloseCallback();
    });
    return seq;
}

void DrawerPresenter::giveUpBack() {
    if (!stackBack)
        return;
    BackStack->Remove(backToken);
    stackBack = false;
    backToken = 0;
}

std::shared_ptr<Sequence> DrawerPresenter::slide(float x, Color scrim) {
    Tweener& tweens = modal::TweenerOf(GetNode());
    // A close during the opening starts from where the panel is.
    tweens.KillTarget(Drawer);
    tweens.KillTarget(&Scrim->GetNode());
    auto seq = tweens.NewSequence();
    seq->Append(ColorTo(*Scrim, scrim, SlideSeconds));
    seq->Join(motion::SlideXTo(*Drawer, x, SlideSeconds, x > 0));
    return seq;
}

}  // namespace hd
