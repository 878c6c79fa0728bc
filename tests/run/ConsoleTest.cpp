/*
 * Tests the story console, which types a text letter by letter and decides what a click means.
 * PushText starts the typing, and a story line also sets the speaker and enters the log. Each Step
 * then does the first thing that is still open: finish the typing, run one queued action, or move
 * the story on. Only the last of these returns a line, so a null result tells that the console
 * used up the click itself.
 */
#include "run/story/ConsolePresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "story/TextManager.h"

namespace hd::test {
namespace {

// Forty letters of Japanese: two seconds at 20 a second.
const std::string kForty =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり";

class ConsoleTest : public ViewTest {
protected:
    ConsoleTest() : texts(driver.GetApp().Res().Reader()), console(BuildConsole(scene(), &texts)) {}

    // Declared before the console because the constructor passes its address to BuildConsole, and
    // members are initialized in the order of declaration.
    TextManager texts;
    ConsolePresenter& console;
    // The names of the callbacks in the order they ran.
    std::vector<std::string> trail;
};

TEST_F(ConsoleTest, FortyLettersTypeInTwoSecondsOrInAFifthOfThatWhenQuick) {
    for (bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick" : "normal");
        double seconds = quick ? 0.4 : 2.0;
        console.Quick = quick;
        bool done = false;
        console.PushText(kForty, [&] { done = true; });
        advance(seconds / 2);
        EXPECT_EQ(console.Body->Value, kForty.substr(0, 20 * 3));  // 3 bytes a letter
        advance(seconds / 2 - 0.02);
        EXPECT_FALSE(done);
        after(0.02);
        EXPECT_TRUE(done);
        EXPECT_EQ(console.Body->Value, kForty);
    }
}

TEST_F(ConsoleTest, SwitchingQuickLeavesATextTypingAtItsPace) {
    console.PushText(kForty);
    // The pace is fixed when the text is pushed: were it read while typing, the rest would finish
    // at the quick pace, well inside the first second.
    console.Quick = true;
    after(1);
    EXPECT_TRUE(console.Typing());
    after(1);
    EXPECT_FALSE(console.Typing());
}

TEST_F(ConsoleTest, AStoryLineShowsItsSpeakerAndIsLoggedAPlainTextIsNot) {
    console.PushText(Story::TextLine("よし", 1, "<", "!"));
    EXPECT_TRUE(console.Console->ActiveSelf());
    EXPECT_TRUE(console.Icon->GetNode().ActiveSelf());
    EXPECT_TRUE(console.Head->GetNode().ActiveInHierarchy());
    EXPECT_EQ(console.Head->Value, texts.Hero(1).Name);
    EXPECT_FALSE(console.Head->Value.empty());

    console.PushText(Story::TextLine("森は静かだ", -1, "", ""));
    EXPECT_FALSE(console.Icon->GetNode().ActiveSelf());
    EXPECT_FALSE(console.Head->GetNode().ActiveInHierarchy());

    console.PushText("生活費を払った");
    // Three texts were pushed, but the plain string leaves no entry.
    ASSERT_EQ(console.Log.size(), 2u);
    EXPECT_EQ(console.Log[0].Text(), "よし");
    EXPECT_EQ(console.Log[1].HeroID(), -1);

    console.Hide();
    EXPECT_FALSE(console.Console->ActiveSelf());
}

TEST_F(ConsoleTest, AClickCompletesTheTextThenRunsQueuedActionsThenStepsTheStory) {
    Story story = Story::FromText("最初の行\n次の行", "ハル", "ミオ", {});
    console.StartStory(&story);
    console.PushText(kForty, [&] { trail.push_back("typed"); });
    console.AddStepActionLast([&] { trail.push_back("a"); });
    console.AddStepActionLast([&] { trail.push_back("b"); });
    // Queued last but put in front, so it runs before "a" and "b".
    console.AddStepActionFirst([&] { trail.push_back("first"); });
    advance(0.1);

    EXPECT_EQ(console.Step(), nullptr);
    EXPECT_EQ(trail, (std::vector<std::string>{"typed"}));  // inside the click
    EXPECT_EQ(console.Body->Value, kForty);
    EXPECT_EQ(console.Step(), nullptr);
    EXPECT_EQ(console.Step(), nullptr);
    EXPECT_EQ(console.Step(), nullptr);
    EXPECT_EQ(trail, (std::vector<std::string>{"typed", "first", "a", "b"}));
    EXPECT_EQ(story.Cursor(), 0);

    // The story stood on its first line, at cursor 0, so the first step that reaches it gives the
    // second line.
    const Story::Line* line = console.Step();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->As<Story::TextLine>()->Text(), "次の行");
    EXPECT_FALSE(console.StepPresentation());  // nothing left for the console
}

}  // namespace
}  // namespace hd::test
