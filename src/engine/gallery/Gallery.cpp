/*
 * Builds the gallery scene as a node tree: a header, a scrolling column and overlays on the root.
 * BuildGallery makes the frame, then calls one function per section, each of which adds a titled
 * panel to the column. Small helpers make the sized boxes, labels, buttons and rows they share.
 * The buttons' callbacks keep references to nodes and components of the same tree, so these must
 * live as long as the buttons do.
 */
#include "engine/gallery/Gallery.h"

#include "engine/anim/Tweener.h"
#include "engine/gallery/GallerySections.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/WidgetTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/GridLayout.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"

namespace hd {

// The list is a local static, created on the first call, so other files can add sections during
// their own static initialisation, whatever the order. BuildGallery reads it while building, so a
// section added later is missing from a gallery that already stands.
std::vector<GallerySection>& GallerySections() {
    static std::vector<GallerySection> sections;
    return sections;
}

namespace {

const Color kPanel = Color::Rgba8(0x2a, 0x2f, 0x4a);
const Color kAccent = Color::Rgba8(0xE0, 0x60, 0x3A);
const Color kInk = Color::Rgba8(0xf4, 0xf0, 0xe6);

// Sets the size twice: the LayoutElement is for parents that lay out their children, SizeDelta for
// those that do not. Rows and bars pass -1 as width and leave it to the section column, which
// expands its children to full width.
Node& sized(Node& n, float width, float height) {
    auto& e = n.AddComponent<LayoutElement>();
    e.PreferredWidth = width;
    e.PreferredHeight = height;
    n.SizeDelta = {width, height};
    return n;
}

// Returns the Text so that callers can keep it and change its words later, or reach its node to
// stretch it.
Text& label(Node& parent, const std::string& name, const std::string& words, float size = 16,
            Align align = Align::upperLeft) {
    Node& n = parent.Add(name);
    Text& t = n.AddComponent<Text>(words, size, kInk);
    t.Alignment = align;
    return t;
}

// A coloured box with a centred caption that runs onClick.
Button& button(Node& parent, const std::string& name, const std::string& caption,
               std::function<void()> onClick, float width = 100) {
    Node& n = sized(parent.Add(name), width, 36);
    n.AddComponent<Image>(kAccent);
    // The tap sound is requested before onClick runs, so it does not depend on what the action
    // does to the scene. onClick must not be empty, since calling an empty std::function throws.
    Button& b = n.AddComponent<Button>([onClick = std::move(onClick)] {
        App::Current().Audio().PlaySound(GalleryTapPath);
        onClick();
    });
    // The caption is a child stretched over the box, so it stays centred at whatever width the
    // button is given.
    Text& t = label(n, "Label", caption, 16, Align::middleCenter);
    t.GetNode().Stretch();
    return b;
}

Node& row(Node& parent, const std::string& name, float height) {
    Node& n = sized(parent.Add(name), -1, height);
    auto& h = n.AddComponent<HorizontalLayout>();
    h.Spacing = 8;
    h.ChildAlignment = Align::middleLeft;
    return n;
}

// A titled column; its contents are laid out top to bottom at full width.
Node& section(Node& content, const std::string& name, const std::string& title) {
    // The panel's height is not set here: the column controls its children's sizes, so contents
    // need a preferred size of their own, as sized gives them.
    Node& n = content.Add(name);
    n.AddComponent<Image>(kPanel);
    auto& v = n.AddComponent<VerticalLayout>();
    v.Padding = {10, 10, 8, 10};
    v.Spacing = 8;
    v.ControlChildWidth = v.ControlChildHeight = true;
    v.ForceExpandWidth = true;
    label(n, "Title", title, 16).Tint = Color::Rgba8(0xE0, 0xB8, 0x3A);
    return n;
}

void texts(Node& content) {
    Node& s = section(content, "Texts", "テキスト");
    label(
        s, "Wrapped",
        "百日のあいだ、ダイスを振って塔をのぼる。長い文は枠の幅で折り返し、「。」は行頭に来ない。");
    label(s, "Centred", "中央ぞろえ", 16, Align::upperCenter);
    label(s, "Right", "右ぞろえ 32", 32, Align::upperRight);
}

void images(Node& content) {
    Node& s = section(content, "Images", "画像 (色・スプライト・シート・欠け・九分割)");
    Node& r = row(s, "Row", 64);
    sized(r.Add("Colour"), 48, 48).AddComponent<Image>(Color::Rgba8(0x3A, 0x78, 0xE0));
    sized(r.Add("Hero"), 48, 48).AddComponent<Image>().LoadFrame("Hero/0", 1);
    sized(r.Add("Dice"), 48, 48).AddComponent<Image>().LoadFrame("Sheet/dice", 5);
    // The path names no picture on purpose: this cell shows how an Image looks when its file is
    // missing.
    sized(r.Add("Missing"), 48, 48).AddComponent<Image>().Load("Gallery/no-such-picture");
    sized(r.Add("Panel"), 80, 48).AddComponent<Image>().Load("UI/panel");
}

void buttons(Node& content) {
    Node& s = section(content, "Buttons", "ボタン");
    Text& count = label(s, "Count", "0 回");
    Node& r = row(s, "Row", 40);
    // The count is shared because std::function copies its callable; with a plain int each copy
    // would count for itself. The increment comes first, so the first press shows 1.
    auto clicks = std::make_shared<int>(0);
    button(r, "Press", "押す",
           [&count, clicks] { count.Value = std::to_string(++*clicks) + " 回"; });
    Button& off = button(r, "Disabled", "押せない", [] {});
    // Starts disabled, so the first press of Toggle enables it and the next disables it again.
    off.Interactable = false;
    button(
        r, "Toggle", "切り替え", [&off] { off.Interactable = !off.Interactable; }, 110);
}

void slider(Node& content) {
    Node& s = section(content, "Slider", "スライダー");
    Text& value = label(s, "Value", "音量 80");
    Node& bar = sized(s.Add("Bar"), -1, 24);
    bar.AddComponent<Image>(Color::Rgba8(0x44, 0x48, 0x66));
    Node& fill = bar.Add("Fill");
    fill.Stretch();
    // Fill and handle lie over the bar and let clicks through, so that a press on them still
    // reaches the Slider on the bar.
    fill.AddComponent<Image>(kAccent).CatchClicks = false;
    Node& handle = bar.Add("Handle");
    handle.SetAnchors({0, 0}, {0, 1});
    handle.SizeDelta = {16, 8};
    handle.AddComponent<Image>(kInk).CatchClicks = false;
    Slider& sl = bar.AddComponent<Slider>();
    // The range and rounding are set before the value, so that 80 is judged against 0 to 100 steps
    // and not against the defaults.
    sl.Max = 100;
    sl.WholeNumbers = true;
    sl.FillRect = &fill;
    sl.HandleRect = &handle;
    // The listener is added only after this, so the label is not updated from here. Its starting
    // text says 80 by hand; change both together.
    sl.SetValue(80, false);
    // WholeNumbers keeps v integral, so the cast to int drops nothing: 37 shows as 37.
    sl.OnValueChanged.Add(
        [&value](float v) { value.Value = "音量 " + std::to_string(static_cast<int>(v)); });
}

void gauge(Node& content) {
    Node& s = section(content, "Gauge", "ゲージ (塗り量)");
    Node& g = sized(s.Add("Gauge"), -1, 20);
    g.AddComponent<Image>(Color::Rgba8(0x44, 0x48, 0x66));
    Node& f = g.Add("Fill");
    f.Stretch();
    Image& fill = f.AddComponent<Image>(Color::Rgba8(0x4A, 0xA8, 0x4A));
    fill.Fill = Image::FillMethod::horizontal;
    // The fill node covers the whole gauge and FillAmount decides how much of it is drawn, so the
    // tweens below change the amount and not the node's size. At 0.3 both buttons have a visible
    // way to go.
    fill.FillAmount = 0.3f;
    Node& r = row(s, "Row", 40);
    button(r, "Full", "満タン", [&fill] { FillTo(fill, 1, 0.5); });
    button(r, "Empty", "空", [&fill] { FillTo(fill, 0, 0.5)->SetEase(Ease::inOutQuart); });
}

void grid(Node& content) {
    Node& s = section(content, "Grid", "レイアウト (グリッド 4 列)");
    Node& g = s.Add("Cells");
    auto& layout = g.AddComponent<GridLayout>();
    layout.CellSize = {48, 32};
    layout.Spacing = {8, 8};
    // Ten cells in four columns make rows of 4, 4 and 2. A full row is 4 × 48 + 3 × 8 = 216 wide,
    // and three rows are 3 × 32 + 2 × 8 = 112 high.
    layout.ConstraintKind = GridLayout::Constraint::fixedColumnCount;
    layout.ConstraintCount = 4;
    layout.ChildAlignment = Align::upperCenter;
    const Color colours[] = {Color::Rgba8(0xE0, 0x60, 0x3A), Color::Rgba8(0x3A, 0x78, 0xE0),
                             Color::Rgba8(0x4A, 0xA8, 0x4A), Color::Rgba8(0xE0, 0xB8, 0x3A),
                             Color::Rgba8(0x9A, 0x5A, 0xD0), Color::Rgba8(0xE0, 0x6A, 0x9A)};
    // Six colours serve ten cells, so Cell6 starts again with the colour of Cell0.
    for (int i = 0; i < 10; ++i)
        g.Add("Cell" + std::to_string(i)).AddComponent<Image>(colours[i % 6]);
}

void opacity(Node& content) {
    Node& s = section(content, "Opacity", "グループの不透明度");
    Node& panel = row(s, "Panel", 40);
    // One opacity on the panel fades the four boxes together, without touching their own colours.
    // The buttons sit in a separate row, so they stay fully visible.
    GroupOpacity& group = panel.AddComponent<GroupOpacity>();
    for (int i = 0; i < 4; ++i)
        sized(panel.Add("Box" + std::to_string(i)), 40, 32).AddComponent<Image>(kInk);
    Node& r = row(s, "Row", 40);
    button(r, "Fade", "薄く", [&group] { FadeTo(group, 0.25f, 0.3); });
    button(r, "Show", "濃く", [&group] { FadeTo(group, 1, 0.3); });
}

void sequence(Node& content) {
    Node& s = section(content, "Sequence", "シーケンス");
    Text& step = label(s, "Step", "待機中");
    Node& track = sized(s.Add("Track"), -1, 40);
    Node& dot = track.Add("Dot");
    dot.Place({0, 0.5f}, {16, 0}, {24, 24});
    dot.AddComponent<Image>(kAccent);
    Node& r = row(s, "Row", 40);
    button(r, "Play", "再生", [&dot, &step] {
        App::Current().Tweens().KillTarget(&dot);
        // Place and size are set back by hand, because a press during an earlier run finds the dot
        // moved or enlarged. The position repeats the one given to Place above.
        dot.AnchoredPosition = {16, 0};
        dot.Scale = {1, 1};
        // Made on its own so that its ease can be set before it joins the chain. It targets both
        // coordinates, which also undoes the rise to y 8.
        auto back = MoveTo(dot, {16, 0}, 0.5);
        back->SetEase(Ease::inOutQuart);
        // The steps last 0.6 s to the right, 0.2 s growing and rising together, 0.2 s of rest and
        // 0.5 s back while shrinking: 1.5 s in all.
        auto seq = App::Current().Tweens().NewSequence();
        seq->AppendCallback([&step] { step.Value = "1: 右へ"; })
            .Append(MoveXTo(dot, 280, 0.6))
            .AppendCallback([&step] { step.Value = "2: 大きく"; })
            .Append(ScaleTo(dot, 1.6f, 0.2))
            .Join(MoveYTo(dot, 8, 0.2))
            .AppendInterval(0.2)
            .AppendCallback([&step] { step.Value = "3: もどる"; })
            .Append(back)
            .Join(ScaleTo(dot, 1, 0.5));
        seq->OnComplete([&step] { step.Value = "おわり"; });
    });
}

// The curtain and the blurred still cover the whole scene; they live on its root.
void curtain(Node& content, Node& root) {
    Node& s = section(content, "Curtain", "幕と ぼかし");
    Node& r = row(s, "Row", 40);
    // Added to the root after the header and the scroll view, so it comes later among the root's
    // children and can cover them both.
    Node& veil = root.Add("Curtain");
    veil.Stretch();
    Image& black = veil.AddComponent<Image>(Color::Black().WithAlpha(0));
    // The veil covers the scene even while transparent, so it must let clicks through until the
    // curtain falls.
    black.CatchClicks = false;
    button(r, "Fade", "幕", [&black] {
        black.CatchClicks = true;  // nothing below takes clicks while it falls
        auto seq = App::Current().Tweens().NewSequence();
        // Falls for 0.3 s, stays black for 0.4 s and lifts for 0.3 s. Clicks are held back for the
        // full second, until OnComplete.
        seq->Append(FadeTo(black, 1, 0.3)).AppendInterval(0.4).Append(FadeTo(black, 0, 0.3));
        seq->OnComplete([&black] { black.CatchClicks = false; });
    });
    Node& still = root.Add("Blur");
    still.Stretch();
    still.SetActive(false);
    Image& blur = still.AddComponent<Image>();
    Node& note = still.Add("Note");
    note.Stretch();
    note.AddComponent<Text>("タップで閉じる", 16, kInk).Alignment = Align::middleCenter;
    // The button is on the stretched overlay itself, so a tap anywhere closes it.
    still.AddComponent<Button>([&still] { still.SetActive(false); });
    button(r, "Blur", "ぼかし", [&still, &blur] {
        // The capture comes before SetActive, or the overlay would be part of its own picture. The
        // tint goes back to transparent each time because the last showing left it opaque.
        blur.Picture = App::Current().CaptureBlur();
        blur.Tint = Color::White().WithAlpha(0);
        still.SetActive(true);
        FadeTo(blur, 1, 0.2);
    });
}

void extras(Node& content) {
    Node& s = section(content, "Dialogs", "ダイアログとポップアップ");
    if (GallerySections().empty()) {
        label(s, "Empty", "(ui の層がここにダイアログとポップアップを加える)");
        return;
    }
    // The loop walks the live list, so a Build must not add sections: growing the vector could
    // move the elements under it.
    for (const GallerySection& extra : GallerySections()) {
        Node& area = s.Add(extra.Title);
        auto& v = area.AddComponent<VerticalLayout>();
        v.Spacing = 6;
        v.ControlChildWidth = v.ControlChildHeight = true;
        v.ForceExpandWidth = true;
        // The title serves as the area's node name and as its visible heading.
        label(area, "Title", extra.Title);
        extra.Build(area);
    }
}

}  // namespace

void GalleryMusic::Awake() {
    // The player is made here and not in a constructor, because it needs the audio and tweens the
    // behaviour gets from its app. Player() must not be called before this.
    AudioSystem& sound = audio();
    player = std::make_unique<MusicPlayer>(sound.Mixer(), sound.Clips(), tweens());
}

// The tune begins when the gallery first shows, fading in.
void GalleryMusic::Start() {
    player->Play(GalleryMusicPath, 0.5);
}

std::unique_ptr<Node> BuildGallery(App& app) {
    (void)app;
    auto root = std::make_unique<Node>(GalleryScene);
    root->Stretch();
    // On the root, so the player is destroyed with the scene's tree.
    root->AddComponent<GalleryMusic>();
    root->AddComponent<Image>(Color::Rgba8(0x16, 0x19, 0x2c));
    Node& header = root->Add("Header");
    header.SetAnchors({0, 1}, {1, 1});
    header.Pivot = {0.5f, 1};
    header.SizeDelta = {0, 44};
    header.AddComponent<Image>(kAccent);
    label(header, "Title", "エンジン ギャラリー", 24, Align::middleCenter).GetNode().Stretch();

    Node& view = root->Add("Scroll");
    // The 44 leaves room for the header and must match its height above.
    view.Stretch({0, 0, 44, 0});
    ScrollView& scroll = view.AddComponent<ScrollView>();
    Node& content = view.Add("Content");
    // Anchored and pivoted at the top edge, so the column grows downwards as ContentFit follows
    // its contents.
    content.SetAnchors({0, 1}, {1, 1});
    content.Pivot = {0.5f, 1};
    content.SizeDelta = {0, 0};
    auto& list = content.AddComponent<VerticalLayout>();
    list.Padding = {12, 12, 12, 24};
    list.Spacing = 12;
    list.ControlChildWidth = list.ControlChildHeight = true;
    list.ForceExpandWidth = true;
    content.AddComponent<ContentFit>();
    scroll.Content = &content;

    texts(content);
    images(content);
    buttons(content);
    slider(content);
    gauge(content);
    grid(content);
    opacity(content);
    sequence(content);
    // Needs the root as well, because its overlays must cover the header too, not only the
    // scrolled column.
    curtain(content, *root);
    extras(content);
    return root;
}

void RegisterGallery(App& app) {
    app.RegisterScene(GalleryScene, BuildGallery);
}

}  // namespace hd
