// The overflow menu: it pops open with its entries in order, the back key and a tap beside
// it close it once, and a dialog opened from an entry closes before it.
#include "ui/OverflowMenuPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/widget/Text.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/DialogPresenter.h"

namespace hd::test {
namespace {

class OverflowMenuTest : public UiTest {
protected:
    OverflowMenuTest() {
        BackState::Shared().Clear();
        BackKeyListener::Ensure(scene(), BackState::Shared(), task);
        // What lies below the menu (the drawer, a screen): it must hear only its own presses.
        BackState::Shared().Push([this] { ++belowBacks; });
        menu = &OverflowMenuPresenter::Create(scene());
        menu->AddItem("中断する", [this] { picked.push_back("suspend"); });
        menu->AddItem("あきらめる", [this] { picked.push_back("resign"); });
        menu->AddItem("音量", [this] { picked.push_back("volume"); });
        driver.Frame();
    }
    ~OverflowMenuTest() override { BackState::Shared().Clear(); }

    void back() {
        driver.Back();
        driver.Frame();
    }
    // Left of the list, where only the veil lies.
    void tapBeside() { driver.Tap({40, 400}); }
    bool shows() const { return menu->GetNode().ActiveInHierarchy(); }
    std::size_t entries() const { return BackState::Shared().Size(); }

    CountingTask task;
    OverflowMenuPresenter* menu = nullptr;
    std::vector<std::string> picked;
    int belowBacks = 0;
};

TEST_F(OverflowMenuTest, ShowPopsTheEntriesOpenInOrder) {
    EXPECT_FALSE(shows());
    menu->Show();
    EXPECT_EQ(menu->Menu->Scale, (Vec2{0, 0}));
    EXPECT_EQ(entries(), 2u);
    after(OverflowMenuPresenter::ScaleSeconds);
    EXPECT_EQ(menu->Menu->Scale, (Vec2{1, 1}));
    const std::vector<std::string> labels = {"中断する", "あきらめる", "音量"};
    float lastTop = 1e9f;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Node& item = driver.Get("OverflowMenu/Menu/Item" + std::to_string(i));
        EXPECT_EQ(item.Find("menu_item_label")->Get<Text>()->Value, labels[i]);
        Rect r = item.WorldRect();
        EXPECT_LT(r.Top(), lastTop);
        EXPECT_GE(r.H, 44);
        lastTop = r.Top();
    }
    KeepScreenshot(driver, "overflow-menu.png");
    // An entry runs its action and leaves the menu open.
    ASSERT_TRUE(driver.Click("OverflowMenu/Menu/Item1"));
    EXPECT_EQ(picked, std::vector<std::string>{"resign"});
    EXPECT_TRUE(menu->IsOpen());
    // A second Show (a double tap of the menu button) pushes nothing more.
    menu->Show();
    EXPECT_EQ(entries(), 2u);
}

TEST_F(OverflowMenuTest, TheBackKeyClosesItAndGivesItsEntryUp) {
    menu->Show();
    after(OverflowMenuPresenter::ScaleSeconds);
    back();
    after(OverflowMenuPresenter::ScaleSeconds);
    EXPECT_FALSE(shows());
    EXPECT_EQ(menu->Menu->Scale, (Vec2{0, 0}));
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(belowBacks, 0);
    back();
    EXPECT_EQ(belowBacks, 1);
}

TEST_F(OverflowMenuTest, ACloseRunsOnceUnderMoreTapsAndBackPresses) {
    menu->Show();
    after(OverflowMenuPresenter::ScaleSeconds);
    tapBeside();
    EXPECT_TRUE(menu->Closing());
    // During the close: neither another tap beside it nor the back key reaches below.
    tapBeside();
    back();
    menu->OnBgClick();
    ASSERT_FALSE(driver.Click("OverflowMenu/Menu/Item0"));
    after(OverflowMenuPresenter::ScaleSeconds);
    EXPECT_FALSE(shows());
    EXPECT_EQ(belowBacks, 0);
    EXPECT_EQ(entries(), 1u);
    EXPECT_TRUE(picked.empty());
    // Closed, it opens again as new.
    menu->Show();
    EXPECT_EQ(entries(), 2u);
    after(OverflowMenuPresenter::ScaleSeconds);
    ASSERT_TRUE(driver.Click("OverflowMenu/Menu/Item0"));
    EXPECT_EQ(picked, std::vector<std::string>{"suspend"});
}

TEST_F(OverflowMenuTest, ADialogOpenedFromAnEntryClosesFirst) {
    menu->Show();
    after(OverflowMenuPresenter::ScaleSeconds);
    DialogPresenter& dialog = DialogPresenter::Create(scene());
    Node* node = &dialog.GetNode();
    auto done = [node] {
        BackState::Shared().Pop();
        node->Destroy();
    };
    dialog.Show("あきらめる", "この冒険をここで終えますか？", "やめる", done);
    dialog.Left("つづける", done);
    BackState::Shared().Push([&dialog] { dialog.OnLeftClick(); });
    after(DialogPresenter::ScaleSeconds);

    back();
    after(DialogPresenter::ScaleSeconds);
    EXPECT_EQ(driver.Find("Dialog"), nullptr);
    EXPECT_TRUE(menu->IsOpen());
    back();
    after(OverflowMenuPresenter::ScaleSeconds);
    EXPECT_FALSE(shows());
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(belowBacks, 0);
}

}  // namespace
}  // namespace hd::test
