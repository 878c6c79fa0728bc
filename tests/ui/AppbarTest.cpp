// The app bar: the snackbar's timing and its action, the title's hashtag and its link,
// the icon and menu buttons, and sliding the bar out of view.
#include "ui/AppbarPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/OverflowMenuPresenter.h"
#include "ui/UrlEscape.h"

namespace hd::test {
namespace {

const Color kTheme = Color::Rgba8(0x3A, 0x7C, 0xC8);

// The back stack is shared by the whole process and outlives a test, so it is cleared both before
// and after each one. An entry left by an earlier test would otherwise be counted by the Size()
// check of the menu test.
class AppbarTest : public UiTest {
protected:
    AppbarTest() {
        BackState::Shared().Clear();
        BackKeyListener::Ensure(scene(), BackState::Shared(), task);
        // The fourth value picks the title's zh form and the last is the top inset. Here the title
        // reads "#百日ダイス" and nothing is added to the bar's height.
        bar = &AppbarPresenter::Create(scene(), {kTheme, "Hero/Icon/2", "百日ダイス", false, 0});
        driver.Frame();
    }
    ~AppbarTest() override { BackState::Shared().Clear(); }

    // Zero is the resting place behind the bar. Y grows upwards, so a snackbar that has come out
    // has a negative value.
    float snackbarY() const { return bar->Snackbar->AnchoredPosition.y; }
    // Fully out, the snackbar lies one bar height plus a gap of 8 below its resting place: a bar
    // 50 high would give -58.
    float shownY() const { return -(bar->Height() + 8); }
    // The result tells whether the click reached the action, so a false is how a test sees that
    // the button is covered or gone.
    bool clickAction() { return driver.Click("Appbar/Root/Snackbar/Action"); }

    CountingTask task;
    AppbarPresenter* bar = nullptr;
};

TEST_F(AppbarTest, TheSnackbarSlidesOutWaitsAndGoesBackWithoutItsAction) {
    int runs = 0;
    bar->ShowSnackbar("くじが引けます", "ひく", [&] { ++runs; });
    EXPECT_EQ(bar->SnackbarMessage->Value, "くじが引けます");
    EXPECT_EQ(bar->SnackbarAction->Value, "ひく");
    after(AppbarPresenter::SnackbarSlideSeconds);
    EXPECT_FLOAT_EQ(snackbarY(), shownY());
    KeepScreenshot(driver, "appbar-snackbar.png");
    // This stops 0.1 seconds before the wait ends, so the snackbar must still be fully out. The
    // next step covers that last 0.1 and the whole slide back.
    advance(AppbarPresenter::SnackbarWaitSeconds - 0.1);
    EXPECT_FLOAT_EQ(snackbarY(), shownY());
    after(0.1 + AppbarPresenter::SnackbarSlideSeconds);
    EXPECT_FLOAT_EQ(snackbarY(), 0);
    // Back behind the bar: its action cannot be reached any more.
    EXPECT_FALSE(clickAction());
    EXPECT_EQ(runs, 0);
}

TEST_F(AppbarTest, TheSnackbarActionRunsOnceOnAClickAndSendsItBack) {
    int runs = 0;
    bar->ShowSnackbar("くじが引けます", "ひく", [&] { ++runs; });
    // One second after the slide out has ended, so the click comes while the snackbar stands
    // still.
    after(AppbarPresenter::SnackbarSlideSeconds + 1);
    ASSERT_TRUE(clickAction());
    EXPECT_EQ(runs, 1);
    advance(0.2);
    // The result is not checked, since the tap may or may not hit the moving button. What counts
    // is that runs stays at 1.
    clickAction();  // a second tap while it slides back
    after(AppbarPresenter::SnackbarSlideSeconds);
    EXPECT_FLOAT_EQ(snackbarY(), 0);
    EXPECT_EQ(runs, 1);
    // The wait of the old sequence does not bring it out again.
    advance(AppbarPresenter::SnackbarWaitSeconds + 2);
    EXPECT_FLOAT_EQ(snackbarY(), 0);
}

TEST_F(AppbarTest, CancelSendsTheSnackbarBackWithoutItsAction) {
    bar->CancelSnackbar();  // none showing: nothing moves
    driver.Frame();
    EXPECT_FLOAT_EQ(snackbarY(), 0);
    int runs = 0;
    bar->ShowSnackbar("チケットがもらえます", "みる", [&] { ++runs; });
    after(AppbarPresenter::SnackbarSlideSeconds + 1);
    bar->CancelSnackbar();
    after(AppbarPresenter::SnackbarSlideSeconds);
    EXPECT_FLOAT_EQ(snackbarY(), 0);
    // Lets the time pass in which the cancelled sequence would still have been waiting, to show
    // that nothing of it moves the snackbar later.
    advance(AppbarPresenter::SnackbarWaitSeconds);
    EXPECT_FLOAT_EQ(snackbarY(), 0);
    EXPECT_EQ(runs, 0);
}

TEST_F(AppbarTest, TheTitleIsAHashtagThatOpensItsPage) {
    struct Case {
        bool zh;
        std::string shown, link;
    };
    // The five characters take three UTF-8 bytes each, which gives fifteen escapes. The first, 百,
    // is the bytes E7 99 BE.
    const std::string escaped = "%E7%99%BE%E6%97%A5%E3%83%80%E3%82%A4%E3%82%B9";
    const std::vector<Case> cases = {
        {false, "#百日ダイス", "https://twitter.com/hashtag/" + escaped},
        // The search takes the whole shown text, both "#" included.
        {true, "#百日ダイス#", "https://s.weibo.com/weibo?q=%23" + escaped + "%23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zh ? "zh" : "ja");
        // The fixture's bar goes first, so that the paths starting with "Appbar" lead to the bar
        // made for this case.
        driver.Get("Appbar").Destroy();
        bar = &AppbarPresenter::Create(scene(), {kTheme, "Hero/Icon/2", "百日ダイス", c.zh, 0});
        driver.Frame();
        EXPECT_EQ(bar->TitleLabel->Value, c.shown);
        ASSERT_TRUE(driver.Click("Appbar/Root/Row/Title"));
        // Checked with ASSERT because back() on an empty list is undefined.
        ASSERT_FALSE(driver.Device().OpenedLinks.empty());
        EXPECT_EQ(driver.Device().OpenedLinks.back(), c.link);
    }
}

// The escaping works on bytes, not characters. A space becomes %20 and not "+", while a real "+"
// becomes %2B and "%" itself %25, so no two different texts end up as the same link.
TEST(UrlEscapeTest, KeepsOnlyTheUnreservedLettersAndEscapesEveryByteElse) {
    EXPECT_EQ(EscapeUrl("Az09-._~"), "Az09-._~");
    EXPECT_EQ(EscapeUrl("#a b+c&d=e?f/g%"), "%23a%20b%2Bc%26d%3De%3Ff%2Fg%25");
    EXPECT_EQ(EscapeUrl("日"), "%E6%97%A5");
    EXPECT_EQ(EscapeUrl(""), "");
}

TEST_F(AppbarTest, TheIconRunsItsOwnersCallbackAndTheMenuButtonOpensTheMenu) {
    int icons = 0;
    bar->IconCallback = [&] { ++icons; };
    ASSERT_TRUE(driver.Click("Appbar/Root/Row/Icon"));
    EXPECT_EQ(icons, 1);
    ASSERT_TRUE(driver.Click("Appbar/Root/Row/Menu"));
    EXPECT_TRUE(bar->OverflowMenu->IsOpen());
    // The stack was empty after the fixture's constructor, so this one entry is the menu's own.
    EXPECT_EQ(BackState::Shared().Size(), 1u);
}

TEST_F(AppbarTest, TheThemeColoursTheBarAndTheSnackbarAction) {
    EXPECT_EQ(bar->Bg->Tint, kTheme);
    EXPECT_EQ(bar->SnackbarAction->Tint, kTheme);
    const Color other = Color::Rgba8(0xC8, 0x3A, 0x5A);
    // SetHero must recolour the snackbar's action along with the background, or the two would show
    // the colours of different heroes.
    bar->SetHero(other, "Hero/Icon/3");
    EXPECT_EQ(bar->Bg->Tint, other);
    EXPECT_EQ(bar->SnackbarAction->Tint, other);
}

TEST_F(AppbarTest, HideMovesTheBarAndItsSnackbarOutOfViewAndShowBringsItBack) {
    int runs = 0;
    bar->ShowSnackbar("くじが引けます", "ひく", [&] { ++runs; });
    after(AppbarPresenter::SnackbarSlideSeconds);
    bar->HideAppbar();
    // One wait serves both movements: the bar going up and the snackbar returning behind it.
    after(AppbarPresenter::SnackbarSlideSeconds);
    // Hiding lifts the root by exactly the bar's height, inset included, and the snackbar goes
    // along as it sits under the root.
    EXPECT_FLOAT_EQ(bar->Root->AnchoredPosition.y, bar->Height());
    EXPECT_FLOAT_EQ(snackbarY(), 0);
    driver.Layout();
    // Y is a rectangle's lower edge and 640 the top of the screen, so a lower edge at 640 or more
    // means nothing is left in view.
    EXPECT_GE(bar->Bg->GetNode().WorldRect().Y, 640);
    EXPECT_GE(bar->Snackbar->WorldRect().Y, 640);
    EXPECT_EQ(runs, 0);
    bar->ShowAppbar();
    after(AppbarPresenter::SlideSeconds);
    EXPECT_FLOAT_EQ(bar->Root->AnchoredPosition.y, 0);
}

TEST_F(AppbarTest, ActionsSitLeftOfTheMenuButtonAndTakeTheirTaps) {
    int logs = 0;
    bar->AddAction("Log", "ログ", [&] { ++logs; });
    // Actions line up from left to right in the order they are added, so Log must end before Skip
    // begins.
    bar->AddAction("Skip", "≫", [] {});
    driver.Layout();
    Rect log = driver.Get("Appbar/Root/Row/Actions/Log").WorldRect();
    Rect skip = driver.Get("Appbar/Root/Row/Actions/Skip").WorldRect();
    Rect menu = driver.Get("Appbar/Root/Row/Menu").WorldRect();
    // The 0.01 allows for float rounding where two neighbours touch.
    EXPECT_LE(log.Right(), skip.X + 0.01f);
    EXPECT_LE(skip.Right(), menu.X + 0.01f);
    // Even a two-letter label must leave a target of at least 44 by 44 units to tap.
    EXPECT_GE(log.W, 44);
    EXPECT_GE(log.H, 44);
    // The title has to give way to the actions, ending where the first of them starts.
    EXPECT_LE(driver.Get("Appbar/Root/Row/Title").WorldRect().Right(), log.X + 0.01f);
    ASSERT_TRUE(driver.Click("Appbar/Root/Row/Actions/Log"));
    EXPECT_EQ(logs, 1);
    KeepScreenshot(driver, "appbar.png");
}

// A phone with a notch: the bar's colour reaches the top edge, its buttons stay below.
// (The inset is given: the density behind BasePresenter's is read once per process.)
TEST_F(AppbarTest, TheBackgroundCoversTheTopInset) {
    driver.Get("Appbar").Destroy();
    driver.Frame();
    // This local hides the fixture's member of the same name, which belonged to the bar just
    // destroyed.
    AppbarPresenter& bar =
        AppbarPresenter::Create(scene(), {kTheme, "Hero/Icon/2", "百日ダイス", false, 24});
    driver.Frame();
    EXPECT_FLOAT_EQ(bar.Height(), AppbarPresenter::BarHeight + 24);
    Rect bg = bar.Bg->GetNode().WorldRect();
    Rect row = driver.Get("Appbar/Root/Row").WorldRect();
    EXPECT_FLOAT_EQ(bg.Top(), 640);
    // With an inset of 24 the background starts at 640 and the row at 616. Both end at the same
    // lower edge, so the row keeps the plain BarHeight.
    EXPECT_FLOAT_EQ(row.Top(), 640 - 24);
    EXPECT_FLOAT_EQ(row.Y, bg.Y);
}

}  // namespace
}  // namespace hd::test
