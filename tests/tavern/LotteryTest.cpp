/*
 * Checks the lottery over the tavern: which odds and dice the strip shows, how a roll is stopped,
 * saved and revealed, and what closing reports. A test builds a profile that lacks a few chosen
 * prizes, opens the lottery on it and compares the stored profile, the tavern's copy and the
 * screen. A win is written at the tap that stops the roll, before its reveal plays, while the
 * heroes won are reported when the screen has gone. The storage can be made to refuse writes,
 * which must leave tickets and prizes as they were.
 */
#include "tavern/LotteryPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "context/MemoryStorage.h"
#include "context/Store.h"
#include "engine/headless/Headless.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "run/story/EmoticonPresenter.h"
#include "scenes/GameScenes.h"
#include "story/TextManager.h"
#include "tavern/LotteryItem.h"
#include "tavern/StaffPresenter.h"
#include "tavern/TavernPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"

namespace hd::test {
namespace {

using Prize = Level::LotteryItem;
using T = LotteryItemType;

// The memory store, with a disk that can fill up under the profile.
class FailingStorage : public MemoryStorage {
public:
    // Switched on after the lottery has opened, so that the save refused is the roll's own.
    bool Full = false;
    void Save(const UserState& user) override {
        // Thrown before the base class runs, so the stored profile stays as it was.
        if (Full)
            throw StoreError("/saves/UserState.json: No space left on device");
        MemoryStorage::Save(user);
    }
};

class LotteryTest : public ::testing::Test {
protected:
    static constexpr const char* screen = "Tavern/Overlay/Lottery";

    LotteryTest()
        : driver(HD_SOURCE_DATA_DIR),
          reader(HD_SOURCE_DATA_DIR),
          rules(Level::Load(reader, "Master")),
          text(reader) {
        BackState::Shared().Clear();
        driver.GetApp().Res().Strict = true;
        services.Rules = &rules;
        services.Text = &text;
        RegisterGameScenes(driver.GetApp(), services);
        BackKeyListener::Ensure(driver.GetApp().Root(), BackState::Shared(),
                                driver.GetApp().Platform().Task());
    }
    ~LotteryTest() override {
        // Loading an empty scene takes the tavern and the lottery down while the rules, text and
        // store they use still exist. Only then are the back entries dropped and the storage
        // replaced.
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.Load("Bare");
        BackState::Shared().Clear();
        Store::UseMemory();
    }

    // The n-th prize of a kind in the strip.
    Prize nth(T type, size_t n) const {
        // n counts from 0 and falls only on a prize of the right type, as && skips the decrement
        // otherwise: nth(T::relic, 2) is the third relic.
        for (const Prize& p : rules.LotteryItems()) {
            if (p.Type == type && n-- == 0)
                return p;
        }
        throw std::out_of_range("no such prize");
    }
    // A profile that owns every prize but the missing ones.
    UserState ownAllBut(const std::vector<Prize>& missing, int32_t tickets) const {
        // Prizes are only ever added to a new profile, so one that CreateUserState already grants
        // would stay owned even if listed as missing.
        UserState user = rules.CreateUserState();
        for (const Prize& p : rules.LotteryItems()) {
            if (std::find(missing.begin(), missing.end(), p) != missing.end())
                continue;
            // The heroes owned get 5, so that one newly won, which starts at 0, stands out.
            if (p.Type == T::hero)
                user.Hero[p.ID] = 5;
            else if (p.Type == T::relic)
                user.Relic.insert(p.ID);
            else
                user.Candy.insert(p.ID);
        }
        user.Ticket = tickets;
        return user;
    }
    // The tavern on that profile, and the lottery over it once faded in.
    LotteryPresenter& open(const UserState& user) {
        // Made once per test. The store owns it; the raw pointer is kept to read the saved
        // profile, count its writes and set Full.
        if (!storage) {
            auto owned = std::make_unique<FailingStorage>();
            storage = owned.get();
            Store::Use(std::move(owned));
        }
        // Set before the scene loads, so that the tavern starts from this profile.
        storage->User = user;
        driver.Load("Tavern");
        driver.Frame();
        // Runs between the tavern and the lottery, so a back entry pushed here lies under the
        // lottery's own.
        if (beforeOpen)
            beforeOpen();
        // Each call adds one entry, so the size of reports also tells how often the lottery has
        // closed.
        LotteryPresenter& lottery = LotteryPresenter::Open(
            driver.Get("Tavern/Overlay"),
            [this](std::vector<int32_t> heroes) { reports.push_back(heroes); });
        // A fixed seed makes the draws repeatable; it has to be set before the first roll.
        lottery.Rng = Random(7);
        after(2 * LotteryPresenter::FadeSeconds + Headless::Step);
        return lottery;
    }
    TavernPresenter& tavern() { return *TavernPresenter::Find(driver.Get("Tavern")); }

    void after(double seconds) { driver.Advance(seconds + 1e-6); }
    bool shown(const std::string& path) {
        Node* n = driver.Find(std::string(screen) + "/" + path);
        // A node under a hidden parent counts as not shown, even if it is active itself.
        return n && n->ActiveInHierarchy();
    }
    bool tap(const std::string& path) { return driver.Click(std::string(screen) + "/" + path); }
    // Scrolls the strip so that the icon sits at its centre, as a drag would leave it.
    void focusOn(LotteryPresenter& l, int index) {
        // The strip's ends are 0 and 1: with 11 icons, index 5 gives 5 / 10 = 0.5. The division
        // needs at least two icons.
        const auto last = static_cast<float>(l.Icons().size() - 1);
        l.Items->SetNormalizedPosition({static_cast<float>(index) / last, 0});
        driver.Frame();
    }
    static int indexOf(LotteryPresenter& l, Prize p) {
        // Only locked items are searched, so an owned prize gives -1. The index has to be looked
        // up before the prize is won.
        for (const auto& item : l.LockItems()) {
            if (static_cast<int32_t>(item.Type) == static_cast<int32_t>(p.Type) && item.ID == p.ID)
                return item.Index;
        }
        return -1;
    }
    // Commit, let a few icons flash, then the tap that stops the roll.
    void rollAndStop() {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(tap("Ctrls/Commit"));
        after(3 * LotteryPresenter::FlashSeconds);
        ASSERT_TRUE(shown("Ctrls/Stop"));
        ASSERT_TRUE(tap("Swallow"));
    }
    void shoot(const std::string& name) {
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        driver.Layout();
        EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/" + name + ".png"));
    }

    Headless driver;
    FolderResourceReader reader;
    Level rules;
    TextManager text;
    GameServices services;
    FailingStorage* storage = nullptr;
    std::vector<std::vector<int32_t>> reports;
    std::function<void()> beforeOpen;  // in the tavern, before the lottery opens
};

TEST_F(LotteryTest, TheLastLockedItemIsWonForSureAndTheTicketsLeftCannotBeSpent) {
    const Prize relic = nth(T::relic, 2);
    // With a single prize locked the draw must give it whatever the seed, at a rate of 1 / 1.
    // Three tickets leave two over after the win.
    LotteryPresenter& l = open(ownAllBut({relic}, 3));
    const int at = indexOf(l, relic);
    const size_t icons = l.Icons().size();
    ASSERT_GE(at, 0);
    // One icon is still locked: a strip of 20 would read 19/20.
    EXPECT_EQ(l.Unlock->Value, std::to_string(icons - 1) + "/" + std::to_string(icons));
    EXPECT_EQ(l.Gem->Value, "3");
    focusOn(l, at);
    ASSERT_TRUE(shown("Popup/Rate"));
    EXPECT_EQ(l.Rate->Value, "当たる確率 100%");
    EXPECT_FLOAT_EQ(l.Icons()[static_cast<size_t>(at)]->Icon->GetNode().Scale.x,
                    LotteryPresenter::FocusScale);
    // Icon 0 stands for those out of focus, which needs the chosen relic not to be the first in
    // the strip.
    EXPECT_FLOAT_EQ(l.Icons()[0]->Icon->GetNode().Scale.x, LotteryPresenter::RestScale);
    shoot("lottery_strip");

    ASSERT_TRUE(tap("Ctrls/Commit"));
    EXPECT_TRUE(l.Rolling());
    EXPECT_FALSE(shown("Ctrls/Commit"));
    EXPECT_FALSE(l.Items->Scrollable);
    after(3 * LotteryPresenter::FlashSeconds);
    shoot("lottery_rolling");
    // Cleared so that only the write made by the stopping tap is counted.
    storage->Writes = 0;
    ASSERT_TRUE(tap("Swallow"));

    // Saved at the tap, before any of the reveal has played.
    ASSERT_EQ(storage->Writes, 1);
    EXPECT_EQ(storage->User->Relic.count(relic.ID), 1u);
    EXPECT_EQ(storage->User->Ticket, 2);
    // The tavern behind has its own copy of the profile, which has to match the saved one at once.
    EXPECT_EQ(tavern().UserState, *storage->User);
    EXPECT_TRUE(l.Icons()[static_cast<size_t>(at)]->Locked());  // the lock is still bursting
    // The strip has moved to the prize won, and the odds are hidden while it is revealed.
    EXPECT_EQ(l.Focused(), at);
    EXPECT_FALSE(shown("Popup/Rate"));
    // Split in two for a picture halfway; together the two waits cover the whole reveal.
    after(LotteryPresenter::RevealSeconds / 2);
    shoot("lottery_reveal");
    after(LotteryPresenter::RevealSeconds / 2);

    EXPECT_FALSE(l.Icons()[static_cast<size_t>(at)]->Locked());
    EXPECT_FALSE(l.Rolling());
    EXPECT_TRUE(shown("Ctrls/Commit"));
    // Two tickets are left but nothing is locked any more, so the button shows yet takes no press.
    EXPECT_FALSE(l.CommitButton->Interactable);
    EXPECT_FALSE(tap("Ctrls/Commit"));
    EXPECT_EQ(l.Gem->Value, "2");
    EXPECT_EQ(l.Unlock->Value, std::to_string(icons) + "/" + std::to_string(icons));
    EXPECT_TRUE(l.Items->Scrollable);
}

TEST_F(LotteryTest, TheRateShowsForLockedIconsAndTheDiceForCandies) {
    const Prize hero = nth(T::hero, 2), relic = nth(T::relic, 1), candy = nth(T::candy, 3);
    // Three prizes are locked, so each has a chance of 1 / 3, shown as 33.33%.
    LotteryPresenter& l = open(ownAllBut({hero, relic, candy}, 1));
    int ownedRelic = -1, ownedCandy = -1;
    for (size_t i = 0; i < l.Icons().size(); ++i) {
        // Icons stand in the order of LotteryItems, so one index serves both. The first owned
        // relic and candy are kept; a -1 left over would fail the assertion on the index below.
        const Prize p = rules.LotteryItems()[i];
        if (p.Type == T::relic && p != relic && ownedRelic < 0)
            ownedRelic = static_cast<int>(i);
        if (p.Type == T::candy && p != candy && ownedCandy < 0)
            ownedCandy = static_cast<int>(i);
    }
    struct Case {
        const char* what;
        int index;
        bool rate;
        bool dice;
    };
    // The two marks are independent: the odds follow the lock, the dice follow the kind, so a
    // locked candy shows both and an owned relic neither.
    const Case cases[] = {
        {"locked hero", indexOf(l, hero), true, false},
        {"locked relic", indexOf(l, relic), true, false},
        {"locked candy", indexOf(l, candy), true, true},
        {"owned relic", ownedRelic, false, false},
        {"owned candy", ownedCandy, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.index, 0);
        focusOn(l, c.index);
        EXPECT_EQ(l.Focused(), c.index);
        EXPECT_EQ(shown("Popup/Rate"), c.rate);
        if (c.rate) {
            EXPECT_EQ(l.Rate->Value, "当たる確率 33.33%");
        }
        EXPECT_EQ(shown("Popup/DiceLayout"), c.dice);
    }
    // The candy's own faces, in order.
    focusOn(l, indexOf(l, candy));
    const auto faces = rules.Candy.Table.at(static_cast<size_t>(candy.ID)).Rolls();
    EXPECT_EQ(l.ItemTitle->Value, text.Candy(candy.ID).Name);
    shoot("lottery_candy");
    for (size_t k = 0; k < faces.size(); ++k) {
        // Faces count from 1 and frames from 0, so face 6 is frame 5. The corner of the source
        // rectangle tells the frames of one sheet apart.
        const Sprite want = driver.GetApp().Res().LoadFrame("Sheet/dice", faces[k] - 1);
        EXPECT_EQ(l.Dice[k]->Picture.Source.x, want.Source.x) << k;
        EXPECT_EQ(l.Dice[k]->Picture.Source.y, want.Source.y) << k;
    }
}

TEST_F(LotteryTest, AHeroWonStartsWithNoExperienceAndIsReportedOnClose) {
    const Prize hero = nth(T::hero, 1);
    open(ownAllBut({hero}, 1));
    rollAndStop();
    // Asserted first, because the result of Get is dereferenced on the next lines.
    ASSERT_TRUE(storage->User->Hero.Contains(hero.ID));
    EXPECT_EQ(*storage->User->Hero.Get(hero.ID), 0);
    EXPECT_EQ(*tavern().UserState.Hero.Get(hero.ID), 0);
    EXPECT_TRUE(reports.empty());  // heard only once the screen has gone
    driver.Back();
    // The back key was pressed during the reveal, which does not hold up the closing: one fade
    // later the screen is gone.
    after(LotteryPresenter::FadeSeconds + Headless::Step);
    EXPECT_EQ(driver.Find(screen), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::vector<int32_t>{hero.ID});
}

TEST_F(LotteryTest, ACandyOrRelicWonReportsNoHero) {
    // The seed decides which of the two comes first. That does not matter here, as two tickets win
    // both.
    LotteryPresenter& l = open(ownAllBut({nth(T::candy, 0), nth(T::relic, 0)}, 2));
    rollAndStop();
    // The second roll needs the commit button, which is back once the reveal is over.
    after(LotteryPresenter::RevealSeconds);
    rollAndStop();
    EXPECT_TRUE(l.LockItems().empty());
    EXPECT_EQ(storage->User->Ticket, 0);
    ASSERT_TRUE(tap("Ctrls/Back"));
    after(LotteryPresenter::FadeSeconds);
    ASSERT_EQ(reports.size(), 1u);
    // The callback still runs, with an empty list, as it names heroes only.
    EXPECT_TRUE(reports[0].empty());
}

TEST_F(LotteryTest, LeavingDuringARollSpendsNothing) {
    const UserState user = ownAllBut({nth(T::relic, 3), nth(T::candy, 1)}, 3);
    LotteryPresenter& l = open(user);
    // Counted from here, so that writes made while opening do not matter.
    storage->Writes = 0;
    ASSERT_TRUE(tap("Ctrls/Commit"));
    after(3 * LotteryPresenter::FlashSeconds);
    ASSERT_TRUE(l.Rolling());
    driver.Back();
    driver.Frame();
    // The roll ends with the press itself and does not go on under the fading screen.
    EXPECT_FALSE(l.Rolling());
    // The extra flash gives a roll that had survived the close the time to act.
    after(LotteryPresenter::FadeSeconds + LotteryPresenter::FlashSeconds);
    EXPECT_EQ(driver.Find(screen), nullptr);
    EXPECT_EQ(storage->Writes, 0);
    EXPECT_EQ(*storage->User, user);
    EXPECT_EQ(tavern().UserState.Ticket, 3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].empty());
}

TEST_F(LotteryTest, AFailedSaveShowsWhyAndSpendsNothing) {
    const Prize relic = nth(T::relic, 2);
    const UserState user = ownAllBut({relic}, 3);
    LotteryPresenter& l = open(user);
    storage->Full = true;
    rollAndStop();
    driver.Frame();

    ASSERT_TRUE(shown("SaveError"));
    const std::string said =
        driver.Get(std::string(screen) + "/SaveError/Frame/Desc").Get<Text>()->Value;
    // The message has to carry both the file and the cause from the error that the storage threw.
    EXPECT_NE(said.find("UserState.json"), std::string::npos) << said;
    EXPECT_NE(said.find("No space left on device"), std::string::npos) << said;
    // Neither the stored profile nor the tavern's copy may show the win, or the two would disagree
    // about a prize that was not saved.
    EXPECT_EQ(*storage->User, user);
    EXPECT_EQ(tavern().UserState, user);
    EXPECT_EQ(l.LockItems().size(), 1u);
    EXPECT_TRUE(l.Icons()[static_cast<size_t>(indexOf(l, relic))]->Locked());
    EXPECT_EQ(l.Gem->Value, "3");
    // The roll is over, the button back and usable.
    EXPECT_FALSE(l.Rolling());
    EXPECT_FALSE(shown("Ctrls/Stop"));
    EXPECT_TRUE(shown("Ctrls/Commit"));
    EXPECT_TRUE(l.CommitButton->Interactable);

    // The back key closes the message first, then the lottery; once the disk has room
    // the same ticket wins.
    driver.Back();
    after(0.2);
    EXPECT_FALSE(shown("SaveError"));
    EXPECT_NE(driver.Find(screen), nullptr);
    // The lottery was not reopened, so this also shows that a failed roll leaves it able to start
    // another.
    storage->Full = false;
    rollAndStop();
    EXPECT_EQ(storage->User->Relic.count(relic.ID), 1u);
    EXPECT_EQ(storage->User->Ticket, 2);
}

TEST_F(LotteryTest, PressesDuringTheCloseCloseItOnce) {
    bool below = false;
    // Whatever was open before the lottery.
    beforeOpen = [&below] { BackState::Shared().Push([&below] { below = true; }); };
    const Prize hero = nth(T::hero, 0);
    open(ownAllBut({hero}, 1));
    rollAndStop();
    driver.Back();
    driver.Frame();
    // A second press and a tap on the button follow within the same fade. The tap's result is not
    // checked, since a closing screen may or may not take it; what counts is the single report.
    driver.Back();
    tap("Ctrls/Back");
    after(LotteryPresenter::FadeSeconds);
    driver.Frame();
    // The second press was held by the closing screen and did not fall through to the entry below.
    EXPECT_FALSE(below);
    driver.Back();  // the screen has gone: this one reaches what lies below
    driver.Frame();
    EXPECT_EQ(driver.Find(screen), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::vector<int32_t>{hero.ID});
    EXPECT_TRUE(below);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
}

// A lottery left alone waits for the player; a roll wakes the loop only for its flashes.
TEST_F(LotteryTest, AStillLotterySleepsAndARollWakesForEachFlash) {
    open(ownAllBut({nth(T::relic, 0), nth(T::candy, 0)}, 1));
    // The hall behind has its own life (the staff's balloons, the opening's snackbar);
    // only the lottery counts here.
    StaffPresenter& staff = *driver.Get("Hall/HallView").Get<StaffPresenter>();
    staff.MikoEmo->Hide();
    staff.SisterEmo->Hide();
    // Long enough for the snackbar to slide in, wait and slide out again, with a second to spare.
    after(1 + 2 * AppbarPresenter::SnackbarSlideSeconds + AppbarPresenter::SnackbarWaitSeconds);
    driver.Turn();
    // An endless sleep means that nothing has asked the loop for another turn.
    EXPECT_EQ(driver.Sleeps().back(), std::numeric_limits<double>::infinity());
    ASSERT_TRUE(tap("Ctrls/Commit"));
    after(0.5);
    driver.Turn();
    // More than half a flash shows that the loop sleeps between flashes instead of waking for
    // every frame; at most one flash shows that it is up in time for the next.
    EXPECT_GT(driver.Sleeps().back(), LotteryPresenter::FlashSeconds / 2);
    EXPECT_LE(driver.Sleeps().back(), LotteryPresenter::FlashSeconds);
}

}  // namespace
}  // namespace hd::test
