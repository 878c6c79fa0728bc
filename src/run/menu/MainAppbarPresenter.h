#pragma once
// The run's two story buttons on the app bar, log and skip, shown only while a story is on
// screen; what they do is given by the run frame when a story starts.
#include <functional>

#include "engine/node/Component.h"

namespace hd {

class AppbarPresenter;
class Button;
struct MainTextMaster;

class MainAppbarPresenter : public Component {
public:
    // Adds the two buttons to the bar's row of scene buttons, hidden.
    static MainAppbarPresenter& Create(AppbarPresenter& bar, const MainTextMaster& text);

    Button* LogButton = nullptr;
    Button* SkipButton = nullptr;

    void ShowStoryMenu(std::function<void()> log, std::function<void()> skip);
    void HideStoryMenu();
    void OnLogClick() { logCallback(); }
    void OnSkipClick() { skipCallback(); }

private:
    std::function<void()> logCallback = [] {};
    std::function<void()> skipCallback = [] {};
};

}  // namespace hd
