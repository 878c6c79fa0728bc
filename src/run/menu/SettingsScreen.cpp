/*
 * Maps the player's settings to rows of choice indexes and back, and applies the visual ones to
 * the app. Open loads the settings into a shared copy, which the hints' reset and the close
 * handler both change. On close the choices are written into that copy, the look is applied, and
 * the owner's saver gets the store call. ApplyStoredLook takes the same path to the look without a
 * screen.
 */
#include "run/menu/SettingsScreen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "context/Store.h"
#include "engine/app/App.h"
#include "engine/widget/Button.h"
#include "story/ComfortTextMaster.h"
#include "story/TextManager.h"
#include "ui/AccessLook.h"
#include "ui/SettingsPresenter.h"

namespace hd::settings_screen {

namespace {

// These number the rows in the order rowsOf lists them; apply reads the choices by the same
// numbers, so the two must change together.
enum RowIndex { speed, autoAdvance, autoDelay, skipRead, uiScale, reducedMotion, highContrast };

// The choice nearest the stored value: a hand-edited delay or scale still shows one.
template <typename T, std::size_t N>
int nearest(const T (&values)[N], double value) {
    int best = 0;
    for (std::size_t i = 1; i < N; ++i) {
        // Strictly less, so a tie keeps the earlier choice: a delay of 3 lies 1 from both 2 and 4,
        // and shows as 2.
        if (std::abs(values[i] - value) < std::abs(values[best] - value))
            best = static_cast<int>(i);
    }
    return best;
}

std::vector<SettingsPresenter::Row> rowsOf(const PlayerSettings& s, const ComfortTextMaster& t) {
    // The speed's enum value serves directly as its choice index, so the speed texts must follow
    // the enum's order.
    return {
        {"Speed", t.TextSpeed, t.TextSpeedChoices, static_cast<int>(s.Speed)},
        {"Auto", t.AutoAdvance, t.OffOn, s.AutoAdvance ? 1 : 0},
        {"AutoDelay", t.AutoDelay, t.AutoDelayChoices, nearest(Delays, s.AutoDelay)},
        {"SkipRead", t.SkipRead, t.OffOn, s.SkipRead ? 1 : 0},
        {"Scale", t.UiScale, t.UiScaleChoices, nearest(Scales, s.UiScale)},
        {"Motion", t.ReducedMotion, t.OffOn, s.ReducedMotion ? 1 : 0},
        {"Contrast", t.HighContrast, t.OffOn, s.HighContrast ? 1 : 0},
    };
}

void apply(PlayerSettings& s, const std::vector<int>& chosen) {
    s.Speed = static_cast<TextSpeed>(chosen.at(speed));
    s.AutoAdvance = chosen.at(autoAdvance) == 1;
    // The choice is the index into Delays, so the texts must offer no more choices than Delays has
    // entries; the same holds for Scales.
    s.AutoDelay = Delays[chosen.at(autoDelay)];
    s.SkipRead = chosen.at(skipRead) == 1;
    s.UiScale = Scales[chosen.at(uiScale)];
    s.ReducedMotion = chosen.at(reducedMotion) == 1;
    s.HighContrast = chosen.at(highContrast) == 1;
}

ComfortTextMaster appTexts() {
    return TextManager(App::Current().Res().Reader()).Comfort();
}

}  // namespace

SettingsPresenter& Open(Node& overlay, Saver save) {
    return Open(overlay, appTexts(), std::move(save));
}

std::string MenuName() {
    return appTexts().MenuSettings;
}

void ApplyLook(const PlayerSettings& settings) {
    // A stored scale may lie outside the range, so it is clamped first; the percentage then
    // becomes a factor, 125 giving 1.25.
    int32_t scale =
        std::clamp(settings.UiScale, PlayerSettings::MinUiScale, PlayerSettings::MaxUiScale);
    AccessLook::Apply(
        {static_cast<float>(scale) / 100, settings.ReducedMotion, settings.HighContrast});
}

void ApplyStoredLook() {
    PlayerSettings settings;
    try {
        settings = Store::LoadPlayerSettings();
    } catch (const StoreError&) {
        // The plain look; the settings screen shows the same defaults.
    }
    ApplyLook(settings);
}

SettingsPresenter& Open(Node& overlay, const ComfortTextMaster& text, Saver save) {
    // Shared because the callbacks below outlive this call. It also carries the settings that have
    // no row, such as the hints seen, through to the store.
    auto stored = std::make_shared<PlayerSettings>();
    try {
        *stored = Store::LoadPlayerSettings();
    } catch (const StoreError&) {
        // Unreadable settings show the defaults; closing writes them anew.
    }
    SettingsPresenter::Setup setup{
        text.SettingsTitle, text.SettingsClose, rowsOf(*stored, text), text.HintsReset, {}};
    // Clears the copy only; nothing is written until the screen closes.
    setup.OnAction = [stored] { stored->HintsSeen.clear(); };
    auto store = [stored, save](const std::vector<int>& chosen) {
        apply(*stored, chosen);
        // Letters and motion change at once; outlines and badges with the next scene.
        ApplyLook(*stored);
        // The look has already changed by now, so it holds for the session even if storing fails.
        save([stored] { Store::SavePlayerSettings(*stored); });
    };
    SettingsPresenter& screen = SettingsPresenter::Create(overlay, std::move(setup), store);
    // Pressed once is enough: the hints come back when the screen closes.
    Button* reset = screen.ActionButton;
    reset->OnClick.Add([reset] { reset->Interactable = false; });
    return screen;
}

}  // namespace hd::settings_screen
