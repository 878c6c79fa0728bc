/*
 * Builds one spec row from top to bottom: the head line, the flavour text, the dice, the gauge and
 * an empty column for the items that open inside it, plus two sounds of its own. Create sets the
 * structure and the type, while the texts, the number of dice shown and the gauge's fill are left
 * to the caller. A tap goes from the button through OnClick to Callback, which is looked up at the
 * tap and so can be set after Create.
 */
#include "run/drawer/DrawerSpecPresenter.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/widget/Button.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "run/DieFace.h"
#include "run/drawer/DrawerLook.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kDie = 20;
constexpr float kLine = 20;
}  // namespace

// Constructor and destructor are defined here, where AudioSource is a complete type; the header
// only declares it, and the unique_ptr members need the full type to delete it.
DrawerSpecPresenter::DrawerSpecPresenter() = default;
DrawerSpecPresenter::~DrawerSpecPresenter() = default;

void DrawerSpecPresenter::PlayLevelUp() {
    GaugeMaxSE->Play();
    LevelUp.Invoke();
}

DrawerSpecPresenter& DrawerSpecPresenter::Create(Node& parent, SpecType type, int levels) {
    // The hd:: is needed because the member Name hides the function of that name inside the class.
    Node& row = parent.Add(std::string("Spec_") + std::string(hd::Name(type)));
    auto& spec = row.AddComponent<DrawerSpecPresenter>();
    spec.Type = type;
    row.AddComponent<Image>(skin::Quiet);
    row.AddComponent<Button>([&spec] { spec.OnClick(); });
    auto& column = row.AddComponent<VerticalLayout>();
    column.Padding = {10, 10, 8, 8};
    column.Spacing = 4;
    column.ControlChildWidth = column.ControlChildHeight = true;
    column.ForceExpandWidth = true;

    // Name, level and the arrow on one line.
    Node& head = drawer::AddLine(row, "Head", kLine);
    spec.Name = &drawer::AddLineLabel(head, "Name", skin::BodySize, Align::middleLeft);
    // The name takes all spare width, which keeps the level and the arrow at the right end.
    spec.Name->GetNode().AddComponent<LayoutElement>().FlexibleWidth = 1;
    spec.Rank = &drawer::AddLineLabel(head, "Rank", skin::BodySize, Align::middleRight);
    spec.Rank->GetNode().AddComponent<LayoutElement>().PreferredWidth = 64;
    spec.Arrow = &drawer::AddArrow(head);

    spec.Flavor = &skin::AddLabel(row, "Flavor", 12, skin::SoftInk, Align::upperLeft);

    Node& dice = drawer::AddLine(row, "Dice", kDie);
    dice.Get<HorizontalLayout>()->Spacing = 2;
    for (int i = 0; i < levels; ++i) {
        Node& die = dice.Add("Die" + std::to_string(i));
        auto& size = die.AddComponent<LayoutElement>();
        size.PreferredWidth = size.PreferredHeight = kDie;
        // A die per level, its face counting the levels up.
        Image& image = die.AddComponent<Image>();
        // Faces run from 1 to 12 and then start over: i = 11 shows 12 and i = 12 shows 1 again.
        ShowDieFace(image, i % 12 + 1);
        image.CatchClicks = false;
        spec.Dice.push_back(&image);
    }

    spec.Gauge = &drawer::AddGauge(row, "Gauge", drawer::SpecColor(type));

    spec.Expand = &row.Add("Expand");
    auto& list = spec.Expand->AddComponent<VerticalLayout>();
    list.Spacing = 4;
    list.ControlChildWidth = list.ControlChildHeight = true;
    list.ForceExpandWidth = true;

    AudioSystem& audio = AudioSystem::Current();
    spec.GaugeSE = std::make_unique<AudioSource>(audio.Mixer());
    spec.GaugeSE->SetClip(audio.Clip("Sound/gauge"));
    // A looping sound does not end by itself, so whoever starts it has to stop it.
    spec.GaugeSE->SetLoop(true);
    spec.GaugeMaxSE = std::make_unique<AudioSource>(audio.Mixer());
    spec.GaugeMaxSE->SetClip(audio.Clip("Sound/gauge_full"));
    return spec;
}

}  // namespace hd
