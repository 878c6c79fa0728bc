#include "run/menu/Hints.h"

#include <exception>

#include "context/Store.h"
#include "engine/app/App.h"
#include "story/TextManager.h"
#include "ui/BasePresenter.h"
#include "ui/HintBalloon.h"

namespace hd {

namespace {
// Below the app bar and the run's status strip under it, clear of the top safe-area inset.
constexpr float kBelowBar = 84;
constexpr float kAboveBottom = 24;
}  // namespace

const std::string& HintText(const ComfortTextMaster& text, const std::string& name) {
    static const std::string none;
    if (name == hint::CardPick)
        return text.HintCardPick;
    if (name == hint::DiceCheck)
        return text.HintDiceCheck;
    if (name == hint::CandyPick)
        return text.HintCandyPick;
    if (name == hint::Shop)
        return text.HintShop;
    if (name == hint::Result)
        return text.HintResult;
    return none;
}

bool ShowHintOnce(Node& layer, const std::string& name, bool low, float lift) {
    try {
        PlayerSettings settings = Store::LoadPlayerSettings();
        if (settings.HintsSeen.count(name))
            return false;
        const ComfortTextMaster text = TextManager(App::Current().Res().Reader()).Comfort();
        const std::string& body = HintText(text, name);
        if (body.empty())
            return false;
        settings.HintsSeen.insert(name);
        Store::SavePlayerSettings(settings);
        const SafeAreaInsets safe = BasePresenter::SafeArea();
        const float inset = low ? kAboveBottom + lift + static_cast<float>(safe.Bottom)
                                : kBelowBar + static_cast<float>(safe.Top);
        HintBalloon::Show(layer, text.HintTitle, body,
                          low ? HintBalloon::Edge::bottom : HintBalloon::Edge::top, inset,
                          "Hint_" + name);
        return true;
    } catch (const std::exception&) {
        // A hint is a kindness; a damaged settings file is named where the player opens
        // the settings, not here in the middle of a day.
        return false;
    }
}

}  // namespace hd
