/*
 * Fills the settings and hint texts field by field from one JSON text and returns them by value,
 * so a caller gets either a complete struct or an exception.
 */
#include "story/ComfortTextMaster.h"
#include "story/TextFields.h"

namespace hd {

ComfortTextMaster ReadComfortTextMaster(const std::string& json, const std::string& file) {
    TextFields f = TextFields::Parse(json, file);
    ComfortTextMaster c;
    c.MenuSettings = f.String("MenuSettings");
    c.SettingsTitle = f.String("SettingsTitle");
    c.SettingsClose = f.String("SettingsClose");
    c.TextSpeed = f.String("TextSpeed");
    c.TextSpeedChoices = f.Strings("TextSpeedChoices");
    c.AutoAdvance = f.String("AutoAdvance");
    c.AutoDelay = f.String("AutoDelay");
    c.AutoDelayChoices = f.Strings("AutoDelayChoices");
    c.SkipRead = f.String("SkipRead");
    c.UiScale = f.String("UiScale");
    c.UiScaleChoices = f.Strings("UiScaleChoices");
    c.ReducedMotion = f.String("ReducedMotion");
    c.HighContrast = f.String("HighContrast");
    c.OffOn = f.Strings("OffOn");
    c.HintsReset = f.String("HintsReset");
    c.HintTitle = f.String("HintTitle");
    // The hints sit in a nested object: HintCardPick comes from CardPick inside Hint, so a key
    // renamed in the JSON has to be renamed here too.
    TextFields hint = f.Object("Hint");
    c.HintCardPick = hint.String("CardPick");
    c.HintDiceCheck = hint.String("DiceCheck");
    c.HintCandyPick = hint.String("CandyPick");
    c.HintShop = hint.String("Shop");
    c.HintResult = hint.String("Result");
    // The gauge letters are nested the same way, with Heart inside Mark filling MarkHeart.
    TextFields mark = f.Object("Mark");
    c.MarkHeart = mark.String("Heart");
    c.MarkEnergy = mark.String("Energy");
    c.MarkMoney = mark.String("Money");
    return c;
}

}  // namespace hd
