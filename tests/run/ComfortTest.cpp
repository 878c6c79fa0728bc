// The reading comforts on the story screen (pace, auto-advance, read-line skip), the
// first-run hints and the settings screen that holds them.
#include <gtest/gtest.h>

#include "RunSceneFixture.h"
#include "context/PlayerSettings.h"
#include "run/MainPresenter.h"
#include "run/menu/Hints.h"
#include "run/menu/SettingsScreen.h"
#include "run/story/StoryPresenter.h"
#include "ui/BackKeyListener.h"
#include "ui/HintBalloon.h"
#include "ui/SettingsPresenter.h"

namespace hd::test {
namespace {

using K = TurnStepKind;

// Two dice that always show 3, against a low goal: the check succeeds.
void twoThrees(const Level&, UserState&, SingleGameState& run) {
    run.Player.Weapon.Visual = {5, 5};
    run.Player.Spec.Visual = 19;
    run.Player.Relic.clear();
}

class ComfortTest : public RunSceneTest {
protected:
    scenario::Scenario day(const std::string& script, Setup setup = {}) {
        return {.Name = "comfort",
                .Data = "sim/fixtures",
                .Script = "meta test room silent\nday starts\n" + script,
                .Card = CardType::visual,
                .Setup = std::move(setup)};
    }
    // The day opened on these settings (and lines read before), played to its first line.
    void begin(const scenario::Scenario& s, const PlayerSettings& settings,
               std::optional<nlohmann::json> read = {}) {
        open(s);
        Store::SavePlayerSettings(settings);
        Store::Memory()->Read = std::move(read);
        ASSERT_TRUE(waitForHand());
        ASSERT_TRUE(tap(card(0)));
        ASSERT_TRUE(waitFor(K::text));
        frame();
    }
    StoryPresenter& storyScreen() {
        return *driver.GetApp()
                    .SceneRoot()
                    ->FindTag(RunController::Tag)
                    ->Get<MainPresenter>()
                    ->StoryPstr;
    }
    std::string lineText() { return machine().Current().Line->Text(); }
};

TEST_F(ComfortTest, InstantSpeedShowsTheWholeLineAtOnce) {
    PlayerSettings s;
    s.Speed = TextSpeed::instant;
    begin(day("a second line, long enough to type for seconds at any pace\n"), s);
    EXPECT_FALSE(typing());
    EXPECT_EQ(shownText(), "day starts");
    tap(story);
    frame();
    EXPECT_EQ(lineText(), "a second line, long enough to type for seconds at any pace");
    EXPECT_FALSE(typing());
    EXPECT_EQ(shownText(), lineText());
    // Waits for its tap all the same.
    advance(3);
    EXPECT_EQ(kind(), K::text);
}

TEST_F(ComfortTest, SlowSpeedTypesSlowerThanNormal) {
    PlayerSettings s;
    s.Speed = TextSpeed::slow;
    begin(day("twenty-four letters long\n"), s);
    tapOn();
    advance(24 / 20.0 + 0.1);  // the normal pace would be done by now
    EXPECT_TRUE(typing());
    advance(24 / 12.0);
    EXPECT_FALSE(typing());
}

TEST_F(ComfortTest, AutoAdvanceGoesOnAfterTheDelayButNeverAnswersACheck) {
    PlayerSettings s;
    s.AutoAdvance = true;
    s.AutoDelay = 1;
    begin(day("the second line\ncheck visual\nsuccess\ngoal fin\nfail\ngoal fin\n", twoThrees), s);
    waitTyped();
    advance(0.5);
    EXPECT_EQ(lineText(), "day starts");  // not before the delay
    advance(0.6);
    EXPECT_EQ(lineText(), "the second line");
    ASSERT_TRUE(waitFor(K::check, 5));
    // The check waits for the player's own tap however long it takes.
    advance(10);
    EXPECT_EQ(kind(), K::check);
    EXPECT_TRUE(machine().Current().Rolls.empty());
    EXPECT_TRUE(shown(diceCheck));
}

TEST_F(ComfortTest, AutoAdvanceWaitsWhileTheMenuCoversTheStory) {
    PlayerSettings s;
    s.AutoAdvance = true;
    s.AutoDelay = 1;
    begin(day("the second line\n"), s);
    waitTyped();
    ASSERT_TRUE(tap("Main/Bar/Appbar/Root/Row/Menu"));
    advance(3);
    EXPECT_EQ(lineText(), "day starts");
}

TEST_F(ComfortTest, ReadLineSkipStopsAtTheFirstUnreadLine) {
    const scenario::Scenario s = day("second\nthird\nfourth\nfifth\n");
    begin(s, {});
    tapOn(2);
    ASSERT_EQ(lineText(), "third");
    // A day's reading is written in one go, not line by line.
    EXPECT_EQ(Store::Memory()->ReadWrites, 0);
    storyScreen().FlushReadLines();
    EXPECT_EQ(Store::Memory()->ReadWrites, 1);
    const std::optional<nlohmann::json> read = Store::Memory()->Read;
    ASSERT_TRUE(read);

    // The same story another time: skip passes the three lines read and stops at "fourth".
    PlayerSettings skipRead;
    skipRead.SkipRead = true;
    begin(s, skipRead, read);
    waitTyped();
    frame();
    ASSERT_TRUE(tap(skip));
    for (double t = 0; t < 5 && lineText() != "fourth"; t += Headless::Step)
        frame();
    EXPECT_FALSE(storyScreen().Skip());
    EXPECT_FALSE(console().Quick);  // the new line types at the player's pace
    waitTyped();
    advance(2);
    EXPECT_EQ(lineText(), "fourth");
    // The plain skip is still there: it passes the new lines too.
    ASSERT_TRUE(tap(skip));
    for (double t = 0; t < 5 && lineText() != "fifth"; t += Headless::Step)
        frame();
    EXPECT_EQ(lineText(), "fifth");
}

TEST_F(ComfortTest, AHintShowsOnceAndAgainAfterTheReset) {
    Store::UseMemory();
    Node& layer = driver.GetApp().Root().Add("Layer");
    layer.Stretch();
    EXPECT_TRUE(ShowHintOnce(layer, hint::DiceCheck));
    Node* balloon = layer.Find("Hint_dice_check");
    ASSERT_TRUE(balloon);
    EXPECT_NE(textsUnder(*balloon).find("サイコロ"), std::string::npos);
    EXPECT_FALSE(ShowHintOnce(layer, hint::DiceCheck));
    EXPECT_TRUE(ShowHintOnce(layer, hint::Shop));
    // It goes by itself.
    advance(HintBalloon::StaySeconds + 2 * HintBalloon::ScaleSeconds + 0.1);
    EXPECT_EQ(layer.Find("Hint_dice_check"), nullptr);

    // The settings screen's reset brings them back once it closes.
    SettingsPresenter& screen = settings_screen::Open(layer, [](auto store) { store(); });
    advance(0.2);
    ASSERT_TRUE(driver.Click(screen.ActionButton->GetNode()));
    EXPECT_FALSE(ShowHintOnce(layer, hint::DiceCheck));  // not before the close
    ASSERT_TRUE(driver.Click(screen.CloseButton->GetNode()));
    frame();
    EXPECT_TRUE(Store::LoadPlayerSettings().HintsSeen.empty());
    EXPECT_TRUE(ShowHintOnce(layer, hint::DiceCheck));
    layer.Destroy();
}

TEST_F(ComfortTest, TheFirstHandShowsItsHintWithoutHoldingTheCards) {
    open(day("second\n"));
    ASSERT_TRUE(waitForHand());
    frame();
    ASSERT_TRUE(shown("Main/View/Hint_card_pick"));
    advance(HintBalloon::ScaleSeconds);
    shoot("hint_card_pick");
    // The balloon lets the tap through to the card below.
    ASSERT_TRUE(tap(card(0)));
    ASSERT_TRUE(waitFor(K::text));
    EXPECT_TRUE(Store::LoadPlayerSettings().HintsSeen.count(hint::CardPick));
}

TEST_F(ComfortTest, TheSettingsScreenStoresItsChoicesOnCloseAndTheStoryTakesThemUp) {
    begin(day("second\nthird\n"), {});
    ASSERT_TRUE(tap("Main/Bar/Appbar/Root/Row/Menu"));
    advance(0.2);
    // The fifth entry, after the volume.
    const std::string entry = "Main/Bar/Appbar/OverflowMenu/Menu/Item4";
    ASSERT_EQ(textsUnder(driver.Get(entry)), run().Text().Comfort().MenuSettings + "\n");
    ASSERT_TRUE(tap(entry));
    advance(0.3);
    Node& node = driver.Get("Main/Overlay/Settings");
    SettingsPresenter& screen = *node.Get<SettingsPresenter>();
    ASSERT_TRUE(driver.Click(screen.ChoiceButton(0, 3).GetNode()));  // instant
    ASSERT_TRUE(driver.Click(screen.ChoiceButton(3, 1).GetNode()));  // read-line skip on
    ASSERT_TRUE(driver.Click(screen.ChoiceButton(4, 2).GetNode()));  // 150 %
    shoot("settings");
    // Nothing is stored before the close.
    EXPECT_EQ(Store::LoadPlayerSettings().Speed, TextSpeed::normal);
    // The back key closes it as its button does.
    BackKeyListener::Ensure(driver.GetApp().Root(), BackState::Shared(),
                            driver.GetApp().Platform().Task());
    driver.Back();
    frame();
    frame();
    const PlayerSettings stored = Store::LoadPlayerSettings();
    EXPECT_EQ(stored.Speed, TextSpeed::instant);
    EXPECT_TRUE(stored.SkipRead);
    EXPECT_EQ(stored.UiScale, 150);
    EXPECT_FALSE(stored.AutoAdvance);
    EXPECT_EQ(driver.Find("Main/Overlay/Settings"), nullptr);
    // The next line shows at once.
    waitTyped();
    tap(story);
    frame();
    EXPECT_EQ(lineText(), "second");
    EXPECT_FALSE(typing());
}

}  // namespace
}  // namespace hd::test
