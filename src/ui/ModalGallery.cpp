/*
 * Registers a gallery section whose buttons open the modals over the scene root and write the
 * given answer into one result label. A Demo shared by the button handlers carries the back stack
 * and that label. The dialog and popup cases push a close action after building their modal and
 * pop it when an answer arrives, so pushes and pops have to stay paired.
 */
#include "ui/ModalGallery.h"

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/gallery/GallerySections.h"
#include "engine/widget/Button.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "ui/AppbarPresenter.h"
#include "ui/BackState.h"
#include "ui/DialogPresenter.h"
#include "ui/OverflowMenuPresenter.h"
#include "ui/PopupPresenter.h"
#include "ui/Skin.h"
#include "ui/VolumePresenter.h"

namespace hd {

namespace {

// Modals cover the whole scene, not the gallery's scrolling list.
Node& sceneRoot() {
    return *App::Current().SceneRoot();
}

// Both members are references, so the stack and the label must outlive the handlers that use a
// Demo.
struct Demo {
    BackState& stack;
    Text& result;

    void said(const std::string& what) { result.Value = "こたえ: " + what; }

    void dialog(bool twoButtons) {
        DialogPresenter& d = DialogPresenter::Create(sceneRoot(), "GalleryDialog");
        Node* node = &d.GetNode();
        // Shared by the dialog's answers. The back entry refers to the dialog, so it is popped
        // before the node is destroyed.
        auto finish = [this, node](const std::string& what) {
            said(what);
            stack.Pop();
            node->Destroy();
        };
        if (twoButtons) {
            d.Show("冒険をやめる", "この冒険をここで終えますか？\nここまでの成果で結果を出します。",
                   "やめる", [finish] { finish("やめる"); });
            d.Left("つづける", [finish] { finish("つづける"); });
        } else {
            d.Show("お知らせ", "チケットを 1 枚 手に入れました。", "OK",
                   [finish] { finish("OK"); });
        }
        // With one answer, the back key gives that answer.
        if (twoButtons) {
            // With two answers, the back key takes the left one, つづける, which keeps the adventure
            // going.
            stack.Push([&d] { d.OnLeftClick(); });
        } else {
            stack.Push([&d] { d.OnRightClick(); });
        }
    }

    void popup() {
        PopupPresenter& p = PopupPresenter::Create(sceneRoot(), "GalleryPopup");
        p.Setup(App::Current().Res().LoadSprite("Hero/Icon/0"), "看板娘",
                {"いらっしゃいませ！ 百日ダイスの酒場へようこそ。",
                 "クリックで文字送り。打っている途中のクリックは、そのページを最後まで出します。",
                 "最後のページでは答えを選んでください。くじを引いていきますか？"},
                [this](bool yes) {
                    said(yes ? "はい" : "いいえ");
                    stack.Pop();
                });
        p.SetButton("いいえ", "はい");
        stack.Push([&p] { p.OnLeftClick(); });
    }

    void volume() {
        VolumePresenter::Create(sceneRoot(), {0.8f, 0.5f}, [this](VolumePresenter::Volumes v) {
            // Adding 0.5 before the cast rounds to the nearest percent: 0.456 gives 46.1 and so
            // 46, where the cast alone would give 45.
            said("音量 " + std::to_string(static_cast<int>(v.Bgm * 100 + 0.5f)) + " / " +
                 std::to_string(static_cast<int>(v.Se * 100 + 0.5f)));
        });
    }

    // The bar over the top of the gallery, its menu trying the snackbar and the volume.
    // The gallery keeps the engine's unit (no BasePresenter), so the bar takes no inset.
    void appbar() {
        // The name serves as the guard: one bar at a time, and a new one can be built after the
        // menu's last entry has destroyed it.
        if (sceneRoot().Find("GalleryAppbar"))
            return;
        AppbarPresenter& bar = AppbarPresenter::Create(
            sceneRoot(), {Color::Rgba8(0x3A, 0x7C, 0xC8), "Hero/Icon/0", "百日ダイス", false, 0},
            "GalleryAppbar");
        // Set before the menu can be shown, because Show pushes its back entry on whatever
        // BackStack points to at that moment.
        bar.OverflowMenu->BackStack = &stack;
        bar.IconCallback = [this] { said("アイコン"); };
        bar.AddAction("Log", "ログ", [this] { said("ログ"); });
        OverflowMenuPresenter* menu = bar.OverflowMenu;
        menu->AddItem("スナックバー", [this, &bar, menu] {
            // This only starts the menu's 0.1 s shrink; the snackbar is asked for without waiting
            // for its end.
            menu->OnBgClick();
            bar.ShowSnackbar("くじが引けます", "ひく", [this] { said("ひく"); });
        });
        menu->AddItem("音量", [this, menu] {
            menu->OnBgClick();
            volume();
        });
        menu->AddItem("バーをしまう", [menu, node = &bar.GetNode()] {
            menu->OnBgClick();
            node->Destroy();
        });
    }
};

// Relies on AddButton giving the button a child named Label with a Text on it.
Button& demoButton(Node& row, const std::string& name, const std::string& caption,
                   std::function<void()> onClick) {
    Button& b = skin::AddButton(row, name, skin::ButtonKind::primary);
    b.GetNode().Find("Label")->Get<Text>()->Value = caption;
    b.GetNode().Find("Label")->Get<Text>()->Size = 13;
    b.OnClick.Add(std::move(onClick));
    return b;
}

void build(BackState& stack, Node& area) {
    Node& note = area.Add("Note");
    Text& hint = note.AddComponent<Text>("戻るキー (Esc) は、最後に開いたものから閉じる。", 13,
                                         Color::Rgba8(0xf4, 0xf0, 0xe6));
    hint.Wrap = true;
    auto addRow = [&area](const std::string& name) -> Node& {
        Node& row = area.Add(name);
        row.AddComponent<LayoutElement>().PreferredHeight = 40;
        auto& line = row.AddComponent<HorizontalLayout>();
        line.Spacing = 8;
        line.ControlChildWidth = line.ControlChildHeight = true;
        line.ForceExpandWidth = line.ForceExpandHeight = true;
        return row;
    };
    Node& dialogs = addRow("Dialogs");
    Node& popups = addRow("Popups");
    Node& bars = addRow("Bars");
    Node& said = area.Add("Result");
    Text& result = said.AddComponent<Text>("こたえ: ―", 14, Color::Rgba8(0xE0, 0xB8, 0x3A));
    // The clicks come after build has returned, so each handler keeps a share of the Demo. The
    // modals' callbacks hold a plain this and therefore count on these buttons still being there.
    auto demo = std::make_shared<Demo>(Demo{stack, result});
    demoButton(dialogs, "One", "ダイアログ 1 ボタン", [demo] { demo->dialog(false); });
    demoButton(dialogs, "Two", "ダイアログ 2 ボタン", [demo] { demo->dialog(true); });
    demoButton(popups, "Popup", "ポップアップ 3 ページ", [demo] { demo->popup(); });
    // A popup with a dialog over it: the back key closes the dialog, then the popup.
    demoButton(popups, "Both", "重ねて開く", [demo] {
        // The order matters: the dialog's back entry must be pushed last to be the first one used.
        demo->popup();
        demo->dialog(true);
    });
    demoButton(bars, "Appbar", "アプリバー", [demo] { demo->appbar(); });
    demoButton(bars, "Volume", "音量", [demo] { demo->volume(); });
}

}  // namespace

void AddModalGallerySection(BackState& stack) {
    // The first call decides which stack the section uses; a later call is ignored even when it
    // passes another one.
    static bool added = false;
    if (added) {
        return;
    }
    added = true;
    AddGallerySection("Modals", [&stack](Node& area) { build(stack, area); });
}

}  // namespace hd
