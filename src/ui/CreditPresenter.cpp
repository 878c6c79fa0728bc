/*
 * Shows the credits either as a boxed list or as a self-scrolling staff roll, both built from the
 * same column of rows. The shared steps are create, which makes the root, and fill, which adds the
 * rows and, for the roll, blank padding around them. Every frame the roll fits that padding to the
 * screen and lifts the content until Passed holds. Both forms end in OnCloseClick: the list
 * destroys itself at once, while the roll plays its ending and then calls its owner.
 */
#include "ui/CreditPresenter.h"

#include "engine/anim/Sequence.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "ui/BackState.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr Vec2 kBoxSize{324, 540};
constexpr double kOpenSeconds = 0.1;
constexpr Color kRollInk = Color::Rgba8(0xF4, 0xEC, 0xDC);

LayoutElement& addPadding(Node& column, const std::string& name) {
    return column.Add(name).AddComponent<LayoutElement>();
}
}  // namespace

CreditPresenter& CreditPresenter::create(Node& parent, const std::string& name, bool staffRoll) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& self = root.AddComponent<CreditPresenter>();
    self.StaffRoll = staffRoll;
    self.BackStack = &BackState::Shared();
    return self;
}

Node& CreditPresenter::fill(Node& view, const std::vector<CreditEntry>& entries, Color ink) {
    Node& column = skin::AddScrollColumn(view, "Content", {20, 20, 12, 12}, 18);
    Scroll = view.Get<ScrollView>();
    // The padding rows have no height yet; fitPadding sets it once the screen's size is known.
    // StaffRoll must therefore be set before fill runs, as create does.
    if (StaffRoll)
        FullPadding.push_back(&addPadding(column, "Before"));
    for (size_t i = 0; i < entries.size(); ++i)
        CreditItem::Create(column, entries[i], "Item" + std::to_string(i), ink);
    if (StaffRoll)
        HalfPadding.push_back(&addPadding(column, "After"));
    return column;
}

CreditPresenter& CreditPresenter::CreateList(Node& parent, const std::vector<CreditEntry>& entries,
                                             const std::string& name) {
    CreditPresenter& self = create(parent, name, false);
    Node& root = self.node();
    skin::AddScrim(root);
    Node& frame = skin::AddBox(root, "Frame", "UI/dialog").GetNode();
    frame.Place({0.5f, 0.5f}, {0, 0}, kBoxSize);
    Text& title = skin::AddLabel(frame, "Title", skin::TitleSize, skin::Ink, Align::middleCenter);
    title.Value = "クレジット";
    title.GetNode().Place({0.5f, 1}, {0, -30}, {kBoxSize.x - 40, 36});
    Node& view = frame.Add("Scroll");
    view.Stretch({8, 8, 68, 96});  // clear of the title and the close button
    self.fill(view, entries, skin::Ink);
    Button& close = skin::AddButton(frame, "Close", skin::ButtonKind::primary);
    close.GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    close.GetNode().Place({0.5f, 0}, {0, 46}, {140, skin::ButtonHeight});
    close.GetNode().Find("Label")->Get<Text>()->Value = "とじる";
    close.OnClick.Add([&self] { self.OnCloseClick(); });
    // The box starts at nothing so that the tween has something to grow from.
    frame.Scale = {0, 0};
    modal::ScaleTo(frame, 1, kOpenSeconds);
    self.PushBack(*self.BackStack);
    return self;
}

CreditPresenter& CreditPresenter::CreateStaffRoll(Node& parent,
                                                  const std::vector<CreditEntry>& entries,
                                                  MusicPlayer* bgm, std::function<void()> ended,
                                                  const std::string& name) {
    CreditPresenter& self = create(parent, name, true);
    self.BGM = bgm;
    self.ended = std::move(ended);
    self.EveryFrame = true;  // it rises all the time it shows
    Node& root = self.node();
    root.AddComponent<Image>(Color::Black());
    Node& view = root.Add("Scroll");
    view.Stretch();
    self.fill(view, entries, kRollInk);
    // Update moves the content by itself, so dragging, clamping and inertia are off; they would
    // compete with it for the position.
    self.Scroll->Scrollable = false;
    self.Scroll->Clamped = false;
    self.Scroll->Inertia = false;
    // Added after the scroll view, so it lies over the rows and a tap anywhere ends the roll.
    Node& tap = root.Add("Tap");
    tap.Stretch();
    tap.AddComponent<Button>([&self] { self.OnCloseClick(); }).KeyboardClick = true;
    Node& curtain = root.Add("Curtain");
    curtain.Stretch();
    self.Curtain = &curtain.AddComponent<Image>(Color::Black().WithAlpha(0));
    self.Curtain->CatchClicks = false;
    curtain.SetActive(false);
    return self;
}

void CreditPresenter::fitPadding() {
    const float h = node().Size().y;
    // Skips a screen that has no size yet, and a height already handled, which makes the call from
    // every Update cheap. A height of 800 gives 800 units before the rows and 400 after them.
    if (h <= 0 || h == paddedFor)
        return;
    paddedFor = h;
    for (LayoutElement* e : FullPadding)
        e->MinHeight = e->PreferredHeight = h;
    for (LayoutElement* e : HalfPadding)
        e->MinHeight = e->PreferredHeight = h * 0.5f;
}

void CreditPresenter::OnSizeChanged() {
    fitPadding();
}

bool CreditPresenter::Passed() const {
    const Node& content = *Scroll->Content;
    // The distance the content must rise for its lower end to meet the view's. Content 2400 high
    // in a view of 800 gives 1600, which takes 32 seconds from position 0 at 50 units a second.
    const float rest = content.Size().y - Scroll->GetNode().Size().y;
    return paddedFor > 0 && rest > 0 && content.AnchoredPosition.y >= rest;
}

void CreditPresenter::Update(double dt) {
    if (!StaffRoll)
        return;
    fitPadding();
    if (Passed()) {
        OnCloseClick();
        return;
    }
    // Waits for the padding; without it the first rows would already be on the screen when the
    // roll starts.
    if (paddedFor > 0)
        Scroll->Content->AnchoredPosition.y += Speed * static_cast<float>(dt);
}

void CreditPresenter::OnCloseClick() {
    // While the ending plays, Update keeps running and calls this again each frame once Passed
    // holds, so the ending must not be started anew.
    if (!BeginClose())
        return;
    if (!StaffRoll) {
        DestroySelf();
        return;
    }
    Curtain->GetNode().SetActive(true);
    if (BGM) {
        // The fade uses the player for two seconds after this call returns, so the player has to
        // live that long.
        MusicPlayer* music = BGM;
        tweens().To<float>(
            &node(), [music] { return music->Volume(); }, [music](float v) { music->SetVolume(v); },
            0, MusicFadeSeconds);
    }
    // Three seconds of curtain and one of waiting put the ended callback about 4 seconds after the
    // close, 2 seconds after the music has faded out.
    auto end = tweens().NewSequence();
    end->Append(FadeTo(*Curtain, 1, CurtainSeconds));
    end->AppendInterval(EndWaitSeconds);
    end->AppendCallback([this] {
        // Cleared before the callback, so that no member is written after the owner has taken
        // over.
        EveryFrame = false;
        if (ended)
            ended();
    });
}

}  // namespace hd
