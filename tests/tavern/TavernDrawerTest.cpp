/*
 * Opens the tavern's drawer and overflow menu by tapping the app bar, then checks what they list
 * and where an entry leads. The drawer's sliding and its content are two presenters on the same
 * node, so the tests ask one whether it is open and the other for its items. Items are addressed
 * by index, which depends on the heroes passed to openTavern: the other owned heroes come first,
 * then the three services.
 */
#include "tavern/TavernDrawerPresenter.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessPlatform.h"
#include "engine/widget/Text.h"
#include "story/TextFormat.h"
#include "tavern/TavernDrawerItem.h"
#include "tavern/TavernFixture.h"
#include "run/menu/SettingsScreen.h"
#include "tavern/TavernMenuPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/OverflowMenuPresenter.h"

namespace hd::test {
namespace {

constexpr const char* kDrawer = "Tavern/Drawer/Drawer";
constexpr const char* kBar = "Tavern/Bar/Appbar";

class TavernDrawerTest : public TavernTest {
protected:
    DrawerPresenter& drawer() { return *driver.Get(kDrawer).Get<DrawerPresenter>(); }
    TavernDrawerPresenter& content() { return *driver.Get(kDrawer).Get<TavernDrawerPresenter>(); }
    AppbarPresenter& bar() { return *driver.Get(kBar).Get<AppbarPresenter>(); }
    // Waits for the slide to finish, so that the items are at rest when they are clicked.
    void openDrawer() {
        ASSERT_TRUE(tap(std::string(kBar) + "/Root/Row/Icon"));
        after(DrawerPresenter::SlideSeconds);
    }
};

TEST_F(TavernDrawerTest, ListsTheOtherOwnedHeroesInTheOrderGainedThenTheThreeServices) {
    // Hero 1 is the current one: his level 2 shows in the header and he is left out of the list.
    // The others keep the order given here, 0, 4, 2, rather than being sorted by id.
    openTavern(1, {{0, 1}, {1, 2}, {4, 1}, {2, 4}});
    openDrawer();
    shotAs("drawer");
    EXPECT_EQ(content().HeroRank->Value, "Lv.2");
    std::vector<std::string> names, titles;
    for (TavernDrawerItem* item : content().Items) {
        names.push_back(item->GetNode().Name);
        titles.push_back(item->Title->Value);
        // Keeps each entry at least 44 units high, so it stays easy to touch.
        EXPECT_GE(item->GetNode().Size().y, 44) << item->GetNode().Name;
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Hero0", "Hero4", "Hero2", "Miko", "Sister", "Lib"}));
    const TavernTextMaster& words = text.Tavern();
    EXPECT_EQ(titles[1], text.Hero(4).Name);
    EXPECT_EQ(titles[3], words.LotteryName);
    EXPECT_EQ(titles[4], words.SisterName);
    EXPECT_EQ(titles[5], Format(words.LibName, {std::to_string(rules.LibRate(*memory->User))}));
}

TEST_F(TavernDrawerTest, AnEntryClosesTheDrawerThenLeadsToTheHeroOrTheService) {
    openTavern(0, {{0, 1}, {1, 1}});
    int sister = 0;
    // Replaces the real action with a counter, so no conversation starts in the hall.
    content().Staff.Sister = [&sister] { ++sister; };
    openDrawer();
    // With one other hero the items are hero 1, Miko, Sister and Lib, so index 2 is the sister.
    ASSERT_TRUE(driver.Click(content().Items[2]->GetNode()));  // Sister
    driver.Click(content().Items[2]->GetNode());               // again, while it slides out
    EXPECT_EQ(sister, 1);
    EXPECT_FALSE(drawer().IsOpen());
    after(DrawerPresenter::SlideSeconds);
    // The drawer must leave nothing on the back stack, or the next Back would be spent on a closed
    // drawer.
    EXPECT_TRUE(BackState::Shared().Empty());

    openDrawer();
    ASSERT_TRUE(driver.Click(content().Items[0]->GetNode()));  // hero 1
    EXPECT_FALSE(drawer().IsOpen());
    const Vec2 seat = hall().HeroFigure(1)->AnchoredPosition;
    ASSERT_TRUE(hall().TalkTo().has_value());
    // The seat is a position in units while TalkTo is a grid cell, so it is converted before
    // comparing.
    EXPECT_EQ(*hall().TalkTo(), HallGrid::CellOf(seat.x, seat.y));  // the hero goes to talk
}

TEST_F(TavernDrawerTest, TheMenuOffersCreditsReportAndVolumeAndReportOpensTheMakersPage) {
    openTavern(0, {{0, 1}, {1, 1}});
    ASSERT_TRUE(tap(std::string(kBar) + "/Root/Row/Menu"));
    after(0.2);
    Node& menu = *bar().OverflowMenu->Menu;
    const TavernTextMaster& words = text.Tavern();
    const std::vector<std::string> labels{words.MenuCredit, words.MenuReport, words.MenuVolume,
                                          words.MenuHistory, settings_screen::MenuName()};
    ASSERT_EQ(menu.ChildCount(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(menu.Child(i).Find("menu_item_label")->Get<Text>()->Value, labels[i]);
    // Index 1 is the report entry, as in the labels above.
    ASSERT_TRUE(driver.Click(menu.Child(1)));
    ASSERT_FALSE(driver.Device().OpenedLinks.empty());
    EXPECT_EQ(driver.Device().OpenedLinks.back(), TavernMenuPresenter::ReportLink(false));
    after(0.2);
    EXPECT_FALSE(bar().OverflowMenu->IsOpen());
    // Finding the prefix at position 0 means that the link starts with it, in both language
    // variants.
    for (bool zh : {false, true})
        EXPECT_EQ(TavernMenuPresenter::ReportLink(zh).rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace hd::test
