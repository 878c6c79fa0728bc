/*
 * Checks the panel that shows one hero in the tavern, and the switch to that hero from the tap to
 * what is saved. Each test opens the tavern with a chosen current hero and levels, opens the panel
 * through the hall, then works it by taps and the back key. The switch has three outcomes here:
 * over a saved run it asks first and settles the run, without one it saves and reloads the tavern
 * behind a curtain, and a failed save changes nothing. Several tests count the shared BackState
 * entries, since closing a layer must remove its own entry and no other.
 */
#include "tavern/HeroDetailPresenter.h"

#include <gtest/gtest.h>

#include "context/StoreError.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "run/PresenterExtension.h"
#include "story/TextFormat.h"
#include "tavern/DollPresenter.h"
#include "tavern/HeroDetailSkillPresenter.h"
#include "tavern/TavernFixture.h"
#include "ui/DrawerPresenter.h"

namespace hd::test {
namespace {

constexpr const char* kDetail = "Tavern/Overlay/HeroDetail";
constexpr const char* kSwitch = "Tavern/Overlay/HeroDetail/Frame/Footer/SwitchHero";
constexpr const char* kDialog = "Tavern/Overlay/HeroDetailDialog";

class HeroDetailTest : public TavernTest {
protected:
    // Null once the detail has closed, which the tests take as the sign that it is gone.
    HeroDetailPresenter* detail() {
        Node* n = driver.Find(kDetail);
        return n ? n->Get<HeroDetailPresenter>() : nullptr;
    }
    HeroDetailPresenter& open(int heroID) {
        // Uses the hall's own callback, then waits for the frame to open. The reference holds only
        // until the detail closes, so call detail() again after anything that may close it.
        hall().OpenHeroDetail(heroID);
        after(HeroDetailPresenter::FrameSeconds);
        return *detail();
    }
    std::string lockText(const std::string& level) {
        return Format(text.Tavern().SkillUnlock, {level});
    }
};

TEST_F(HeroDetailTest, LevelGaugeAndLocksFollowTheHerosRank) {
    openTavern(0, {{0, 4}, {1, 2}});  // the top of three thresholds
    HeroDetailPresenter& own = open(0);
    EXPECT_EQ(own.Name->Value, text.Hero(0).Name);
    EXPECT_EQ(own.Profile->Value, text.HeroProf(0));
    // Level 4 is the last one, so it is written as MAX and the gauge is simply full.
    EXPECT_EQ(own.Rank->Value, "Lv.MAX");
    EXPECT_FLOAT_EQ(own.RankGauge->FillAmount, 1);
    EXPECT_FALSE(own.Footer->ActiveSelf());  // the current hero has nothing to switch to
    for (HeroDetailSkillPresenter* row : own.Skill)
        EXPECT_FALSE(row->LockLayout->ActiveSelf());
    shotAs("hero_detail_own");
    driver.Back();
    after(0.2);
    ASSERT_EQ(detail(), nullptr);

    HeroDetailPresenter& other = open(1);
    EXPECT_EQ(other.Rank->Value, "Lv.2");
    // The expected gauge is worked out from the saved experience and the rules' own table, so new
    // thresholds do not break this check.
    const RankRate rank(memory->User->Hero[1], rules.Hero.ExpTable);
    EXPECT_FLOAT_EQ(other.RankGauge->FillAmount, rank.Rate());
    ASSERT_EQ(other.Skill.size(), 4u);
    // The row at index i opens at level i + 1. At level 2 rows 0 and 1 are open, row 2 asks for
    // level 3, and row 3 asks for level 4, which is shown as MAX.
    EXPECT_FALSE(other.Skill[0]->LockLayout->ActiveSelf());
    EXPECT_FALSE(other.Skill[1]->LockLayout->ActiveSelf());
    EXPECT_TRUE(other.Skill[2]->LockLayout->ActiveSelf());
    EXPECT_EQ(other.Skill[2]->Lock->Value, lockText("3"));
    EXPECT_TRUE(other.Skill[3]->LockLayout->ActiveSelf());
    EXPECT_EQ(other.Skill[3]->Lock->Value, lockText("MAX"));
    EXPECT_EQ(other.Skill[1]->Name->Value, text.Skill(1, 1).Name);
    ASSERT_TRUE(other.Footer->ActiveInHierarchy());
    EXPECT_EQ(other.SwitchHero->Value, text.Tavern().SwitchHero);
    EXPECT_GE(driver.Get(kSwitch).Size().y, 44);
    shotAs("hero_detail_other");
}

TEST_F(HeroDetailTest, EachCloseRunsOnceHoweverManyPressesComeDuringIt) {
    openTavern(0, {{0, 1}, {1, 1}});
    int below = 0;
    // Pushed before the detail opens, so it lies under the detail's own entry. A second press that
    // got through during the close would run it and raise the count.
    BackState::Shared().Push([&below] { ++below; });
    HeroDetailPresenter& shown = open(1);
    int closed = 0;
    shown.CloseCallback = [&closed] { ++closed; };
    ASSERT_EQ(BackState::Shared().Size(), 2u);
    driver.Back();
    // One frame lets the first press begin the close, so that the second falls in the middle of
    // it.
    frames(1);
    driver.Back();
    EXPECT_FALSE(driver.Click("Tavern/Overlay/HeroDetail/Scrim"));  // held while closing
    after(HeroDetailPresenter::FrameSeconds + 0.1);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(BackState::Shared().Size(), 1u);  // the entry below is still there
}

TEST_F(HeroDetailTest, OverASavedRunTheSwitchAsksAndConfirmingSettlesTheRunKeepingTheHero) {
    openTavern(0, {{0, 1}, {1, 1}}, true);
    open(1);
    ASSERT_TRUE(tap(kSwitch));
    after(0.2);
    ASSERT_TRUE(shown(kDialog));
    shotAs("hero_detail_switch_dialog");
    EXPECT_EQ(driver.Get(std::string(kDialog) + "/Frame/Desc").Get<Text>()->Value,
              text.Tavern().NewGameDialogHeroSwitch);
    // One entry for the detail and one for the dialog on top of it; the back key below must take
    // away only the dialog's.
    EXPECT_EQ(BackState::Shared().Size(), 2u);
    // Cancelled, by the back key: all as it was, and the switch answers again.
    driver.Back();
    after(0.2);
    EXPECT_EQ(driver.Find(kDialog), nullptr);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    EXPECT_TRUE(memory->Game.has_value());
    EXPECT_EQ(memory->User->CurrentHero, 0);

    ASSERT_TRUE(tap(kSwitch));
    after(0.2);
    ASSERT_TRUE(tap(std::string(kDialog) + "/Frame/Buttons/RightBtn"));
    after(0.2);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_EQ(driver.Find(kDialog), nullptr);
    const std::string results = "Tavern/Overlay/Result";
    ASSERT_NE(driver.Find(results), nullptr);
    // The result pages come one after another, so each button is waited for before it is tapped.
    for (const std::string& next :
         {results + "/Root/NextButton", results + "/ResultScore/Root/NextButton",
          results + "/ResultHero/Root/NextButton"})
        ASSERT_TRUE(tapWhenShown(next)) << next;
    after(2.5);
    EXPECT_EQ(driver.Find(results), nullptr);
    EXPECT_FALSE(memory->Game.has_value());  // settled
    // Confirming ends the run, but the switch to hero 1 is not carried out.
    EXPECT_EQ(memory->User->CurrentHero, 0);
    EXPECT_EQ(scene(), "Tavern");
    // The tavern's own tune is back after the results' silence.
    MusicPlayer& music = PresenterExtension::bgm(driver.Get("Tavern/Hall"));
    EXPECT_EQ(music.Current(), "Music/tavern");
    EXPECT_FLOAT_EQ(music.Volume(), 1);
    EXPECT_TRUE(BackState::Shared().Empty());
}

TEST_F(HeroDetailTest, WithoutARunTheSwitchSavesBeforeTheCurtainAndTheTavernWalksTheNewHeroIn) {
    openTavern(0, {{0, 1}, {1, 1}, {3, 2}});
    open(3);
    ASSERT_TRUE(tap(kSwitch));
    frames(1);
    EXPECT_EQ(memory->User->CurrentHero, 3);  // saved at once
    Image& curtain = *detail()->Curtain;
    EXPECT_TRUE(curtain.GetNode().ActiveSelf());
    // The curtain is still partly see-through, which shows that the save did not wait for it to
    // fall.
    EXPECT_LT(curtain.Tint.a, 1);
    driver.Back();  // nothing to close while the curtain falls
    after(0.5);
    EXPECT_EQ(scene(), "Tavern");
    ASSERT_NE(detail(), nullptr);
    shotAs("hero_detail_curtain");
    // With the half second above, this is longer than the curtain takes, and the extra frames let
    // the new scene come up. The old detail goes with the old scene, so the curtain reference must
    // not be used from here on.
    after(HeroDetailPresenter::CurtainSeconds);
    frames(3);
    EXPECT_EQ(detail(), nullptr);
    // The new tavern: hero 3 walks in, hero 0 now sits among the others.
    EXPECT_EQ(hall().HeroFigure(3), nullptr);
    ASSERT_NE(hall().HeroFigure(0), nullptr);
    EXPECT_TRUE(hall().HeroFigure(0)->ActiveSelf());
    EXPECT_TRUE(hall().Player->Walking());
    EXPECT_EQ(driver.Get("Tavern/Drawer/Drawer").Get<DrawerPresenter>()->HeroName->Value,
              text.Hero(3).Name);
}

// A profile that cannot be written: nothing switches and the player is told which file.
class FailingProfile : public MemoryStorage {
public:
    // Off at first, so that openTavern can still save the profile it sets up.
    bool Fail = false;
    // Throws before the base class stores anything, so the profile in memory keeps its old hero.
    // Overriding this one overload hides the base's others, which the using line brings back.
    void Save(const UserState& user) override {
        if (Fail)
            throw StoreError("UserState.json: disk full");
        MemoryStorage::Save(user);
    }
    using MemoryStorage::Save;
};

TEST_F(HeroDetailTest, ASwitchThatCannotBeSavedSaysSoAndSwitchesNothing) {
    auto storage = std::make_unique<FailingProfile>();
    // The reference is taken before the move, since Store owns the object afterwards. The
    // fixture's memory pointer must follow to the same object, because the profile is read through
    // it below.
    FailingProfile& failing = *storage;
    Store::Use(std::move(storage));
    memory = &failing;
    openTavern(0, {{0, 1}, {1, 1}});
    open(1);
    failing.Fail = true;
    ASSERT_TRUE(tap(kSwitch));
    after(0.2);
    ASSERT_TRUE(shown(kDialog));
    // Looks for the file's name alone, so the words around it may change.
    EXPECT_NE(
        driver.Get(std::string(kDialog) + "/Frame/Desc").Get<Text>()->Value.find("UserState.json"),
        std::string::npos);
    EXPECT_EQ(memory->User->CurrentHero, 0);
    ASSERT_NE(detail(), nullptr);
    // The save comes before the curtain, so a failed one must leave it off.
    EXPECT_FALSE(detail()->Curtain->GetNode().ActiveSelf());
    driver.Back();
    after(0.2);
    EXPECT_EQ(driver.Find(kDialog), nullptr);
    EXPECT_EQ(BackState::Shared().Size(), 1u);  // the detail's own, open as before
}

}  // namespace
}  // namespace hd::test
