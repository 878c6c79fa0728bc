/*
 * Shows a failed scene as plain text and, when the error names a damaged save file, lays a dialog
 * with two choices over it. Open copies what it needs from the error and Start shows the dialog.
 * Setting the file aside leads back to the entrance scene; if that fails, the dialog comes back
 * with the new reason.
 */
#include "scenes/DamagedSavePresenter.h"

#include "context/Store.h"
#include "engine/app/App.h"
#include "engine/widget/Image.h"
#include "engine/widget/Button.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/Text.h"
#include "scenes/GameScenes.h"
#include "ui/BackState.h"
#include "ui/DialogPresenter.h"
#include "ui/Skin.h"

namespace hd {

DamagedSavePresenter& DamagedSavePresenter::Open(Node& parent, const StoreError& error) {
    Node& holder = parent.Add("DamagedSaveOffer");
    holder.Stretch();
    auto& self = holder.AddComponent<DamagedSavePresenter>();
    self.File = error.DamagedFile();
    self.Reason = error.what();
    return self;
}

void DamagedSavePresenter::Start() {
    show();
}

void DamagedSavePresenter::show() {
    DialogPresenter& box = DialogPresenter::Create(node(), "DamagedSave");
    dialog = &box;
    // The back action does the same as the left button, leaving the game. The token is kept so
    // that closed can take this entry off again.
    backToken = BackState::Shared().Push([&box] { box.OnLeftClick(); });
    box.LeftBtn->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    auto closed = [this] {
        BackState::Shared().Remove(backToken);
        dialog->GetNode().Destroy();
        dialog = nullptr;
    };
    box.Show("壊れたセーブデータ",
             File + " を読めませんでした。\n" + Reason +
                 "\n\nこのファイルは名前を変えて残し、はじめからやり直せます。",
             "残してやり直す", [this, closed] {
                 // closed must run before keepAside, which may call show again and set a new
                 // dialog and token; in the other order the new dialog would be the one closed.
                 closed();
                 keepAside();
             });
    box.Left("ゲームを終える", [this, closed] {
        closed();
        app().Quit();
    });
}

void DamagedSavePresenter::keepAside() {
    try {
        Store::KeepAside(File);
    } catch (const StoreError& e) {
        // The folder refuses even a rename: say so and offer the same choice again.
        Reason = e.what();
        show();
        return;
    }
    app().LoadScene(EntranceSceneName);
}

std::unique_ptr<Node> BuildBrokenScene(const std::string& sceneName, const std::string& headline,
                                       const std::exception& error) {
    auto root = std::make_unique<Node>(sceneName);
    root->Stretch();
    root->AddComponent<Image>().Tint = skin::Paper;
    Node& box = root->Add("Message");
    box.Stretch({24, 24, 24, 24});
    Text& text = box.AddComponent<Text>(headline + "\n\n" + error.what(), skin::BodySize);
    text.Tint = skin::Ink;
    text.Alignment = Align::middleCenter;
    // The cast gives null for an error of another kind, and such a scene shows only the text.
    const auto* store = dynamic_cast<const StoreError*>(&error);
    if (store && !store->DamagedFile().empty())
        DamagedSavePresenter::Open(*root, *store);
    return root;
}

}  // namespace hd
