// Every tavern screen reached, used and left from the keyboard alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "context/Store.h"
#include "engine/input/Focus.h"
#include "engine/input/Input.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "model/RunRecord.h"
#include "tavern/DollPresenter.h"
#include "tavern/HeroDetailPresenter.h"
#include "tavern/HeroDetailSkillPresenter.h"
#include "tavern/LibPresenter.h"
#include "tavern/LotteryPresenter.h"
#include "tavern/TavernFixture.h"
#include "tavern/TavernPresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/PopupPresenter.h"

namespace hd::test {
namespace {

class TavernKeysTest : public TavernTest {
protected:
    using TavernTest::TavernTest;

    Focus& focus() { return driver.GetApp().GetInput().GetFocus(); }
    std::string focused() {
        Button* b = focus().Current();
        return b ? b->GetNode().Path() : "";
    }
    void press(SDL_Keycode key, double wait = 0.05, Uint16 mods = 0) {
        driver.Press(key, mods);
        after(wait);
    }
    Vec2Int at() {
        const Vec2 p = hall().PlayerNode().AnchoredPosition;
        return HallGrid::CellOf(p.x, p.y);
    }
    static SDL_Keycode keyFor(Vec2Int step) {
        return step.x < 0 ? SDLK_LEFT : step.x > 0 ? SDLK_RIGHT : step.y > 0 ? SDLK_UP : SDLK_DOWN;
    }
    // Walks the hero to goal by the arrows alone, a key for each tile of the way.
    bool walkTo(Vec2Int goal) {
        for (int i = 0; i < 80 && hall().WalkTo() != goal; ++i) {
            const Vec2Int from = hall().WalkTo();
            std::optional<Vec2Int> next = hall().Grid().CalcPath(from, goal);
            if (!next)
                return false;
            press(keyFor(*next - from));
        }
        after(HallPresenter::StepSeconds * 40);
        return at() == goal;
    }
    Vec2Int cellOf(const Node& figure) {
        return HallGrid::CellOf(figure.AnchoredPosition.x, figure.AnchoredPosition.y);
    }
    // Tab (or the given key) until the focus is on a button whose path holds part.
    bool reach(const std::string& part, SDL_Keycode key = SDLK_TAB, int presses = 40) {
        for (int i = 0; i < presses && focused().find(part) == std::string::npos; ++i)
            press(key);
        return focused().find(part) != std::string::npos;
    }
    // Walks up to the figure and turns to it; Enter then talks to it.
    void faceAndTalk(const Node& figure, Vec2Int stand) {
        ASSERT_TRUE(walkTo(stand)) << "stuck at " << at().x << "," << at().y;
        const Vec2Int there = cellOf(figure) - at();
        press(keyFor({there.x == 0 ? 0 : there.x / std::abs(there.x),
                      there.x == 0 ? there.y / std::abs(there.y) : 0}),
              HallPresenter::StepSeconds * 2);
        press(SDLK_RETURN, 0.6);
        ASSERT_TRUE(hall().Talking());
    }
    // Enter through a popup's pages until its answers show (or the popup goes).
    bool readToAnswers() {
        const std::string answer = "Tavern/Overlay/Popup/Frame/Buttons/RightBtn";
        for (int i = 0; i < 40 && shown("Tavern/Overlay/Popup") && !shown(answer); ++i)
            press(SDLK_RETURN, 0.3);
        after(0.3);
        return shown(answer);
    }
    // Enter through a popup until it is gone.
    bool readToEnd() {
        for (int i = 0; i < 40 && shown("Tavern/Overlay/Popup"); ++i)
            press(SDLK_RETURN, 0.3);
        return !shown("Tavern/Overlay/Popup");
    }
    std::string targets() {
        std::string out;
        for (Button* b : focus().Targets())
            out += b->GetNode().Path() + "\n";
        return out;
    }
};

TEST_F(TavernKeysTest, HallArrowsStepTurnAtWhatBlocksAndEnterTalksToWhoIsFaced) {
    openTavern(0, {{0, 1}, {1, 1}});
    const HallGrid& grid = hall().Grid();
    const Vec2Int start = at();
    press(SDLK_UP);
    EXPECT_EQ(hall().WalkTo(), start + Vec2Int::Up());
    after(HallPresenter::StepSeconds);
    EXPECT_EQ(at(), start + Vec2Int::Up());
    // Quick presses queue tiles, each from where the last one ends.
    press(SDLK_DOWN, 0);
    press(SDLK_DOWN, 0);
    EXPECT_EQ(hall().WalkTo(), start - Vec2Int::Up());
    after(HallPresenter::StepSeconds * 3);
    EXPECT_EQ(at(), start - Vec2Int::Up());

    // Left to the first thing in the way, then once more: the hero stays and turns to it.
    const Vec2Int left = Vec2Int::Left();
    for (int i = 0; i < 20 && grid.Open(hall().WalkTo() + left); ++i)
        press(SDLK_LEFT);
    after(HallPresenter::StepSeconds * 20);
    const Vec2Int stop = at();
    ASSERT_FALSE(grid.Open(stop + left));
    press(SDLK_UP);
    press(SDLK_DOWN);  // faces down, back where it stood
    after(HallPresenter::StepSeconds * 3);
    press(SDLK_LEFT);
    after(HallPresenter::StepSeconds * 2);
    EXPECT_EQ(at(), stop);
    EXPECT_EQ(hall().Player->Facing(), left);

    // To the miko's counter by the arrows alone; up turns to her and Enter talks.
    const Vec2Int miko = cellOf(*hall().StaffFigures[HallPresenter::miko]);
    ASSERT_TRUE(walkTo(HallGrid::StaffTalkTarget(miko, false)));
    press(SDLK_UP);
    EXPECT_EQ(hall().Player->Facing(), Vec2Int::Up());
    EXPECT_FALSE(hall().Talking());
    press(SDLK_RETURN, 0.5);
    ASSERT_TRUE(hall().Talking());
    shotAs("keys_miko");
    // While she talks the arrows go nowhere and Enter only turns her pages.
    const Vec2Int talkingAt = hall().WalkTo();
    press(SDLK_LEFT);
    press(SDLK_RIGHT);
    EXPECT_EQ(hall().WalkTo(), talkingAt);
    EXPECT_EQ(driver.Get(Overlay).ChildCount(), 1u);
}

TEST_F(TavernKeysTest, TheMenusScreensBySettingsHistoryAndCredits) {
    for (int i = 0; i < 12; ++i) {
        RunRecord r;
        r.Time = 1717243200 + i * 3600;
        r.Day = 5 + i;
        r.Score = 40 + i;
        r.Missions = {{0, 1}};
        r.Seed = 1000 + i;
        memory->History.push_back(r);
    }
    openTavern(0, {{0, 1}, {1, 1}});
    auto menuEntry = [&](const std::string& item) {
        press(SDLK_MENU, 0.5);
        press(SDLK_DOWN);
        ASSERT_TRUE(reach("OverflowMenu/Menu/" + item, SDLK_DOWN)) << focused();
        press(SDLK_RETURN, 0.5);
    };

    // Settings: the arrows to a choice, Enter picks it, Escape closes and stores.
    menuEntry("Item4");
    ASSERT_TRUE(shown("Tavern/Overlay/Settings"));
    press(SDLK_DOWN);
    ASSERT_TRUE(reach("Speed/Choices/Choice2", SDLK_RIGHT)) << focused();
    press(SDLK_RETURN);
    shotAs("keys_settings");
    press(SDLK_ESCAPE, 0.5);
    EXPECT_FALSE(shown("Tavern/Overlay/Settings"));
    EXPECT_EQ(Store::LoadPlayerSettings().Speed, TextSpeed::fast);

    // History: down the runs, scrolled into view, a run's detail offers its seed.
    menuEntry("Item3");
    ASSERT_TRUE(shown("Tavern/Overlay/History"));
    press(SDLK_DOWN);
    ASSERT_TRUE(reach("Runs/Content/Row9", SDLK_DOWN)) << focused();
    Node& row = driver.Get("Tavern/Overlay/History/Root/Runs/Content/Row9");
    const Rect view = driver.Get("Tavern/Overlay/History/Root/Runs").WorldRect();
    EXPECT_TRUE(view.Contains(row.WorldRect().Center())) << "the focused run shows";
    // Only the front screen's way back names Escape: the history's, then the detail's.
    auto escOn = [&] {
        std::vector<std::string> out;
        for (const Focus::Hint& h : focus().Hints())
            if (h.Name == "Esc")
                out.push_back(h.At->Path());
        return out;
    };
    EXPECT_EQ(escOn(), std::vector<std::string>{"Tavern/Overlay/History/Root/Close"});
    shotAs("keys_history");
    press(SDLK_RETURN, 0.5);
    press(SDLK_DOWN);
    EXPECT_NE(focused().find("Detail/Box/PlaySeed"), std::string::npos) << targets();
    for (Button* b : focus().Targets())
        EXPECT_NE(b->GetNode().Path().find("History/Detail/"), std::string::npos)
            << "under the detail: " << b->GetNode().Path();
    EXPECT_EQ(escOn(), std::vector<std::string>{"Tavern/Overlay/History/Detail/Box/Close"});
    shotAs("keys_history_detail");
    press(SDLK_ESCAPE, 0.5);
    EXPECT_FALSE(shown("Tavern/Overlay/History/Detail"));
    press(SDLK_ESCAPE, 0.5);
    EXPECT_FALSE(shown("Tavern/Overlay/History"));

    // Credits: down to the close button past the links, Enter closes.
    menuEntry("Item0");
    ASSERT_TRUE(shown("Tavern/Overlay/Credit"));
    press(SDLK_DOWN);
    ASSERT_TRUE(reach("Credit/Frame/Close")) << focused();
    shotAs("keys_credits");
    press(SDLK_RETURN, 0.5);
    EXPECT_FALSE(shown("Tavern/Overlay/Credit"));
    // And the volumes, left by Escape.
    menuEntry("Item2");
    EXPECT_GT(driver.Get(Overlay).ChildCount(), 0u);
    press(SDLK_ESCAPE, 0.5);
    EXPECT_EQ(driver.Get(Overlay).ChildCount(), 0u);
}

TEST_F(TavernKeysTest, TheDrawerTheLibraryAndTheLotteryByKeys) {
    savedProfile(false);
    memory->User->Ticket = 1;
    enter();
    after(HallPresenter::CurtainSeconds + 0.3);
    const std::string drawer = "Tavern/Drawer/Drawer";
    auto& panel = *driver.Get(drawer).Get<DrawerPresenter>();

    // The bar's icon opens the drawer; Escape shuts it.
    ASSERT_TRUE(reach("Appbar/Root/Row/Icon"));
    press(SDLK_RETURN, 0.5);
    ASSERT_TRUE(panel.IsOpen());
    press(SDLK_DOWN);
    EXPECT_NE(focused().find("Drawer/Panel/"), std::string::npos) << focused();
    shotAs("keys_drawer");
    press(SDLK_ESCAPE, 0.5);
    EXPECT_FALSE(panel.IsOpen());

    // The keeper's entry: the library after her words.
    ASSERT_TRUE(reach("Appbar/Root/Row/Icon"));
    press(SDLK_RETURN, 0.5);
    ASSERT_TRUE(reach("Params/Lib", SDLK_DOWN)) << focused();
    press(SDLK_RETURN, 1);
    for (int i = 0; i < 20 && !shown("Tavern/Overlay/Library"); ++i)
        press(SDLK_RETURN, 0.3);
    ASSERT_TRUE(shown("Tavern/Overlay/Library"));
    after(0.5);
    auto& library = *driver.Get("Tavern/Overlay/Library").Get<LibPresenter>();
    // The four tabs by left and right and Enter; the chosen tab keeps the focus's place.
    press(SDLK_DOWN);
    ASSERT_TRUE(reach("Frame/Tab1", SDLK_UP)) << focused();
    for (int tab : {1, 2, 3}) {
        if (tab > 1)
            press(SDLK_RIGHT);
        ASSERT_NE(focused().find("Frame/Tab" + std::to_string(tab)), std::string::npos)
            << focused();
        press(SDLK_RETURN, 0.2);
        EXPECT_EQ(library.CurrentTab(), tab);
    }
    // The mission tab has no buttons in its list: down scrolls it.
    const Vec2 top = library.Body->Content->AnchoredPosition;
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    EXPECT_NE(library.Body->Content->AnchoredPosition, top);
    shotAs("keys_library_missions");
    ASSERT_TRUE(reach("Frame/Tab0", SDLK_LEFT)) << focused();
    press(SDLK_RETURN, 0.2);
    EXPECT_EQ(library.CurrentTab(), 0);
    // Down to the grid, across to the second hero, Enter opens its panel.
    ASSERT_TRUE(reach("GridTop/Item0", SDLK_DOWN)) << focused();
    press(SDLK_RIGHT);
    press(SDLK_RETURN, 0.3);
    EXPECT_EQ(library.FocusIdx(), 1);
    shotAs("keys_library");
    press(SDLK_ESCAPE, 1);
    EXPECT_FALSE(shown("Tavern/Overlay/Library"));

    // The miko: walked to by the arrows, the lottery after her words.
    const Vec2Int miko = cellOf(*hall().StaffFigures[HallPresenter::miko]);
    ASSERT_TRUE(walkTo(HallGrid::StaffTalkTarget(miko, false)));
    press(SDLK_UP);
    press(SDLK_RETURN, 0.5);
    for (int i = 0; i < 20 && !shown("Tavern/Overlay/Lottery/Ctrls/Commit"); ++i)
        press(SDLK_RETURN, 0.3);
    ASSERT_TRUE(shown("Tavern/Overlay/Lottery/Ctrls/Commit"));
    after(0.5);
    auto& lottery = *driver.Get("Tavern/Overlay/Lottery").Get<LotteryPresenter>();
    const std::string first = lottery.ItemTitle->Value;
    press(SDLK_RIGHT);
    EXPECT_NE(lottery.ItemTitle->Value, first) << "right walks the strip";
    press(SDLK_LEFT);
    EXPECT_EQ(lottery.ItemTitle->Value, first);
    ASSERT_TRUE(reach("Ctrls/Commit", SDLK_DOWN)) << focused();
    shotAs("keys_lottery");
    press(SDLK_RETURN, 1);
    // Enter stops the roll, as a tap does, and never starts a run underneath.
    press(SDLK_RETURN, 3);
    EXPECT_FALSE(shown("Tavern/Overlay/PickTarget"));
    EXPECT_EQ(memory->User->Ticket, 0);
    shotAs("keys_lottery_won");
    press(SDLK_ESCAPE, 1);
    EXPECT_FALSE(shown("Tavern/Overlay/Lottery"));
    // A hero won says so in a dialog its answer closes.
    if (shown("Tavern/Overlay/HeroUnlock"))
        press(SDLK_1, 0.5);
    EXPECT_EQ(driver.Get(Overlay).ChildCount(), 0u);
    EXPECT_FALSE(hall().Talking());
}

TEST_F(TavernKeysTest, AHerosDetailFromTheDrawerSettlesTheRunThenSwitches) {
    openTavern(0, {{0, 1}, {1, 1}}, true);
    auto openDetail = [&] {
        ASSERT_TRUE(reach("Appbar/Root/Row/Icon")) << targets() << scene();
        press(SDLK_RETURN, 0.5);
        ASSERT_TRUE(reach("Params/Hero1", SDLK_DOWN)) << focused();
        press(SDLK_RETURN, 1);
        for (int i = 0; i < 30 && !shown("Tavern/Overlay/HeroDetail"); ++i)
            press(SDLK_RETURN, 0.3);
        ASSERT_TRUE(shown("Tavern/Overlay/HeroDetail"));
        after(HeroDetailPresenter::FrameSeconds + 0.2);
    };
    openDetail();
    // Down scrolls the skill rows into view, then the switch takes the focus.
    auto& detail = *driver.Get("Tavern/Overlay/HeroDetail").Get<HeroDetailPresenter>();
    const Vec2 top = detail.List->Content->AnchoredPosition;
    for (int i = 0; i < 12; ++i)
        press(SDLK_DOWN);
    EXPECT_NE(detail.List->Content->AnchoredPosition, top);
    Node& last = detail.Skill.back()->GetNode();
    EXPECT_TRUE(detail.List->GetNode().WorldRect().Contains(last.WorldRect().Center()));
    ASSERT_NE(focused().find("Footer/SwitchHero"), std::string::npos) << focused();
    shotAs("keys_hero_detail");
    // Over the saved run: the dialog, its answer, the results by Enter, the tavern again.
    press(SDLK_RETURN, 0.5);
    ASSERT_TRUE(reach("HeroDetailDialog/Frame/Buttons/RightBtn", SDLK_RIGHT)) << focused();
    press(SDLK_RETURN, 1);
    for (int i = 0; i < 200 && memory->Game; ++i)
        press(SDLK_RETURN, 0.2);
    after(HallPresenter::CurtainSeconds + 1);
    ASSERT_FALSE(memory->Game.has_value());
    EXPECT_EQ(scene(), "Tavern");
    EXPECT_EQ(memory->User->CurrentHero, 0);
    // With no run left the switch is at once.
    openDetail();
    ASSERT_TRUE(reach("Footer/SwitchHero")) << focused();
    press(SDLK_RETURN, 2);
    EXPECT_EQ(memory->User->CurrentHero, 1);
}

// The sister's offer, her video to its end (or its failure, as --ad-fail sets the
// simulated provider) and her last words, by keys alone.
class SisterKeysTest : public TavernKeysTest, public ::testing::WithParamInterface<AdFailure> {
protected:
    SisterKeysTest() : TavernKeysTest(GetParam()) {}
    TavernPresenter& tavern() { return *TavernPresenter::Find(driver.Get("Tavern")); }
};

TEST_P(SisterKeysTest, HerOfferTheVideoAndHerAnswerByKeys) {
    const bool fails = GetParam() != AdFailure::none;
    const std::string tag = "keys_sister" + std::to_string(static_cast<int>(GetParam()));
    openTavern(0, {{0, 1}, {1, 1}});
    const int tickets = memory->User->Ticket;
    Node& sister = *hall().StaffFigures[HallPresenter::sister];
    faceAndTalk(sister, HallGrid::StaffTalkTarget(cellOf(sister), false));

    // Her offer waits for an answer: right to "yes", Enter.
    ASSERT_TRUE(readToAnswers());
    ASSERT_TRUE(reach("Popup/Frame/Buttons/RightBtn", SDLK_RIGHT)) << targets();
    if (!fails)
        shotAs("keys_sister_offer");
    press(SDLK_RETURN, PopupPresenter::ScaleSeconds + 0.3);
    ASSERT_TRUE(shown("Tavern/Overlay/Ad"));
    EXPECT_TRUE(hall().Talking());
    // The keys reach nothing under the video.
    press(SDLK_TAB);
    press(SDLK_RETURN);
    EXPECT_EQ(focused(), "");
    EXPECT_TRUE(shown("Tavern/Overlay/Ad"));

    // The simulated video loads and plays to its end (or fails), and the screen goes.
    for (int i = 0; i < 100 && shown("Tavern/Overlay/Ad"); ++i)
        after(0.1);
    ASSERT_FALSE(shown("Tavern/Overlay/Ad"));
    EXPECT_EQ(memory->User->Ticket, tickets + (fails ? 0 : 1));
    after(HallPresenter::StepSeconds + PopupPresenter::ScaleSeconds);
    ASSERT_TRUE(shown("Tavern/Overlay/Popup"));
    if (fails) {
        // Her word on the failure (typed out for its picture), read and closed by Enter.
        after(2);
        shotAs(tag + "_failed");
        EXPECT_TRUE(readToEnd());
    } else {
        // Her thanks ask about a reminder: left declines it.
        ASSERT_TRUE(readToAnswers());
        ASSERT_TRUE(reach("Popup/Frame/Buttons/LeftBtn", SDLK_LEFT)) << targets();
        shotAs("keys_sister_thanks");
        press(SDLK_RETURN, PopupPresenter::ScaleSeconds + 0.3);
        EXPECT_FALSE(shown("Tavern/Overlay/Popup"));
    }
    after(1);
    EXPECT_FALSE(hall().Talking());
    EXPECT_EQ(driver.Get(Overlay).ChildCount(), 0u);
    EXPECT_EQ(tavern().UserState.Ticket, tickets + (fails ? 0 : 1));
}

std::string videoName(const ::testing::TestParamInfo<AdFailure>& info) {
    const char* names[] = {"Watched", "NoneToLoad", "BreaksOff", "Skipped"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Videos, SisterKeysTest,
                         ::testing::Values(AdFailure::none, AdFailure::prepare, AdFailure::play,
                                           AdFailure::skip),
                         videoName);

TEST_F(TavernKeysTest, ASeatedHerosTalkOpensTheirDetailAndTheSwitchByKeys) {
    openTavern(0, {{0, 1}, {1, 1}});
    Node& seated = *hall().HeroFigure(1);
    ASSERT_TRUE(seated.ActiveSelf());
    const Vec2 me = hall().PlayerNode().AnchoredPosition;
    const Vec2 p = seated.AnchoredPosition;
    faceAndTalk(seated, hall().Grid().HeroTalkTarget({int(p.x), int(p.y)}, me.x, me.y));
    ASSERT_TRUE(readToEnd());
    after(HallPresenter::StepSeconds + HeroDetailPresenter::FrameSeconds + 0.3);
    ASSERT_TRUE(shown("Tavern/Overlay/HeroDetail"));
    ASSERT_TRUE(reach("Footer/SwitchHero")) << targets();
    shotAs("keys_seated_detail");
    press(SDLK_RETURN, 2);
    EXPECT_EQ(memory->User->CurrentHero, 1);
    EXPECT_FALSE(shown("Tavern/Overlay/HeroDetail"));
}

}  // namespace
}  // namespace hd::test
