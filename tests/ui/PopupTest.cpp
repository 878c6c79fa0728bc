/*
 * Plays a typed popup in a headless scene and checks where clicks, pages and buttons lead. Each
 * test sets the popup up before the first frame, then taps its box or calls its click handlers.
 * The callback writes the answer to result, but only after the box has shrunk, so tests let
 * ScaleSeconds pass before they read it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/PopupPresenter.h"

namespace hd::test {
namespace {

// Three pages of 6, 12 and 3 letters: typed in 0.3 s, 0.6 s and 0.15 s.
const std::vector<std::string> kPages = {"いらっしゃい", "今日は何をお探しですか？", "どうぞ"};

class PopupTest : public UiTest {
protected:
    // The returned reference is good only while the popup lives, so gone() searches the scene by
    // path instead.
    PopupPresenter& open(bool withButtons) {
        PopupPresenter& p = PopupPresenter::Create(scene());
        p.Setup(Sprite{}, "Miko", kPages, [this](bool r) { result = r; });
        if (withButtons) {
            p.SetButton("No", "Yes");
        }
        node = &p.GetNode();
        driver.Frame();
        return p;
    }
    // A click anywhere on the popup, on the box itself.
    void click(PopupPresenter& p) { driver.Tap(p.Frame->WorldRect().Center()); }
    bool buttonsShown(PopupPresenter& p) { return p.Buttons->ActiveInHierarchy(); }
    bool gone() { return driver.Find("Bare/Popup") == nullptr; }

    // Empty means no answer yet, which a plain bool could not tell from the answer false.
    std::optional<bool> result;
    Node* node = nullptr;
};

TEST_F(PopupTest, TypesEachPageAtTwentyLettersASecond) {
    PopupPresenter& p = open(false);
    EXPECT_EQ(p.Title->Value, "Miko");
    EXPECT_FALSE(p.Icon->GetNode().ActiveSelf());
    // open() has already run one frame, so its step comes off the 0.1 s.
    advance(0.1 - Headless::Step);  // two letters in 0.1 s since the opening
    EXPECT_EQ(p.Body->Value, "いら");
    after(0.25);  // typing starts on the frame after the popup first shows
    EXPECT_EQ(p.Body->Value, kPages[0]);
    EXPECT_FALSE(p.Typing());
    EXPECT_EQ(p.Frame->Scale, (Vec2{1, 1}));
}

TEST_F(PopupTest, WithoutButtonsTheThirdClickAfterTypingCloses) {
    PopupPresenter& p = open(false);
    for (int page = 0; page < 3; ++page) {
        // One second outlasts even the longest page, 0.6 s, so the click finds typing done and
        // turns the page.
        advance(1);
        ASSERT_EQ(p.Cursor(), page);
        ASSERT_EQ(p.Body->Value, kPages[page]);
        click(p);
        driver.Frame();
    }
    EXPECT_FALSE(result.has_value());  // the box shrinks first
    EXPECT_EQ(p.Body->Value, "");
    after(PopupPresenter::ScaleSeconds);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(gone());
}

TEST_F(PopupTest, AClickDuringTypingOnlyCompletesThePage) {
    PopupPresenter& p = open(false);
    // Most of the page's 0.3 s is still to run, so the first click fills the page and only the
    // second turns it.
    advance(0.05);
    click(p);
    EXPECT_EQ(p.Cursor(), 0);
    EXPECT_EQ(p.Body->Value, kPages[0]);
    click(p);
    EXPECT_EQ(p.Cursor(), 1);
    advance(0.1);
    EXPECT_TRUE(p.Typing());
    click(p);
    EXPECT_EQ(p.Body->Value, kPages[1]);
    click(p);
    click(p);  // completes the last page
    click(p);  // closes
    after(PopupPresenter::ScaleSeconds);
    EXPECT_EQ(result, false);
}

TEST_F(PopupTest, ButtonsShowOnlyOnceTheLastPageIsTypedOrCompleted) {
    for (bool completeByClick : {false, true}) {
        SCOPED_TRACE(completeByClick ? "completed by a click" : "typed out");
        // The first round leaves true here, which would fail the second round's no-answer check.
        result.reset();
        PopupPresenter& p = open(true);
        advance(1);
        click(p);
        EXPECT_FALSE(buttonsShown(p));
        advance(1);
        click(p);
        ASSERT_EQ(p.Cursor(), 2);
        EXPECT_FALSE(buttonsShown(p));
        if (completeByClick) {
            advance(0.05);
            EXPECT_FALSE(buttonsShown(p));
            click(p);
        } else {
            after(0.15);
        }
        EXPECT_TRUE(buttonsShown(p));
        // Clicks on the box no longer close it: only an answer does.
        click(p);
        advance(1);
        EXPECT_FALSE(result.has_value());
        EXPECT_TRUE(buttonsShown(p));
        ASSERT_TRUE(driver.Click(p.RightBtn->GetNode()));
        after(PopupPresenter::ScaleSeconds);
        EXPECT_EQ(result, true);
        EXPECT_TRUE(gone());
    }
}

TEST_F(PopupTest, TheLeftAnswerIsFalseAndAnswersCountOnce) {
    int calls = 0;
    PopupPresenter& p = PopupPresenter::Create(scene());
    p.Setup(Sprite{}, "", {"はい？"}, [&](bool r) {
        ++calls;
        result = r;
    });
    p.SetButton("No", "Yes");
    driver.Frame();
    click(p);
    ASSERT_TRUE(buttonsShown(p));
    // No frame runs between the three calls, so the later two reach a popup that is already
    // closing. Counting either would raise calls to 2, and the right answer would turn result
    // true.
    p.OnLeftClick();
    p.OnRightClick();
    p.OnSwallowClick();
    after(PopupPresenter::ScaleSeconds);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, false);
}

// Two clicks are enough to close a popup that has no page to type, and without buttons the answer
// is false.
TEST_F(PopupTest, WithNoPagesItStillOpensAndCloses) {
    PopupPresenter& p = PopupPresenter::Create(scene());
    p.Setup(Sprite{}, "Sister", {}, [this](bool r) { result = r; });
    driver.Frame();
    click(p);
    click(p);
    after(PopupPresenter::ScaleSeconds);
    EXPECT_EQ(result, false);
}

}  // namespace
}  // namespace hd::test
