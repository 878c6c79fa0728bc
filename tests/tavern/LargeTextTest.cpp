// The tavern's screens at the largest text scale: every shown text stays inside its box and
// off its neighbours', in the hall's talks, the staff's services, the hero's pages, the
// drawer, the history and the menu.
#include <functional>
#include <string>
#include <vector>

#include "context/MemoryStorage.h"
#include "engine/widget/Button.h"
#include "model/Util.h"
#include "support/CrowdedTexts.h"
#include "tavern/HeroDetailPresenter.h"
#include "tavern/HistoryPresenter.h"
#include "tavern/LibPresenter.h"
#include "tavern/LotteryPresenter.h"
#include "tavern/StaffPresenter.h"
#include "tavern/TavernFixture.h"
#include "tavern/TavernPresenter.h"
#include "turn/RunEnd.h"
#include "ui/DrawerPresenter.h"
#include "ui/PopupPresenter.h"

namespace hd::test {
namespace {

// A test brings a screen into view, waits out its animation and hands it to expectRoomy; where a
// screen has pages or items, it does so for one after another.
class LargeTextTest : public TavernTest {
protected:
    // The scale is set before a test loads the tavern, so the screens are built with it in force.
    LargeTextTest() { applyLargestText(); }
    // The check's result is a text, empty when nothing is crowded, so a failure prints what was
    // found.
    void expectRoomy(Node& n, const std::string& name) {
        EXPECT_EQ(crowdedShot(driver, n, "tavern_large_" + name), "") << name;
    }
    // When the path is missing the assertion leaves only this helper; the calling test goes on.
    void expectRoomy(const std::string& path, const std::string& name) {
        Node* n = driver.Find(path);
        ASSERT_NE(n, nullptr) << path;
        expectRoomy(*n, name);
    }
    PopupPresenter* popup() { return driver.Get(Overlay).GetInChildren<PopupPresenter>(); }
    // Reads every page of the open popup, checking each once typed, and declines at its
    // buttons; the count of pages read.
    int readPopup(const std::string& name) {
        int pages = 0;
        // The cap of 40 turns ends the reading even if a popup never closes.
        for (int i = 0; i < 40; ++i) {
            // Looked up anew each turn, because the last click may have closed the popup or
            // started its closing.
            PopupPresenter* p = popup();
            if (!p || p->Closing())
                break;
            // A click on a page still typing completes its text. Without it half a page would be
            // measured, and the click below would finish the typing instead of turning the page.
            if (p->Typing())
                p->OnSwallowClick();
            driver.Frame();
            expectRoomy(p->GetNode(), name);
            ++pages;
            if (p->Buttons->ActiveSelf())
                p->OnLeftClick();
            else
                p->OnSwallowClick();
            after(PopupPresenter::ScaleSeconds);
        }
        // Zero means that no popup was open. The callers reject it, so a talk that never started
        // cannot pass.
        return pages;
    }
};

TEST_F(LargeTextTest, EveryPageTheStaffAndASeatedHeroSay) {
    using Talk = std::function<void(StaffPresenter&)>;
    const std::vector<std::pair<const char*, Talk>> talks = {
        {"keeper", [](StaffPresenter& s) { s.OnLibClick(); }},
        {"sister", [](StaffPresenter& s) { s.OnSisterClick(); }},
        {"miko", [](StaffPresenter& s) { s.OnMikoClick(); }},
    };
    for (const auto& [name, talk] : talks) {
        SCOPED_TRACE(name);
        // Loaded again for each talk, so that what one talk changed does not carry into the next.
        openTavern(0, {{0, 2}, {1, 2}});
        talk(*driver.Get("Tavern/Hall/HallView").Get<StaffPresenter>());
        after(8);
        EXPECT_GT(readPopup(std::string("talk_") + name), 0);
    }
    openTavern(0, {{0, 2}, {1, 2}});
    hall().OnHeroClick(1, false);
    after(8);
    EXPECT_GT(readPopup("talk_hero"), 0);
}

TEST_F(LargeTextTest, TheLibrarysFourTabsAndTheirFocusPanel) {
    openTavern(0, {{0, 2}, {1, 2}, {2, 1}});
    UserState& user = TavernPresenter::Find(driver.Get("Tavern"))->UserState;
    // The tavern's own copy of the profile is filled before the library opens, so that no relic,
    // candy or mission is locked. IDs run from 0 to Num - 1.
    for (int id = 0; id < rules.Relic.Num; ++id)
        user.Relic.insert(id);
    for (int id = 0; id < rules.Candy.Num; ++id)
        user.Candy.insert(id);
    for (int id = 0; id < rules.Mission.Num; ++id)
        user.Mission.insert(id);
    LibPresenter& lib = LibPresenter::Open(driver.Get(Overlay), [] {});
    after(LibPresenter::OpenSeconds);
    // In the order of the tab numbers, which index it. The names serve only the pictures and the
    // failure messages.
    const char* tabs[] = {"hero", "relic", "candy", "mission"};
    for (int tab = 0; tab < LibPresenter::TabCount; ++tab) {
        lib.OnTabClick(tab);
        after(0.3);
        expectRoomy(lib.GetNode(), std::string("library_") + tabs[tab]);
        // Mission rows carry no button, so press would dereference null on them.
        if (tab == LibPresenter::mission)
            continue;
        // The focus panel on every item, shot on the first; a second tap closes it. The
        // taps go to the items' buttons, as most lie below the scrolled view.
        auto press = [&](size_t i) { lib.Items()[i]->Get<Button>()->OnClick.Invoke(); };
        for (size_t i = 0; i < lib.Items().size(); ++i) {
            press(i);
            after(0.2);
            // One picture a tab is enough; the other items get the text check alone. An item that
            // opened no panel, such as a locked hero, is passed over, as there is nothing new to
            // measure.
            if (i == 0) {
                expectRoomy(lib.GetNode(), std::string("library_") + tabs[tab] + "_focus");
            } else if (lib.FocusIdx() >= 0) {
                EXPECT_EQ(crowdedTexts(lib.GetNode()), "") << tabs[tab] << " " << i;
            }
            press(i);
            after(0.2);
        }
    }
}

TEST_F(LargeTextTest, TheLotteryAndTheHerosDetailWithItsSkills) {
    openTavern(0, {{0, 4}, {1, 2}});
    memory->User->Ticket = 3;
    LotteryPresenter::Open(driver.Get(Overlay), [](std::vector<int32_t>) {});
    // The wait spans two fades and a little more, so the screen is measured at rest.
    after(2 * LotteryPresenter::FadeSeconds + 0.1);
    expectRoomy(std::string(Overlay) + "/Lottery", "lottery");
    // The lottery has to be gone before the heroes' pages open on the same overlay.
    driver.Back();
    after(1);

    for (int hero : {0, 1}) {
        hall().OpenHeroDetail(hero);
        after(HeroDetailPresenter::FrameSeconds + 0.1);
        expectRoomy(std::string(Overlay) + "/HeroDetail", "hero_detail_" + std::to_string(hero));
        driver.Back();
        after(0.5);
    }
}

TEST_F(LargeTextTest, TheDrawerTheMenuAndTheHistoryWithARunsDetail) {
    savedProfile(false);
    // Wide values fill the rows: the day reaches 5 + 99 = 104 at index 11 and the score 40 + 2639
    // = 2679 at index 7, as % binds before the addition. Hero and target differ in every run,
    // being i % 3 and (i + 1) % 3.
    for (int i = 0; i < 12; ++i) {
        RunRecord r;
        r.Time = 1717243200 + i * 3600;
        r.HeroID = i % 3;
        r.TargetID = (i + 1) % 3;
        r.Day = 5 + i * 9 % 100;
        r.End = static_cast<int32_t>(i % 3 ? RunEnd::heart : RunEnd::goal);
        r.Score = 40 + i * 377 % 3000;
        r.Missions = {{0, 1}, {12, 3}, {18, 1}, {16, 1}};
        r.Seed = 900000000 + i;
        r.Kind = i % 4 ? RunKind::fresh : RunKind::daily;
        memory->History.push_back(r);
    }
    memory->User->RewardAt = Util::Now();  // the sister rests: no offer over the hall
    // Emptied first, so that these three heroes are the only ones in the profile when the tavern
    // is entered.
    memory->User->Hero = {};
    memory->User->Hero[0] = expFor(2);
    memory->User->Hero[1] = expFor(3);
    memory->User->Hero[2] = expFor(1);
    enter();
    after(HallPresenter::CurtainSeconds + 0.3);

    ASSERT_TRUE(tap("Tavern/Bar/Appbar/Root/Row/Icon"));
    after(DrawerPresenter::SlideSeconds + 0.1);
    expectRoomy("Tavern/Drawer/Drawer", "drawer");
    driver.Back();
    after(0.5);

    ASSERT_TRUE(tap("Tavern/Bar/Appbar/Root/Row/Menu"));
    after(0.3);
    expectRoomy("Tavern/Bar/Appbar/OverflowMenu", "menu");
    // Item3 opens the history on the overlay, where the next lines look it up by path.
    ASSERT_TRUE(tap("Tavern/Bar/Appbar/OverflowMenu/Menu/Item3"));
    after(0.3);
    HistoryPresenter& history =
        *driver.Get(std::string(Overlay) + "/History").Get<HistoryPresenter>();
    expectRoomy(history.GetNode(), "history");
    ASSERT_TRUE(driver.Click(std::string(Overlay) + "/History/Root/Runs/Content/Row1"));
    after(0.3);
    // An assertion and not an expectation, because the next line dereferences it.
    ASSERT_NE(history.Detail, nullptr);
    expectRoomy(*history.Detail, "history_detail");
}

}  // namespace
}  // namespace hd::test
