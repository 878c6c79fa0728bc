#pragma once
// The settings screen as both menus open it: the player's settings turned into the
// screen's rows (text speed, auto-advance and its delay, read-line skip, screen size,
// reduced motion, high contrast) and back, with the hints' reset, stored on close.
#include <functional>
#include <string>

#include "context/PlayerSettings.h"

namespace hd {

class Node;
class SettingsPresenter;
struct ComfortTextMaster;

namespace settings_screen {

// The delays auto-advance offers, in seconds, as the screen's choices list them.
inline constexpr double Delays[] = {1, 2, 4};
inline constexpr int32_t Scales[] = {100, 125, 150};

// How the owner stores: it runs the store call and reports a failure its own way.
using Saver = std::function<void(const std::function<void()>& store)>;

// Opens over overlay with the stored settings (the defaults when they cannot be read);
// closing hands the chosen ones to save.
SettingsPresenter& Open(Node& overlay, const ComfortTextMaster& text, Saver save);
// The same with the texts read from the app's resources, for a menu without them.
SettingsPresenter& Open(Node& overlay, Saver save);
// The menus' entry for the screen, from the app's resources.
std::string MenuName();

// Makes the settings' text scale, reduced motion and high contrast the app's look.
void ApplyLook(const PlayerSettings& settings);
// The same with the stored settings (the plain look when they cannot be read); the game
// runs it as each scene loads.
void ApplyStoredLook();

}  // namespace settings_screen
}  // namespace hd
