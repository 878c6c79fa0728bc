/*
 * Create builds the box and puts both sliders at the stored volumes. From then on a move runs from
 * the slider through OnBgmChange or OnSeChange and Db into the mixer, so it takes effect at once.
 * The current values live in the sliders alone: OnCloseClick reads them there, hands them to store
 * and destroys the node. Where no AudioSystem exists, Mixer stays null unless the owner sets it,
 * and the sliders then only feed store.
 */
#include "ui/VolumePresenter.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "ui/BackState.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kWidth = 300;
// Tall enough for a thumb; the track inside is thin.
constexpr float kSliderHeight = 44;
constexpr double kOpenSeconds = 0.1;

Node& sized(Node& node, float height) {
    auto& e = node.AddComponent<LayoutElement>();
    e.PreferredHeight = height;
    e.FlexibleWidth = 1;
    return node;
}

Slider& addSlider(Node& column, const std::string& name, const std::string& caption) {
    Text& label =
        skin::AddLabel(column, name + "Label", skin::BodySize, skin::SoftInk, Align::middleLeft);
    label.Value = caption;
    sized(label.GetNode(), 22);

    Node& node = sized(column.Add(name), kSliderHeight);
    Node& track = node.Add("Track");
    // Track and fill span 0.4 to 0.6 of the node's height, which is 8.8 of the 44, while the whole
    // node stays open to touch.
    track.SetAnchors({0, 0.4f}, {1, 0.6f});
    track.SizeDelta = {0, 0};
    // Track, fill and handle all leave clicks alone, so that a press reaches the node carrying the
    // Slider.
    track.AddComponent<Image>(skin::Quiet).CatchClicks = false;
    Node& fill = node.Add("Fill");
    fill.SetAnchors({0, 0.4f}, {1, 0.6f});
    fill.SizeDelta = {0, 0};
    fill.AddComponent<Image>(skin::Accent).CatchClicks = false;
    Node& handle = node.Add("Handle");
    handle.SetAnchors({0, 0.5f}, {0, 0.5f});
    handle.SizeDelta = {20, 28};
    handle.AddComponent<Image>(skin::Ink).CatchClicks = false;

    Slider& slider = node.AddComponent<Slider>();
    slider.FillRect = &fill;
    slider.HandleRect = &handle;
    return slider;
}

}  // namespace

VolumePresenter& VolumePresenter::Create(Node& parent, Volumes stored, StoreCallback store,
                                         const std::string& name) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& screen = root.AddComponent<VolumePresenter>();
    screen.store = std::move(store);
    screen.BackStack = &BackState::Shared();
    if (AudioSystem::Exists())
        screen.Mixer = &AudioSystem::Current().Mixer();
    skin::AddScrim(root);

    Image& box = skin::AddBox(root, "Frame", "UI/dialog");
    Node& frame = box.GetNode();
    // As ContentFit sets the height from the column, 0 will do here.
    frame.Place({0.5f, 0.5f}, {0, 16}, {kWidth, 0});
    auto& column = frame.AddComponent<VerticalLayout>();
    column.Padding = {22, 22, 22, 20};
    column.Spacing = 6;
    column.ControlChildWidth = column.ControlChildHeight = true;
    frame.AddComponent<ContentFit>();

    Text& title = skin::AddLabel(frame, "Title", skin::TitleSize, skin::Ink, Align::middleCenter);
    title.Value = "音量";
    sized(title.GetNode(), 32);
    screen.BGM = &addSlider(frame, "BGM", "ミュージック");
    screen.SE = &addSlider(frame, "SE", "効果音");
    // Set before listening: opening the screen changes nothing in the mixer.
    screen.BGM->SetValue(stored.Bgm, false);
    screen.SE->SetValue(stored.Se, false);
    // The handlers go through screen and read Mixer at each move, so an owner may put in another
    // mixer after Create.
    screen.BGM->OnValueChanged.Add([&screen](float v) { screen.OnBgmChange(v); });
    screen.SE->OnValueChanged.Add([&screen](float v) { screen.OnSeChange(v); });

    sized(frame.Add("Gap"), 8);
    Node& row = sized(frame.Add("Buttons"), skin::ButtonHeight);
    // This row has no layout component, so the button keeps the 120 by 44 that AddButton gives it.
    screen.CloseButton = &skin::AddButton(row, "Close", skin::ButtonKind::primary);
    screen.CloseButton->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    screen.CloseButton->GetNode().Find("Label")->Get<Text>()->Value = "とじる";
    screen.CloseButton->OnClick.Add([&screen] { screen.OnCloseClick(); });

    // The box starts shut, and the tween opens it to full scale.
    frame.Scale = {0, 0};
    modal::ScaleTo(frame, 1, kOpenSeconds);
    screen.PushBack(*screen.BackStack);
    return screen;
}

// Treats the value as an amplitude ratio: 1 gives 0 dB, 0.5 about −6 and 0.1 gives −20. Zero is
// handled apart because its logarithm is minus infinity. A negative value would give NaN, so
// callers keep to 0..1.
float VolumePresenter::Db(float value) {
    if (value == 0)
        return -80;
    return 20 * std::log10(value);
}

// Goes through the same Db as the slider handlers, so a stored volume sounds the same before the
// screen is opened and while it is.
void VolumePresenter::Apply(AudioMixer& mixer, Volumes volumes) {
    mixer.SetFloat("bgm", Db(volumes.Bgm));
    mixer.SetFloat("se", Db(volumes.Se));
}

void VolumePresenter::OnBgmChange(float value) {
    if (Mixer)
        Mixer->SetFloat("bgm", Db(value));
}

void VolumePresenter::OnSeChange(float value) {
    if (Mixer)
        Mixer->SetFloat("se", Db(value));
}

void VolumePresenter::OnCloseClick() {
    // Button and back key both end here; whichever comes second is turned away, so store runs at
    // most once.
    if (!BeginClose())
        return;
    // These are the slider positions, not decibels, so they can go back into Create or Apply as
    // they are.
    if (store)
        store({BGM->Value(), SE->Value()});
    // The sliders belong to this node's tree, so their values have to be read before this.
    GetNode().Destroy();
}

}  // namespace hd
