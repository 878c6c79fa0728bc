/*
 * Adds the log and skip buttons to the app bar and passes their clicks to whatever callbacks the
 * current story gave. Create leaves both hidden until ShowStoryMenu.
 */
#include "run/menu/MainAppbarPresenter.h"

#include "engine/node/Node.h"
#include "engine/widget/Button.h"
#include "engine/widget/KeyHint.h"
#include "story/MainTextMaster.h"
#include "ui/AppbarPresenter.h"

namespace hd {

MainAppbarPresenter& MainAppbarPresenter::Create(AppbarPresenter& bar, const MainTextMaster& text) {
    auto& self = bar.GetNode().AddComponent<MainAppbarPresenter>();
    MainAppbarPresenter* me = &self;
    self.LogButton = &bar.AddAction("Log", text.AppbarLog, [me] { me->OnLogClick(); });
    self.SkipButton = &bar.AddAction("Skip", text.AppbarSkip, [me] { me->OnSkipClick(); });
    self.LogButton->GetNode().AddComponent<KeyHint>(KeyHint::Key::log);
    self.SkipButton->GetNode().AddComponent<KeyHint>(KeyHint::Key::skip);
    self.HideStoryMenu();
    return self;
}

void MainAppbarPresenter::ShowStoryMenu(std::function<void()> log, std::function<void()> skip) {
    // The callbacks are set before the buttons appear, and must not be empty: calling an empty
    // std::function throws.
    logCallback = std::move(log);
    skipCallback = std::move(skip);
    LogButton->GetNode().SetActive(true);
    SkipButton->GetNode().SetActive(true);
}

void MainAppbarPresenter::HideStoryMenu() {
    // Only the buttons go; the callbacks stay until the next ShowStoryMenu replaces them.
    LogButton->GetNode().SetActive(false);
    SkipButton->GetNode().SetActive(false);
}

}  // namespace hd
