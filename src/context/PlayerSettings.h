#pragma once
// How the player likes to read and see the game: the story's typing speed, going on by
// itself, skipping lines already read, the accessibility choices, and which first-run
// hints were shown. A plain record kept in settings.json beside the volumes; a key never
// stored reads as its default.
#include <cstdint>
#include <set>
#include <string>

namespace hd {

enum class TextSpeed { slow, normal, fast, instant };

struct PlayerSettings {
    static constexpr int32_t MinUiScale = 100;
    static constexpr int32_t MaxUiScale = 150;
    static constexpr double MinAutoDelay = 0.5;
    static constexpr double MaxAutoDelay = 10;

    TextSpeed Speed = TextSpeed::normal;
    // Once a line is shown whole, the story goes on after AutoDelay seconds.
    bool AutoAdvance = false;
    double AutoDelay = 2;
    // Skip passes only lines already read and stops at the first new one.
    bool SkipRead = false;
    int32_t UiScale = MinUiScale;  // percent
    bool ReducedMotion = false;
    bool HighContrast = false;
    // The names of the first-run hints already shown (hint::CardPick ...).
    std::set<std::string> HintsSeen;

    // Letters a second the story types at; 0 for instant (the line shows at once).
    double LettersPerSecond() const;

    bool operator==(const PlayerSettings&) const = default;
};

// The hints' names, as kept in HintsSeen.
namespace hint {
inline constexpr const char* CardPick = "card_pick";
inline constexpr const char* DiceCheck = "dice_check";
inline constexpr const char* CandyPick = "candy_pick";
inline constexpr const char* Shop = "shop";
inline constexpr const char* Result = "result";
}  // namespace hint

}  // namespace hd
