/*
 * Fills the overflow menu with the run's entries and carries out each choice through the run
 * frame, the run controller or an overlay screen. Most choices dismiss the menu first and then
 * act. Resigning differs: its dialog opens over the menu, which is dismissed only on confirmation.
 * Changes to volume and settings are stored through the controller's Answer.
 */
#include "run/menu/MainMenuPresenter.h"

#include "context/Store.h"
#include "engine/app/App.h"
#include "engine/node/Node.h"
#include "engine/widget/Button.h"
#include "engine/widget/KeyHint.h"
#include "run/MainPresenter.h"
#include "run/PresenterExtension.h"
#include "run/RunController.h"
#include "run/menu/SettingsScreen.h"
#include "run/story/StoryPresenter.h"
#include "story/TextManager.h"
#include "ui/BackState.h"
#include "ui/DialogPresenter.h"
#include "ui/OverflowMenuPresenter.h"
#include "ui/VolumePresenter.h"

namespace hd {

using namespace PresenterExtension;

MainMenuPresenter& MainMenuPresenter::Create(OverflowMenuPresenter& menu, MainPresenter& main) {
    auto& self = menu.GetNode().AddComponent<MainMenuPresenter>();
    self.menu = &menu;
    self.main = &main;
    MainMenuPresenter* me = &self;
    // The texts come from the run controller found from the frame's node, so that must be in place
    // before the menu is filled.
    const MainTextMaster& text = ctrl(main.GetNode())->MainText();
    menu.AddItem(text.MenuSuspend, [me] { me->OnSuspend(); });
    menu.AddItem(text.MenuResign, [me] { me->OnResign(); });
    menu.AddItem(text.MenuLog, [me] { me->OnSpecLog(); });
    menu.AddItem(text.MenuVolume, [me] { me->OnVolume(); });
    menu.AddItem(settings_screen::MenuName(), [me] { me->OnSettings(); });
    return self;
}

void MainMenuPresenter::OnSuspend() {
    menu->OnBgClick();
    main->Suspend();
}

void MainMenuPresenter::OnResign() {
    const MainTextMaster& text = ctrl(GetNode())->MainText();
    DialogPresenter& dialog = DialogPresenter::Create(main->Layer("Overlay"), "Resign");
    Node* node = &dialog.GetNode();
    BackState& stack = BackState::Shared();
    // Above the menu's own entry: the back key cancels the dialog first.
    const std::size_t token = stack.Push([&dialog] { dialog.OnLeftClick(); });
    dialog.LeftBtn->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    // Copied to locals so that the confirm callback holds the pointers themselves and does not go
    // through this component.
    OverflowMenuPresenter* list = menu;
    MainPresenter* frame = main;
    dialog.Show(text.DialogResignTitle, text.DialogResignDesc, text.DialogResignOK,
                [node, token, list, frame] {
                    // The back entry refers to the dialog, so it is taken off the stack before the
                    // dialog's node is destroyed.
                    BackState::Shared().Remove(token);
                    node->Destroy();
                    list->OnBgClick();
                    frame->Resign();
                });
    // Cancelling removes the dialog and its back entry only; the menu stays open beneath. The back
    // key comes here too, through OnLeftClick.
    dialog.Left(text.DialogResignCancel, [node, token] {
        BackState::Shared().Remove(token);
        node->Destroy();
    });
}

void MainMenuPresenter::OnSpecLog() {
    menu->OnBgClick();
    // There may be no story on screen. When there is one, its skip is stopped before the log
    // covers it.
    if (main->StoryPstr)
        main->StoryPstr->StopSkip();
    main->OpenSpecLog();
}

void MainMenuPresenter::OnVolume() {
    menu->OnBgClick();
    RunController* run = ctrl(GetNode());
    // The screen starts from the stored volumes, read afresh at each opening.
    VolumePresenter::Volumes stored{Store::VolumeBgm(), Store::VolumeSe()};
    VolumePresenter::Create(main->Layer("Overlay"), stored, [run](VolumePresenter::Volumes v) {
        // The volumes are captured by value, so the store call does not depend on the screen's own
        // copy.
        run->Answer([v] { Store::SetVolume(v.Bgm, v.Se); });
    });
}

void MainMenuPresenter::OnSettings() {
    menu->OnBgClick();
    RunController* run = ctrl(GetNode());
    MainPresenter* frame = main;
    settings_screen::Open(main->Layer("Overlay"), run->Text().Comfort(),
                          [run, frame](const std::function<void()>& store) {
                              // Storing comes before the story's ReadSettings, which would
                              // otherwise find the old values.
                              run->Answer(store);
                              // The story reads its pace again for the next line.
                              if (frame->StoryPstr)
                                  frame->StoryPstr->ReadSettings();
                          });
}

}  // namespace hd
