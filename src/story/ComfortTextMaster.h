#pragma once
// The texts of the settings screen and of the first-run hints ("Text/ja/Comfort"): the
// rows and their choices as the screen lists them, and one short hint for each first
// time the player meets a part of the day.
#include <string>
#include <vector>

namespace hd {

struct ComfortTextMaster {
    std::string MenuSettings;
    std::string SettingsTitle;
    std::string SettingsClose;
    std::string TextSpeed;
    std::vector<std::string> TextSpeedChoices;  // slow, normal, fast, instant
    std::string AutoAdvance;
    std::string AutoDelay;
    std::vector<std::string> AutoDelayChoices;  // as many as the screen's delays
    std::string SkipRead;
    std::string UiScale;
    std::vector<std::string> UiScaleChoices;  // 100, 125, 150 percent
    std::string ReducedMotion;
    std::string HighContrast;
    std::vector<std::string> OffOn;  // off, on
    std::string HintsReset;
    std::string HintTitle;
    std::string HintCardPick;
    std::string HintDiceCheck;
    std::string HintCandyPick;
    std::string HintShop;
    std::string HintResult;
    // The letters that name the run's three gauges under high contrast.
    std::string MarkHeart;
    std::string MarkEnergy;
    std::string MarkMoney;
};

// Throws TextRecordError naming file and field for a missing or mistyped field.
ComfortTextMaster ReadComfortTextMaster(const std::string& json, const std::string& file);

}  // namespace hd
