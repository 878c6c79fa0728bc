/*
 * Drives the tavern hall through a headless driver and checks what the staff figures say, which
 * screens they open and when a conversation ends. A typical test saves a profile, opens the hall
 * over it, taps a figure, waits for the scroll, then reads the popup and answers its buttons. The
 * screens behind the staff are replaced by callbacks that count the openings and keep the function
 * that reports the end, which the test calls itself to play the player leaving that screen.
 * Animations advance with the driver, so the order of taps and waits matters throughout.
 */
#include "tavern/StaffPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "context/Store.h"
#include "engine/headless/Headless.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "model/Util.h"
#include "run/story/EmoticonPresenter.h"
#include "scenes/GameScenes.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "tavern/DollPresenter.h"
#include "tavern/HallPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/DialogPresenter.h"
#include "ui/PopupPresenter.h"

namespace hd::test {
namespace {

const FolderResourceReader dataReader(HD_SOURCE_DATA_DIR);

// A device that lets the game notify only after it has been asked `refusals` times.
class GrudgingNotices : public NotificationScheduler {
public:
    void Initialize() override { ++Initialized; }
    // Counts the ask before comparing, so with Refusals at 2 the first two asks give false and the
    // third gives true; with the default 0 the first ask is already granted.
    bool Permitted() override { return ++Asked > Refusals; }
    void CancelAll() override { ++Cancelled; }
    void Schedule(double delay, const std::string& title, const std::string& message) override {
        Scheduled.push_back({delay, title, message});
    }
    struct Notice {
        double Delay;
        std::string Title, Message;
    };
    int Refusals = 0, Initialized = 0, Asked = 0, Cancelled = 0;
    std::vector<Notice> Scheduled;
};

// The rules and texts last for the whole test, while open() may replace the hall several times.
// The counters and kept callbacks belong to the fixture and outlive a reopening, so a test that
// loops has to reset the counts or expect their sum.
class StaffTest : public ::testing::Test {
protected:
    StaffTest()
        : level(Level::Load(dataReader, "Master")),
          text(dataReader),
          t(text.Tavern()),
          lines(text.Backyard()) {
        Store::UseMemory();
    }
    ~StaffTest() override { Store::UseMemory(); }

    // The tavern over user, with the staff's screens stood in for; opened once the curtain
    // is gone.
    void open(const UserState& user) {
        // The profile must be in the store before the scene loads, since neither the services nor
        // the driver is handed the user.
        Store::Save(user);
        // Replacing the driver destroys the previous hall, so node, popup or presenter pointers
        // taken before this call must not be used after it.
        driver.emplace(HD_SOURCE_DATA_DIR);
        services.Rules = &level;
        services.Text = &text;
        // A fixed seed keeps the random choices the same from run to run.
        services.Rng = std::make_unique<Random>(7);
        RegisterGameScenes(driver->GetApp(), services);
        driver->Load(TavernSceneName);
        StaffPresenter& s = staff();
        s.LibPrefab = [this](Node&, std::function<void()> closed) {
            ++libOpened;
            libClosed = std::move(closed);
        };
        s.AdPrefab = [this](Node&, std::function<void(bool)> done) {
            ++adOpened;
            adDone = std::move(done);
        };
        s.LotteryPrefab = [this](Node&, std::function<void(std::vector<int>)> closed) {
            ++lotteryOpened;
            lotteryClosed = std::move(closed);
        };
        hall().OpenHeroDetail = [this](int) { ++detailOpened; };
        after(HallPresenter::CurtainSeconds);
    }
    // A fresh profile collected up to rate (exactly, unless `exact` is off: then as near
    // below as one more item allows): missions first, then relics, candies and heroes.
    UserState atRate(int rate, bool exact = true) {
        UserState user = level.CreateUserState();
        // Adds items of one kind by ascending id, trying each on a copy first. The item that would
        // lift the rate above the target is dropped with its copy, and the return ends this kind
        // only, so the next kind may still fill the gap with smaller steps.
        auto add = [&](auto&& put, int count) {
            for (int id = 0; id < count; ++id) {
                UserState more = user;
                put(more, id);
                if (level.LibRate(more) > rate)
                    return;
                user = more;
            }
        };
        add([](UserState& u, int id) { u.Mission.insert(id); }, level.Mission.Num);
        add([](UserState& u, int id) { u.Relic.insert(id); }, level.Relic.Num);
        add([](UserState& u, int id) { u.Candy.insert(id); }, level.Candy.Num);
        add([](UserState& u, int id) { u.Hero[id] = 0; }, level.Hero.Num);
        if (exact) {
            // Fails the test when the item weights cannot add up to the rate, instead of letting a
            // threshold be tested from the wrong side.
            EXPECT_EQ(level.LibRate(user), rate);
        }
        return user;
    }
    // No ticket to spend and the sister still resting: the hall opens without an offer.
    UserState quiet() {
        UserState user = level.CreateUserState();
        user.RewardAt = Util::Now();
        return user;
    }

    // These lookups go through the driver on each call, so they find the current hall even after
    // open() has built a new one.
    HallPresenter& hall() { return *driver->Get("Hall/HallView").Get<HallPresenter>(); }
    StaffPresenter& staff() { return *driver->Get("Hall/HallView").Get<StaffPresenter>(); }
    AppbarPresenter& bar() { return *driver->Get("Bar/Appbar").Get<AppbarPresenter>(); }
    Node& overlay() { return driver->Get("Overlay"); }
    PopupPresenter* popup() { return overlay().GetInChildren<PopupPresenter>(); }
    // Counts popups among the direct children of the overlay, where popup() gives just one; this
    // is how a second popup opened by mistake shows up.
    int popups() {
        int n = 0;
        for (std::size_t i = 0; i < overlay().ChildCount(); ++i)
            n += overlay().Child(i).Get<PopupPresenter>() != nullptr;
        return n;
    }
    // The extra 0.05 seconds carries the clock past the end of an animation, so that a check does
    // not land exactly on its last moment.
    void after(double seconds) { driver->Advance(seconds + 0.05); }
    // Past the scroll towards someone: the popup is there.
    void scrolled() { after(HallPresenter::StepSeconds); }
    // Brings p under the view's centre, as a drag would.
    void centre(Vec2 p) {
        // Moving the content by the negated position puts that point at the view's origin: for the
        // backyard spot (-96, 384) the content goes to (96, -384). The frame that follows lets the
        // move take effect before a tap is aimed.
        hall().Tavern->Content->AnchoredPosition = {-p.x, -p.y};
        driver->Frame();
    }
    // Gives whether the click reached the figure's Tap child, not whether the hall acted on it; a
    // tap that is ignored during a conversation still gives true.
    bool press(Node* figure) { return driver->Click(*figure->Find("Tap")); }
    // Scrolls to the figure (unless the view is already where it should be) and taps it.
    void tap(Node* figure, bool scroll = true) {
        if (scroll)
            centre(figure->AnchoredPosition);
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(press(figure));
    }
    void intoBackyard() {
        // The hero stands in the backyard above the miko, the keeper in view.
        for (int i = 0; i < 100 && hall().Player->Walking(); ++i)
            after(HallPresenter::StepSeconds);
        // Tiles are 32 units wide, so this is column -3, row 12.
        hall().PlayerNode().AnchoredPosition = {-3 * 32.0f, 12 * 32.0f};
        centre(hall().PlayerNode().AnchoredPosition);
        ASSERT_TRUE(hall().IsPlayerInBackyard());
    }
    // Taps through the open popup and gives the pages it showed, leaving it at its
    // buttons if it has them, else closed and gone.
    std::vector<std::string> read() {
        std::vector<std::string> shown;
        PopupPresenter* p = popup();
        if (!p)
            return shown;
        // Gives a popup that has just opened one frame before its state is read.
        driver->Frame();
        while (!p->Closing()) {
            // On a page still being typed the first click completes the text and does not turn the
            // page, so the body is read whole. The click at the end of the loop then goes to the
            // next page, or starts the closing after the last one.
            if (p->Typing())
                p->OnSwallowClick();
            shown.push_back(p->Body->Value);
            // Buttons mean the popup waits for an answer, so it is left open for answer();
            // swallowing more clicks here would never end the loop.
            if (p->Buttons->ActiveSelf())
                return shown;
            p->OnSwallowClick();
        }
        // Lets the closing animation finish. The popup is gone afterwards, so p must not be
        // touched past this point.
        after(PopupPresenter::ScaleSeconds);
        return shown;
    }
    // Needs an open popup that read() has left at its buttons; there is no null check. In these
    // tests the right button accepts an offer and the left one declines it.
    void answer(bool right) {
        right ? popup()->OnRightClick() : popup()->OnLeftClick();
        after(PopupPresenter::ScaleSeconds);
    }
    void shot(const char* name) {
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        driver->Layout();
        driver->Screenshot(std::string(HD_BINARY_DIR "/artefacts/") + name);
    }
    const Sprite& picture(Node* figure) { return figure->Get<Image>()->Picture; }

    Level level;
    TextManager text;
    // Both are filled from text in the constructor, so text has to stay declared above them:
    // members are initialised in the order of declaration.
    TavernTextMaster t;
    BackyardTextMaster lines;
    GameServices services;
    // Declared after the level, text and services it points to, so it is destroyed before them.
    std::optional<Headless> driver;
    int libOpened = 0, adOpened = 0, lotteryOpened = 0, detailOpened = 0;
    std::function<void()> libClosed;
    std::function<void(bool)> adDone;
    std::function<void(std::vector<int>)> lotteryClosed;
};

TEST_F(StaffTest, TheKeeperSpeaksByTheCollectionRateOnEitherSide) {
    struct Case {
        int Rate;
        bool Exact;  // else just below
        bool Backyard;
        std::vector<std::string> Expected;
    };
    // In the hall the words change at 30, 60 and 100 percent, in the backyard at 50 and 100. Each
    // threshold is tried from both sides: {29, false} collects as much as fits without passing 29
    // and must still give the first message, while {30, true} must hit 30 exactly and give the
    // second.
    const std::vector<Case> cases{
        {29, false, false, t.LibMessage},        {30, true, false, t.LibMessageSecond},
        {59, false, false, t.LibMessageSecond},  {60, true, false, t.LibMessageThird},
        {99, false, false, t.LibMessageThird},   {100, true, false, t.LibMessageFinal},
        {49, false, true, {lines.Lib[0]}},       {50, true, true, {lines.LibSecond[0]}},
        {99, false, true, {lines.LibSecond[0]}}, {100, true, true, {lines.Lib100[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Rate) + (c.Backyard ? " backyard" : " hall"));
        const UserState user = atRate(c.Rate, c.Exact);
        open(user);
        if (c.Backyard)
            intoBackyard();
        // In the backyard the view is already centred on the hero, so the tap must not scroll it
        // away.
        tap(staff().Lib, !c.Backyard);
        // The flag serves as an index: picture 0 is for the hall side, 1 for the backyard.
        EXPECT_EQ(picture(staff().Lib).Tex, staff().LibSprite[c.Backyard].Tex);
        scrolled();
        ASSERT_NE(popup(), nullptr);
        const std::string name =
            Format(t.LibName, std::vector<std::string>{std::to_string(level.LibRate(user))});
        EXPECT_EQ(popup()->Title->Value, name);
        std::vector<std::string> expected = c.Expected;
        // The pages may hold a {name} placeholder, filled with the same title that carries the
        // rate.
        for (std::string& page : expected)
            page = FormatNamed(page, {{"name", name}});
        EXPECT_EQ(read(), expected);
        scrolled();
        EXPECT_EQ(libOpened, c.Backyard ? 0 : 1);
        // In the hall her screen is still open, as libClosed is not called here, so the talk goes
        // on; in the backyard it ended with the last page.
        EXPECT_EQ(hall().Talking(), !c.Backyard);
        libOpened = 0;
    }
}

TEST_F(StaffTest, TheReviewIsAskedOnceFromTenPercentAndNeverBelow) {
    // Just below the threshold, closing her screen ends the talk at once, with no popup and no
    // mark in the store.
    open(atRate(9, false));
    tap(staff().Lib);
    scrolled();
    read();
    scrolled();
    ASSERT_EQ(libOpened, 1);
    libClosed();
    EXPECT_FALSE(hall().Talking());
    EXPECT_FALSE(Store::Review());
    EXPECT_EQ(popup(), nullptr);

    open(atRate(10));
    // Both visits use the same hall and store, so the second one finds the mark left by the first.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        tap(staff().Lib);
        scrolled();
        read();
        scrolled();
        libClosed();
        scrolled();
        if (visit == 0) {
            EXPECT_TRUE(Store::Review());  // asked: never again, whatever the answer
            EXPECT_TRUE(hall().Talking());
            EXPECT_EQ(read(), t.LibMessageReview);
            EXPECT_EQ(popup()->Left->Value, t.LibReviewLeft);
            answer(false);
        } else {
            EXPECT_EQ(popup(), nullptr);
        }
        EXPECT_FALSE(hall().Talking());
    }
    EXPECT_TRUE(driver->Device().OpenedLinks.empty());
}

TEST_F(StaffTest, TheRightAnswerOpensTheStorePageOnTheWeb) {
    open(atRate(10));
    tap(staff().Lib);
    scrolled();
    read();
    scrolled();
    libClosed();
    scrolled();
    read();
    answer(true);
    // The link is the store page's address with the platform's application id appended, and it
    // must be the only one opened.
    EXPECT_EQ(driver->Device().OpenedLinks,
              std::vector<std::string>{std::string(StaffPresenter::StorePage) +
                                       driver->GetApp().Platform().System().ApplicationId()});
    EXPECT_FALSE(hall().Talking());
}

TEST_F(StaffTest, ARestingSisterOrOneWithNothingLeftToWinOnlySaysSo) {
    UserState rich = level.CreateUserState();
    // One ticket for each hero, relic and candy in the rules already covers all there is to win,
    // so another from a video would be of no use.
    rich.Ticket = level.Hero.Num + level.Relic.Num + level.Candy.Num;
    for (const UserState& user : {quiet(), rich}) {
        open(user);
        EXPECT_FALSE(staff().SisterEmo->Shown());
        tap(staff().Sister);
        scrolled();
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->Title->Value, t.SisterName);
        EXPECT_EQ(read(), t.SisterRestMessage);  // read to the end: no buttons
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(adOpened, 0);
        EXPECT_FALSE(hall().Talking());
    }
}

TEST_F(StaffTest, AWatchedVideoEndsInAReminderOnceNoticesAreAllowed) {
    open(level.CreateUserState());
    GrudgingNotices notices;
    // Two refusals put the permission at the third ask: the first comes with the answer, the
    // second a second later and the third after two seconds.
    notices.Refusals = 2;
    staff().Notifications = &notices;
    EXPECT_TRUE(staff().SisterEmo->Shown());
    tap(staff().Sister);
    EXPECT_FALSE(staff().SisterEmo->Shown());
    scrolled();
    after(PopupPresenter::ScaleSeconds);
    shot("staff_sister_hall.png");
    EXPECT_EQ(read(), t.SisterConfirmMessage);
    EXPECT_EQ(popup()->Right->Value, t.SisterConfirmRight);
    answer(true);
    ASSERT_EQ(adOpened, 1);
    EXPECT_TRUE(hall().Talking());  // the video keeps the conversation open

    // Plays the end of the video, with true for watched to the end.
    adDone(true);
    scrolled();
    EXPECT_EQ(read(), t.SisterSuccessMessage);
    answer(true);
    EXPECT_FALSE(hall().Talking());
    EXPECT_EQ(notices.Initialized, 1);
    EXPECT_EQ(notices.Asked, 1);
    after(1);
    EXPECT_EQ(notices.Asked, 2);
    EXPECT_TRUE(notices.Scheduled.empty());
    after(1);
    EXPECT_EQ(notices.Asked, 3);
    EXPECT_EQ(notices.Cancelled, 1);
    ASSERT_EQ(notices.Scheduled.size(), 1u);
    EXPECT_EQ(notices.Scheduled[0].Delay, double(staff().AdRestSec));
    EXPECT_EQ(notices.Scheduled[0].Title, t.SisterName);
    EXPECT_EQ(notices.Scheduled[0].Message, t.SisterNotificationMessage);
    // Once the reminder is scheduled the asking has to stop, so the count stays at 3.
    after(3);
    EXPECT_EQ(notices.Asked, 3);  // done
}

TEST_F(StaffTest, AFailedVideoOrAReminderDeclinedSchedulesNothing) {
    open(level.CreateUserState());
    GrudgingNotices notices;
    staff().Notifications = &notices;
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        tap(staff().Sister);
        scrolled();
        read();
        answer(true);
        adDone(watched);
        scrolled();
        EXPECT_EQ(read(), watched ? t.SisterSuccessMessage : t.SisterFailMessage);
        if (watched)
            answer(false);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_FALSE(hall().Talking());
    }
    after(2);
    // Without an accepted reminder the scheduler is not even initialised.
    EXPECT_EQ(notices.Initialized, 0);
    EXPECT_TRUE(notices.Scheduled.empty());

    // Declining the video ends the talk too.
    tap(staff().Sister);
    scrolled();
    read();
    answer(false);
    // One opening for each round of the loop and none for the offer just declined.
    EXPECT_EQ(adOpened, 2);
    EXPECT_FALSE(hall().Talking());
}

TEST_F(StaffTest, BackyardLinesComeInTurnAndWrapAround) {
    open(atRate(100));
    // The expected order below is written for two lines: three visits give the first, the second
    // and the first again.
    ASSERT_EQ(lines.Lib100.size(), 2u);
    std::vector<std::string> heard;
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        intoBackyard();  // she is talked to from the tile above her, in the hall
        tap(staff().Lib, false);
        scrolled();
        if (visit == 0) {
            after(PopupPresenter::ScaleSeconds);
            shot("staff_lib_backyard.png");
        }
        for (const std::string& line : read())
            heard.push_back(line);
        EXPECT_FALSE(hall().Talking());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{lines.Lib100[0], lines.Lib100[1], lines.Lib100[0]}));
    EXPECT_EQ(libOpened, 0);

    // Each staff member counts on their own, and from the backyard offers nothing.
    intoBackyard();
    tap(staff().Miko, false);
    scrolled();
    EXPECT_EQ(popup()->Title->Value, t.LotteryName);
    EXPECT_EQ(read(), std::vector<std::string>{lines.Miko[0]});
    EXPECT_EQ(picture(staff().Miko).Tex, staff().MikoSprite[1].Tex);
    intoBackyard();
    staff().OnSisterClick();  // as her tap does; she stands out of view
    scrolled();
    EXPECT_EQ(read(), std::vector<std::string>{lines.Sister[0]});
    EXPECT_EQ(lotteryOpened + adOpened, 0);
}

TEST_F(StaffTest, ALotteryThatUnlocksTwoHeroesSeatsThemBeforeNamingThem) {
    UserState user = level.CreateUserState();
    user.Ticket = 2;
    open(user);
    std::vector<int> locked;
    // Takes the two lowest hero ids missing from the fresh profile, to be handed back later as the
    // lottery's winnings.
    for (int id = 0; id < level.Hero.Num && locked.size() < 2; ++id)
        if (!user.Hero.Contains(id))
            locked.push_back(id);
    ASSERT_EQ(locked.size(), 2u);
    EXPECT_TRUE(staff().MikoEmo->Shown());
    centre(staff().Miko->AnchoredPosition);
    after(0.5);
    shot("staff_miko_balloon.png");
    tap(staff().Miko);
    EXPECT_FALSE(staff().MikoEmo->Shown());
    scrolled();
    EXPECT_EQ(read(), t.LotteryMessage);
    ASSERT_EQ(lotteryOpened, 1);
    EXPECT_TRUE(hall().Talking());

    lotteryClosed(locked);
    EXPECT_FALSE(hall().Talking());
    // Checked before any time passes, so the figures must be switched on within the closing call
    // itself.
    for (int id : locked)
        EXPECT_TRUE(hall().HeroFigure(id)->ActiveSelf()) << id;
    auto* dialog = overlay().GetInChildren<DialogPresenter>();
    ASSERT_NE(dialog, nullptr);
    after(DialogPresenter::ScaleSeconds);
    const std::string names = text.Hero(locked[0]).Name + "," + text.Hero(locked[1]).Name;
    EXPECT_EQ(dialog->Title->Value, t.DialogHeroUnlockTitle);
    EXPECT_EQ(dialog->Desc->Value, Format(t.DialogHeroUnlockDesc, std::vector<std::string>{names}));
    shot("staff_hero_unlock.png");
    driver->Back();  // not on the back stack
    after(DialogPresenter::ScaleSeconds);
    ASSERT_NE(overlay().GetInChildren<DialogPresenter>(), nullptr);
    dialog->OnRightClick();
    after(DialogPresenter::ScaleSeconds);
    // Looked up anew, because the dialog pointer is no longer valid once the dialog has closed.
    EXPECT_EQ(overlay().GetInChildren<DialogPresenter>(), nullptr);

    // A visit that won no hero ends without a dialog.
    tap(staff().Miko);
    scrolled();
    read();
    // An empty list stands for a visit without a new hero.
    lotteryClosed({});
    EXPECT_EQ(overlay().GetInChildren<DialogPresenter>(), nullptr);
    EXPECT_FALSE(hall().Talking());
}

TEST_F(StaffTest, TheOpeningOffersTheLotteryFirstAndTheSisterOnlyOtherwise) {
    // This profile differs from adOnly by its ticket alone, so the sister could make her offer
    // here too and the lottery has to win.
    UserState ticket = level.CreateUserState();
    ticket.Ticket = 1;
    UserState adOnly = level.CreateUserState();
    struct Case {
        UserState User;
        std::string Message;
        std::string Speaker;
    };
    for (const Case& c :
         {Case{ticket, t.LotteryCandoSnackbarMesssage, t.LotteryName},
          Case{adOnly, t.SisterCandoSnackbarMesssage, t.SisterName}, Case{quiet(), "", ""}}) {
        SCOPED_TRACE(c.Message);
        open(c.User);
        EXPECT_EQ(bar().SnackbarMessage->Value, c.Message);
        if (c.Message.empty())
            continue;
        bar().OnSnackbarActionClick();
        EXPECT_TRUE(hall().Talking());
        scrolled();
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->Title->Value, c.Speaker);
    }
}

// A second tap while the hall scrolls towards someone, or while they talk, opens nothing.
TEST_F(StaffTest, EveryWayIntoAConversationIsIgnoredWhileOneIsOpen) {
    UserState user = level.CreateUserState();
    user.Ticket = 1;  // the snackbar offers the lottery
    int hero = -1;
    // Picks an owned hero other than the current one, since tapping the player's own hero opens
    // the detail instead of a talk.
    for (int id = 0; id < level.Hero.Num; ++id)
        if (id != user.CurrentHero && user.Hero.Contains(id))
            hero = id;
    ASSERT_GE(hero, 0);
    // What an entry leads to when it comes first: a popup followed by a staff screen, a popup
    // alone, or the hero detail without a popup.
    enum Opens { popupThenScreen, popupOnly, detail };
    struct Entry {
        const char* Name;
        // A function rather than a node, because each open() builds new figures.
        std::function<Node*()> Figure;  // the figure tapped, or none for a direct entry
        std::function<void()> Direct;
        Opens What;
    };
    const std::vector<Entry> entries{
        {"staff", [&] { return staff().Miko; }, {}, popupThenScreen},
        {"hero", [&] { return hall().HeroFigure(hero); }, {}, popupOnly},
        {"own hero", [&] { return &hall().PlayerNode(); }, {}, detail},
        {"snackbar", {}, [&] { bar().OnSnackbarActionClick(); }, popupThenScreen},
        {"drawer hero", {}, [&] { hall().OnHeroClick(hero, false); }, popupOnly},
        {"drawer staff", {}, [&] { staff().OnLibClick(); }, popupThenScreen},
    };
    // Direct entries first: a tap lets a frame pass, and the scroll takes the snackbar away.
    auto everyEntry = [&] {
        // Entries with a figure are pressed and the others called directly. The result of a press
        // is dropped, as a figure may be out of view at that moment.
        for (auto e = entries.rbegin(); e != entries.rend(); ++e)
            e->Figure ? void(press(e->Figure())) : e->Direct();
    };
    for (const Entry& first : entries) {
        SCOPED_TRACE(first.Name);
        open(user);
        if (first.Figure) {
            centre(first.Figure()->AnchoredPosition);
            ASSERT_TRUE(press(first.Figure()));
            // The same figure again at once: the tap reaches it and is ignored.
            EXPECT_TRUE(press(first.Figure()));
        } else {
            first.Direct();
        }
        ASSERT_TRUE(hall().Talking());
        // Copied by value, so later checks can tell whether another entry has redirected the hero.
        const Vec2Int talkTo = *hall().TalkTo();
        everyEntry();
        EXPECT_EQ(*hall().TalkTo(), talkTo);
        scrolled();
        // Tried again at each stage: while scrolling, with the popup or detail up, and below with
        // the staff screen open.
        everyEntry();
        after(HallPresenter::StepSeconds * 2);
        EXPECT_EQ(popups(), first.What == detail ? 0 : 1);
        EXPECT_EQ(detailOpened, first.What == detail ? 1 : 0);
        if (first.What == popupThenScreen) {
            read();
            scrolled();
            everyEntry();
            scrolled();
            // The sum covers both staff screens the entries can reach, so it also catches a second
            // one of the other kind.
            EXPECT_EQ(lotteryOpened + libOpened, 1);
        }
        EXPECT_EQ(*hall().TalkTo(), talkTo);
        // The counters survive the next open(), so they are cleared for the next entry.
        lotteryOpened = libOpened = detailOpened = 0;
    }
}

}  // namespace
}  // namespace hd::test
