/*
 * Loads and saves the player's preferences, one settings key per field, through Store::Storage().
 * Loading starts from the defaults in PlayerSettings and replaces a field only when its key is
 * stored and its value passes the type and range checks; otherwise a StoreError names the place
 * and the key. Saving hands over all the keys in one call. Both directions share the key constants
 * and kSpeedNames.
 */
#include "context/PlayerSettings.h"

#include <array>
#include <type_traits>
#include <utility>

#include "context/StateJson.h"
#include "context/Store.h"

namespace hd {
namespace {

// These strings are the stored format: after renaming one, a value saved under the old key is no
// longer found and the default applies.
constexpr std::string_view kSpeed = "text_speed";
constexpr std::string_view kAuto = "auto_advance";
constexpr std::string_view kAutoDelay = "auto_advance_delay";
constexpr std::string_view kSkipRead = "skip_read";
constexpr std::string_view kUiScale = "ui_scale";
constexpr std::string_view kReducedMotion = "reduced_motion";
constexpr std::string_view kHighContrast = "high_contrast";
constexpr std::string_view kHints = "hints_seen";

// Used both for reading and for writing. A new TextSpeed needs an entry here, or
// SavePlayerSettings would store it as "normal".
constexpr std::array<std::pair<TextSpeed, const char*>, 4> kSpeedNames{{
    {TextSpeed::slow, "slow"},
    {TextSpeed::normal, "normal"},
    {TextSpeed::fast, "fast"},
    {TextSpeed::instant, "instant"},
}};

[[noreturn]] void bad(std::string_view key, const std::string& reason) {
    throw StoreError(Store::Storage().Where(Store::SettingsFilePath) + ": " + std::string(key) +
                     ": " + reason);
}

void readBool(std::string_view key, bool& into) {
    auto v = Store::Storage().Setting(key);
    if (!v)
        return;
    if (!v->is_boolean())
        bad(key, "expected true or false");
    into = v->get<bool>();
}

template <typename T>
void readNumber(std::string_view key, T& into, T min, T max) {
    auto v = Store::Storage().Setting(key);
    if (!v)
        return;
    const bool whole = std::is_integral_v<T> ? v->is_number_integer() : v->is_number();
    // The type test comes first, so get<double> is reached only for a number. Both limits are
    // allowed: a UiScale of 100 or 150 passes, 151 does not. Comparing as double before the
    // conversion to T also refuses an integer too large for int32_t instead of cutting it down.
    if (!whole || v->get<double>() < min || v->get<double>() > max) {
        bad(key, "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    into = v->get<T>();
}

}  // namespace

double PlayerSettings::LettersPerSecond() const {
    // At 20 letters a second a line of 60 takes 3 seconds. Instant falls out of the switch to 0,
    // so a caller must not divide by the result unchecked.
    switch (Speed) {
        case TextSpeed::slow:
            return 12;
        case TextSpeed::normal:
            return 20;
        case TextSpeed::fast:
            return 45;
        case TextSpeed::instant:
            break;
    }
    return 0;
}

PlayerSettings Store::LoadPlayerSettings() {
    PlayerSettings s;
    if (auto v = Storage().Setting(kSpeed)) {
        bool known = false;
        for (const auto& [speed, name] : kSpeedNames) {
            if (v->is_string() && v->get<std::string>() == name) {
                s.Speed = speed;
                known = true;
            }
        }
        if (!known)
            bad(kSpeed, "expected slow, normal, fast or instant");
    }
    readBool(kAuto, s.AutoAdvance);
    readNumber(kAutoDelay, s.AutoDelay, PlayerSettings::MinAutoDelay, PlayerSettings::MaxAutoDelay);
    readBool(kSkipRead, s.SkipRead);
    readNumber(kUiScale, s.UiScale, PlayerSettings::MinUiScale, PlayerSettings::MaxUiScale);
    readBool(kReducedMotion, s.ReducedMotion);
    readBool(kHighContrast, s.HighContrast);
    if (auto v = Storage().Setting(kHints)) {
        if (!v->is_array())
            bad(kHints, "expected a list of hint names");
        // Names are not compared with those in hint, so an unknown one is kept and written back by
        // the next save; repeated ones merge in the set.
        for (const auto& name : *v) {
            if (!name.is_string())
                bad(kHints, "expected a list of hint names");
            s.HintsSeen.insert(name.get<std::string>());
        }
    }
    return s;
}

// AutoDelay and UiScale must already be within their limits, because they are stored as given and
// LoadPlayerSettings refuses values outside them.
void Store::SavePlayerSettings(const PlayerSettings& s) {
    const char* speed = "normal";
    for (const auto& [value, name] : kSpeedNames) {
        if (value == s.Speed)
            speed = name;
    }
    Storage().SetSettings({
        {std::string(kSpeed), speed},
        {std::string(kAuto), s.AutoAdvance},
        {std::string(kAutoDelay), s.AutoDelay},
        {std::string(kSkipRead), s.SkipRead},
        {std::string(kUiScale), s.UiScale},
        {std::string(kReducedMotion), s.ReducedMotion},
        {std::string(kHighContrast), s.HighContrast},
        {std::string(kHints), nlohmann::json(s.HintsSeen)},
    });
}

}  // namespace hd
