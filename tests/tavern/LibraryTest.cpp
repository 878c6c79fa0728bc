/*
 * Checks the library: its tabs of heroes, relics, candies and missions, the focus panel that
 * splits the item grid under the tapped row, and its closing. A test calls open, which writes the
 * collection into the tavern's profile and only then opens the screen, so locks and counts come
 * from what the test chose. Taps, drags and the back key go through the headless driver, usually
 * followed by a frame or a wait before the screen is read. The fixture counts the closing
 * callback, and the back list, shared by the whole process, is cleared around each test.
 */
#include "tavern/LibPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "context/Store.h"
#include "engine/headless/Headless.h"
#include "engine/widget/Button.h"
#include "engine/widget/GridLayout.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "scenes/GameScenes.h"
#include "story/TextManager.h"
#include "tavern/TavernPresenter.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"

namespace hd::test {
namespace {

// The real tavern scene over a profile in memory, with the library opened on its overlay.
class LibraryTest : public ::testing::Test {
protected:
    LibraryTest()
        : driver(HD_SOURCE_DATA_DIR),
          reader(HD_SOURCE_DATA_DIR),
          level(Level::Load(reader, "Master")),
          text(reader) {
        driver.GetApp().Res().Strict = true;
        Store::UseMemory();
        BackState::Shared().Clear();
        App& app = driver.GetApp();
        // Connects the back key to the shared list, so that driver.Back() reaches the entries
        // pushed there.
        BackKeyListener::Ensure(app.Root(), BackState::Shared(), app.Platform().Task());
        services.Rules = &level;
        services.Text = &text;
        RegisterGameScenes(app, services);
        driver.Load(TavernSceneName);
        tavern = TavernPresenter::Find(*app.SceneRoot());
    }
    // Entries on the list can capture the fixture or a test's locals by reference, as in the test
    // of closing below, and must not be left for the next test to run.
    ~LibraryTest() override { BackState::Shared().Clear(); }

    // Opens the library over the given collection and waits out its opening.
    LibPresenter& open(std::vector<int> heroes, std::vector<int> relics = {},
                       std::vector<int> candies = {}, std::vector<int> missions = {}) {
        // Each collection is replaced, not added to, so an argument left out means that none are
        // owned. Heroes are stored with the value 0.
        UserState& user = tavern->UserState;
        user.Hero = {};
        for (int id : heroes)
            user.Hero[id] = 0;
        user.Relic = {relics.begin(), relics.end()};
        user.Candy = {candies.begin(), candies.end()};
        user.Mission = {missions.begin(), missions.end()};
        // The count is not reset here, so after a second opening and closing in one test it reads
        // 2.
        lib = &LibPresenter::Open(driver.Get("Overlay"), [this] { ++closed; });
        after(LibPresenter::OpenSeconds);
        return *lib;
    }
    // The extra microsecond carries the clock past the end of an animation that rounding could
    // otherwise leave a hair short.
    void after(double seconds) { driver.Advance(seconds + 1e-6); }
    bool tap(int item) {
        // False means that nothing took the click, as with a locked item. An index out of range
        // throws.
        bool took = driver.Click(*lib->Items().at(static_cast<size_t>(item)));
        driver.Frame();
        return took;
    }
    // The IDs of the items in a grid, in order.
    static std::vector<int> ids(GridLayout& grid) {
        std::vector<int> out;
        Node& node = grid.GetNode();
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            const std::string& name = node.Child(i).Name;
            // Only children named Item and a number count: Item12 gives 12, and others are passed
            // over.
            if (name.rfind("Item", 0) == 0)
                out.push_back(std::stoi(name.substr(4)));
        }
        return out;
    }
    // Half open: range(0, 8) gives 0 to 7, and equal bounds give an empty list.
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i)
            out.push_back(i);
        return out;
    }
    void shoot(const std::string& name) {
        driver.Layout();
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/library_" + name + ".png"));
    }

    Headless driver;
    // The reader stands before level and text because members are built in this order and both
    // read from it.
    FolderResourceReader reader;
    Level level;
    TextManager text;
    GameServices services;
    TavernPresenter* tavern = nullptr;
    LibPresenter* lib = nullptr;
    int closed = 0;
};

TEST_F(LibraryTest, OpensOnTheHeroTabWithEveryHeroAndLocksOnThoseNotMet) {
    LibPresenter& l = open({0, 2});
    EXPECT_EQ(l.CurrentTab(), LibPresenter::hero);
    EXPECT_EQ(l.Title->Value, "ヒーロー 2/" + std::to_string(level.Hero.Num));
    ASSERT_EQ(l.Items().size(), static_cast<size_t>(level.Hero.Num));
    for (int id = 0; id < level.Hero.Num; ++id) {
        const bool owned = id == 0 || id == 2;
        Node& item = *l.Items()[static_cast<size_t>(id)];
        EXPECT_EQ(item.Find("lock")->ActiveSelf(), !owned) << id;
        EXPECT_FALSE(item.Find("rare")->ActiveSelf()) << id;
    }
    EXPECT_TRUE(l.Tab[0]->Find("indicator")->ActiveSelf());
    // The open tab's button is off, so it cannot be pressed again, while that of another tab stays
    // on.
    EXPECT_FALSE(l.Tab[0]->Get<Button>()->Interactable);
    EXPECT_FALSE(l.Tab[1]->Find("indicator")->ActiveSelf());
    EXPECT_TRUE(l.Tab[1]->Get<Button>()->Interactable);
    EXPECT_FALSE(l.GridFocus->ActiveSelf());
    shoot("hero");
    EXPECT_TRUE(tap(0));
    EXPECT_EQ(l.GridFocusDesc->Value, text.HeroProf(0));
    shoot("hero_focus");
}

TEST_F(LibraryTest, FocusingItemFiveWithFourColumnsOpensThePanelUnderItsRow) {
    std::vector<int> all = range(0, level.Relic.Num);
    // Every relic is owned, as a locked one would not take the tap.
    LibPresenter& l = open({0}, all);
    ASSERT_TRUE(driver.Click("Overlay/Library/Frame/Tab1"));
    driver.Frame();
    EXPECT_EQ(l.GridTop->ConstraintCount, 4);
    EXPECT_TRUE(tap(5));
    EXPECT_EQ(l.FocusIdx(), 5);
    // Item 5 is in row 5 / 4 = 1, which holds items 4 to 7. The panel opens under that row, so the
    // upper grid keeps 0 to 7 and the lower one starts at 8.
    EXPECT_EQ(ids(*l.GridTop), range(0, 8));
    EXPECT_EQ(ids(*l.GridBot), range(8, level.Relic.Num));
    EXPECT_TRUE(l.GridFocus->ActiveSelf());
    EXPECT_EQ(l.GridFocusTitle->Value, text.Relic(5).Name);
    EXPECT_EQ(l.GridFocusDesc->Value, text.Relic(5).Desc);
    EXPECT_EQ(l.Items()[5]->Find("icon")->Scale.x, 2);
    // The arrow stands under the focused item's column.
    driver.Layout();
    const Rect item = l.Items()[5]->WorldRect();
    const Rect arrow = l.GridFocusArrow->WorldRect();
    EXPECT_NEAR(arrow.Center().x, item.Center().x, 0.5f);
    // World y grows upwards, so the smaller centre is the lower one.
    EXPECT_LT(arrow.Center().y, item.Center().y);
    shoot("relic_focus");

    // Another item moves the panel to its row; the same one again closes it.
    EXPECT_TRUE(tap(13));
    EXPECT_EQ(l.FocusIdx(), 13);
    // Item 13 is in row 13 / 4 = 3, which ends at item 15, so the split moves from 8 to 16.
    EXPECT_EQ(ids(*l.GridTop), range(0, 16));
    EXPECT_EQ(l.Items()[5]->Find("icon")->Scale.x, 1);
    EXPECT_EQ(l.GridFocusTitle->Value, text.Relic(13).Name);
    EXPECT_TRUE(tap(13));
    EXPECT_EQ(l.FocusIdx(), -1);
    EXPECT_FALSE(l.GridFocus->ActiveSelf());
    EXPECT_EQ(l.Items()[13]->Find("icon")->Scale.x, 1);
}

TEST_F(LibraryTest, EveryRelicShowsItsRarityAndALockedOneTakesNoTap) {
    LibPresenter& l = open({0}, {1, 3});
    l.OnTabClick(LibPresenter::relic);
    driver.Frame();
    EXPECT_EQ(l.Title->Value, "レリック 2/" + std::to_string(level.Relic.Num));
    // Rarity shows on locked relics too: only 1 and 3 are owned here.
    for (size_t id = 0; id < l.Items().size(); ++id)
        EXPECT_TRUE(l.Items()[id]->Find("rare")->ActiveSelf()) << id;
    EXPECT_FALSE(tap(0));
    EXPECT_EQ(l.FocusIdx(), -1);
    EXPECT_FALSE(l.GridFocus->ActiveSelf());
    EXPECT_TRUE(tap(3));
    EXPECT_EQ(l.FocusIdx(), 3);
    // A tap on a locked item leaves the open panel where it is.
    EXPECT_FALSE(tap(2));
    EXPECT_EQ(l.FocusIdx(), 3);
}

TEST_F(LibraryTest, SwitchingTabsClosesThePanelRebuildsAndScrollsToTheTop) {
    std::vector<int> all = range(0, level.Candy.Num);
    LibPresenter& l = open({0}, range(0, level.Relic.Num), all);
    l.OnTabClick(LibPresenter::relic);
    driver.Frame();
    EXPECT_TRUE(tap(6));
    ASSERT_EQ(l.FocusIdx(), 6);
    driver.Drag({180, 200}, {180, 520});
    after(0.5);
    // The list must really have left the top, or the later check for 0 would pass without the tab
    // switch having reset anything.
    ASSERT_GT(l.Body->Content->AnchoredPosition.y, 50);
    // Kept for its address alone: after the switch it may point to a destroyed item and must not
    // be dereferenced.
    Node* before = l.Items()[0];

    ASSERT_TRUE(driver.Click(*l.Tab[LibPresenter::candy]));
    driver.Frame();
    EXPECT_EQ(l.CurrentTab(), LibPresenter::candy);
    EXPECT_EQ(l.FocusIdx(), -1);
    EXPECT_FALSE(l.GridFocus->ActiveSelf());
    EXPECT_EQ(l.Items().size(), static_cast<size_t>(level.Candy.Num));
    EXPECT_NE(l.Items()[0], before);
    EXPECT_EQ(l.Body->Content->AnchoredPosition.y, 0);
    // With no panel open the grid is not split: the upper part holds the whole tab and the lower
    // part nothing.
    EXPECT_EQ(ids(*l.GridTop), range(0, level.Candy.Num));
    EXPECT_TRUE(ids(*l.GridBot).empty());
    EXPECT_TRUE(l.Tab[LibPresenter::candy]->Find("indicator")->ActiveSelf());
    EXPECT_FALSE(l.Tab[LibPresenter::relic]->Find("indicator")->ActiveSelf());
    EXPECT_EQ(l.Title->Value, "キャンディ " + std::to_string(level.Candy.Num) + "/" +
                                  std::to_string(level.Candy.Num));
    EXPECT_TRUE(tap(2));
    EXPECT_EQ(l.GridFocusTitle->Value, text.Candy(2).Name);
    shoot("candy_focus");
}

TEST_F(LibraryTest, TheMissionTabListsEveryMissionWithLocksAndPointsAndNoPanel) {
    LibPresenter& l = open({0}, {}, {}, {0, 4});
    l.OnTabClick(LibPresenter::mission);
    driver.Frame();
    const std::vector<std::string> names = text.Result().Mission;
    EXPECT_EQ(l.Title->Value, "ミッション 2/" + std::to_string(level.Mission.Num));
    ASSERT_EQ(l.Items().size(), static_cast<size_t>(level.Mission.Num));
    for (size_t id = 0; id < l.Items().size(); ++id) {
        Node& row = *l.Items()[id];
        EXPECT_EQ(row.Find("name")->Get<Text>()->Value, names[id]);
        EXPECT_EQ(row.Find("point")->Get<Text>()->Value,
                  std::to_string(level.Mission.Score[id]) + "pt");
        // IDs 0 and 4 are the missions handed to open; the others show their lock.
        EXPECT_EQ(row.Find("lock")->ActiveSelf(), id != 0 && id != 4) << id;
        // A mission row is for reading only: without a button the click finds no taker, and no
        // panel opens.
        EXPECT_EQ(row.Get<Button>(), nullptr);
        EXPECT_FALSE(driver.Click(row));
    }
    EXPECT_FALSE(l.GridFocus->ActiveSelf());
    EXPECT_EQ(l.FocusIdx(), -1);
    shoot("mission");
    // A vertical position of 0 is the bottom of the list, which brings the last missions into the
    // second picture.
    l.Body->SetNormalizedPosition({0, 0});
    shoot("mission_end");
}

TEST_F(LibraryTest, BackOrTheVeilClosesOnceThoughPressedAgainDuringTheClose) {
    // Something opened before the library keeps its own back entry.
    int below = 0;
    // This entry should be alone on the list once the library has gone, hence the size of 1
    // expected below.
    BackState::Shared().Push([&below] { ++below; });
    open({0});
    driver.Back();
    driver.Frame();
    // This press comes while the close still plays and has to be swallowed: passed on, it would
    // raise below; taken as a new close, it would make closed 2.
    driver.Back();
    driver.Frame();
    driver.Tap({180, 620});
    after(LibPresenter::OpenSeconds);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(driver.Find("Overlay/Library"), nullptr);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    // A further second gives a late second callback the time to show up.
    after(1);
    EXPECT_EQ(closed, 1);

    // The veil closes it the same way; a tap on the box does not.
    open({0});
    driver.Tap({180, 320});
    after(LibPresenter::OpenSeconds);
    EXPECT_EQ(closed, 1);
    // Two taps in a row again close it once, taking the count from 1 to 2.
    driver.Tap({180, 620});
    driver.Tap({180, 620});
    after(LibPresenter::OpenSeconds);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    EXPECT_EQ(below, 0);
}

}  // namespace
}  // namespace hd::test
