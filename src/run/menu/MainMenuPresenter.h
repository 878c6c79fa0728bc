#pragma once
// The run's entries in the app bar's overflow menu: suspend, resign (after a confirmation),
// the growth log, the volume screen and the settings screen.
#include "engine/node/Component.h"

namespace hd {

class MainPresenter;
class OverflowMenuPresenter;

class MainMenuPresenter : public Component {
public:
    // Adds the five entries to menu, in order, for the run frame main.
    static MainMenuPresenter& Create(OverflowMenuPresenter& menu, MainPresenter& main);

    void OnSuspend();
    void OnResign();
    void OnSpecLog();
    void OnVolume();
    void OnSettings();

private:
    OverflowMenuPresenter* menu = nullptr;
    MainPresenter* main = nullptr;
};

}  // namespace hd
