/*
 * Tests the two logs of a run: the story log, which mixes spoken lines, narration and dice checks,
 * and the spec log, which tells how the hero's abilities grew. LogEntries merges lines and checks
 * into one list, and SetLog turns that list into rows. SpecLogRow turns one gain into text, or
 * into nothing when no ability moved, and BuildSpecLog makes rows from the run's gains. Both logs
 * fade in and out and hold an entry on the shared back-key stack while open, so the closing tests
 * run the same cases over both and watch that stack.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModalFixture.h"
#include "StatsPanelFixture.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "run/log/LogEntry.h"
#include "run/log/LogItem.h"
#include "run/log/LogPresenter.h"
#include "run/log/SpecLogPresenter.h"
#include "story/TextFormat.h"
#include "support/CrowdedTexts.h"

namespace hd::test {
namespace {

using Line = Story::TextLine;

// Hero -1 stands for no speaker, so the row gets neither portrait nor name.
Line narration(std::string text) {
    return Line(std::move(text), -1, "", "");
}
Line spoken(int hero, std::string text) {
    return Line(std::move(text), hero, "<", "");
}

// A run whose growth log the test writes.
class LoggedRun : public WrittenRun {
public:
    using WrittenRun::WrittenRun;
    // Log() hands out this very vector, so a test fills it before building the spec log that is to
    // show it.
    std::vector<GainSpec> Gains;
    const std::vector<GainSpec>& Log() const override { return Gains; }
};

// A placeholder counts as not shown, so an image that merely has something in it does not pass.
bool shows(const Image& image) {
    return image.Picture && !image.Picture.Placeholder;
}

class LogTest : public ModalTest {
public:
    // The members are public because the openers storyLog and specLog are free functions that
    // reach into the fixture.
    LogTest() : run(level) { driver.GetApp().Res().Strict = true; }

    LogPresenter& openLog(const std::vector<LogEntry>& entries) {
        LogPresenter& log = BuildLog(scene(), items);
        log.SetLog(entries);
        return log;
    }
    std::vector<LogEntry> lines(int n) {
        std::vector<LogEntry> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(i % 3 == 0 ? narration("ナレーション " + std::to_string(i))
                                        : spoken(i % 3, "せりふ " + std::to_string(i)));
        return out;
    }
    // Fits only the rows of spoken or narrated lines; a check's row carries a LogCheckItem
    // instead.
    static LogItem& item(LogPresenter& log, std::size_t i) {
        return *log.Log->Child(i).Get<LogItem>();
    }
    void bothLogs(const std::string& prefix, const std::function<void(Node&)>& each);
    LoggedRun run;
};

TEST_F(LogTest, ASpeakerRowShowsPortraitAndNameANarrationRowNeither) {
    LogPresenter& log = openLog({spoken(1, "よし、行こう"), narration("風が吹いた。")});
    driver.Frame();
    LogItem& hero = item(log, 0);
    EXPECT_TRUE(hero.Icon->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(shows(*hero.Icon));
    EXPECT_TRUE(hero.Name->GetNode().ActiveInHierarchy());
    EXPECT_EQ(hero.Name->Value, items.Hero(1).Name);
    EXPECT_EQ(hero.Message->Value, "よし、行こう");
    LogItem& story = item(log, 1);
    EXPECT_FALSE(story.Icon->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(story.Name->GetNode().ActiveInHierarchy());
    EXPECT_EQ(story.Message->Value, "風が吹いた。");
}

TEST_F(LogTest, ALongLineWrapsInsideItsRowAndIsNeverCut) {
    std::string longLine;
    for (int i = 0; i < 6; ++i)
        longLine += "雨の音を聞きながら、ふたりは古い地図を広げた。";
    LogPresenter& log = openLog({spoken(2, longLine), narration(longLine)});
    driver.Frame();
    driver.Layout();
    // The words take what the portrait leaves; they never squeeze it.
    EXPECT_EQ(item(log, 0).Icon->GetNode().Size().x, LogItem::IconSize);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Text& message = *item(log, i).Message;
        const Rect box = message.GetNode().WorldRect();
        // Wraps the text again at the width the layout gave it, to learn how many lines the box
        // has to hold. Four lines of size 20 need a box 80 high, with half a unit allowed for
        // rounding.
        const auto wrapped = message.Lines(box.W);
        EXPECT_GE(wrapped.size(), 4u);
        // Every wrapped line fits in the text's own box, and the box in the row.
        EXPECT_GE(box.H + 0.5f, wrapped.size() * message.Size);
        const Rect row = log.Log->Child(i).WorldRect();
        // Y is the lower edge and grows upwards, so this keeps the last line from running out
        // under the row.
        EXPECT_GE(box.Y + 0.5f, row.Y);
        EXPECT_LE(box.Right(), log.Scroll->GetNode().WorldRect().Right() + 0.5f);
    }
}

TEST_F(LogTest, AShortLogStaysAtItsTopALongOneOpensAtItsLastLine) {
    for (int n : {3, 40}) {
        SCOPED_TRACE(n);
        // Starts each round with an empty stack, so the checks on it speak of this round's log
        // alone.
        BackState::Shared().Clear();
        LogPresenter& log = openLog(lines(n));
        // Built outside a frame: the first frame's update comes before any layout.
        EXPECT_TRUE(BackState::Shared().Empty());
        // The first frame updates before there is a layout to scroll by, so a second one is run
        // before the position is judged.
        driver.Frame();
        driver.Frame();
        EXPECT_FALSE(BackState::Shared().Empty());
        driver.Layout();
        const Rect view = log.Scroll->GetNode().WorldRect();
        const Rect first = log.Log->Child(0).WorldRect();
        const Rect last = log.Log->Child(n - 1).WorldRect();
        if (n == 3) {
            EXPECT_EQ(log.Log->AnchoredPosition.y, 0);
            EXPECT_LE(first.Top(), view.Top());
        } else {
            EXPECT_GT(first.Y, view.Top());  // the first line is above, out of view
            EXPECT_GE(last.Y, view.Y);       // the last is whole, at the bottom
            // Up to 40 units may lie between the last row and the lower edge of the view, which
            // leaves room for padding.
            EXPECT_LT(last.Y, view.Y + 40);
            EXPECT_NEAR(log.Scroll->NormalizedPosition().y, 0, 1e-3);
        }
        // The node is freed at the frame's safe point, so a frame has to pass before the next
        // round builds its own log.
        log.GetNode().Destroy();
        driver.Frame();
    }
}

TEST_F(LogTest, ACheckRowShowsTheSpecTheFacesTheRelicsAndTheSumAgainstTheGoal) {
    // The dice give 3 + 5 + 1 and relic 4 adds 2, which makes 11 against a goal of 12, so the
    // check failed. The closing 1 is the number of lines played before it, which puts its row
    // between the two lines.
    LogCheck check{SpecType::body, 12, {3, 5, 1}, {{4, 2}}, false, 1};
    EXPECT_EQ(check.Sum(), 11);
    LogPresenter& log = openLog(LogEntries({narration("まえ"), narration("あと")}, {check}));
    driver.Frame();
    ASSERT_EQ(log.Log->ChildCount(), 3u);
    EXPECT_EQ(item(log, 0).Message->Value, "まえ");
    EXPECT_EQ(item(log, 2).Message->Value, "あと");
    auto* row = log.Log->Child(1).Get<LogCheckItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Title->Value, Format(text.DiceCheckTitle, {text.Spec.Body.Name}));
    ASSERT_EQ(row->Dice->ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(shows(*row->Dice->Child(i).Get<Image>()));
    ASSERT_EQ(row->Relics->ChildCount(), 1u);
    EXPECT_EQ(row->Relics->Child(0).Find("Gain")->Get<Text>()->Value, "+2");
    EXPECT_EQ(row->Result->Value, text.DiceCheckRoll + " 11  " + text.DiceCheckGoal + " 12  ×");

    // A check without relics hides its relic row rather than leaving an empty one. It is added at
    // the end, after the rows already there.
    log.AddCheck({SpecType::luck, 4, {6}, {}, true, 2});
    ASSERT_EQ(log.Log->ChildCount(), 4u);
    auto* added = log.Log->Child(3).Get<LogCheckItem>();
    EXPECT_FALSE(added->Relics->ActiveSelf());
    EXPECT_EQ(added->Result->Value, text.DiceCheckRoll + " 6  " + text.DiceCheckGoal + " 4  ○");
}

TEST_F(LogTest, ChecksTakeTheirPlaceAmongTheLinesInTheOrderPlayed) {
    // The goal serves as a tag that tells the checks apart in the resulting order.
    auto at = [](std::size_t after, int32_t goal) {
        return LogCheck{SpecType::intel, goal, {1}, {}, true, after};
    };
    const std::vector<Line> shown = {narration("a"), narration("b")};
    const std::vector<LogEntry> entries =
        LogEntries(shown, {at(2, 3), at(0, 1), at(9, 4), at(0, 2)});
    std::string order;
    for (const LogEntry& e : entries) {
        if (const auto* line = std::get_if<Line>(&e))
            order += line->Text();
        else
            order += std::to_string(std::get<LogCheck>(e).Goal);
    }
    // Checks 1 and 2 came before any line and keep the order they were given in. Check 3 came
    // after both lines, and check 4, whose position 9 lies past the end, still lands last instead
    // of being lost.
    EXPECT_EQ(order, "12ab34");
}

// Builds one of the two logs and gives its node and its close control.
struct Opened {
    // May point to a freed node once the log has closed, so after that it is only compared by
    // address.
    Node* node;
    // Calls the log's own handler through a reference to it, so it may run only while the log
    // still exists, its closing fade included.
    std::function<void()> close;
};
using Opener = std::function<Opened(LogTest&)>;

// Runs each case once per opener, so a rule tested here has to hold for both logs.
class LogCloseTest : public LogTest, public ::testing::WithParamInterface<Opener> {};

Opened storyLog(LogTest& t) {
    LogPresenter& log = BuildLog(t.scene(), t.items);
    log.SetLog(std::vector<Line>{narration("一行だけ。")});
    return {&log.GetNode(), [&log] { log.OnCloseClick(); }};
}

Opened specLog(LogTest& t) {
    SpecLogPresenter& log = BuildSpecLog(t.scene(), t.run, t.items, t.text);
    // The handler has another name here than in the story log; Opened hides the difference from
    // the tests.
    return {&log.GetNode(), [&log] { log.OnBackClick(); }};
}

// Whether n is still in the tree below root, found by address alone: a node freed at the
// frame's safe point must not be read.
bool inTree(const Node& root, const Node* n) {
    if (&root == n)
        return true;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (inTree(root.Child(i), n))
            return true;
    }
    return false;
}

TEST_P(LogCloseTest, TheButtonClosesOnceAndTheBackKeyDuringTheCloseReachesNothingBelow) {
    int below = 0;
    // Stands for the screen under the log: its count rises only when a back key gets past the log.
    BackState::Shared().Push([&below] { ++below; });
    Opened log = GetParam()(*this);
    after(LogScreen::FadeSeconds);
    EXPECT_TRUE(driver.Click(*log.node->Find("Header/Close")));
    // Falls into the closing fade. Its result is left unchecked, since all that matters is that it
    // neither closes twice nor lets the next back key through.
    driver.Click(*log.node->Find("Header/Close"));
    BackState::Shared().Invoke();
    EXPECT_EQ(below, 0);
    EXPECT_FALSE(log.node->Destroyed());
    after(LogScreen::FadeSeconds);
    EXPECT_FALSE(inTree(scene(), log.node));
    BackState::Shared().Invoke();
    EXPECT_EQ(below, 1);  // the log gave its one entry up
}

TEST_P(LogCloseTest, TheBackKeyClosesItLikeItsCloseControl) {
    Opened log = GetParam()(*this);
    after(LogScreen::FadeSeconds);
    // Three requests to close in a row. The log is gone after a single fade, so the later two must
    // not start it over, and the stack ends up empty.
    BackState::Shared().Invoke();
    BackState::Shared().Invoke();
    log.close();
    after(LogScreen::FadeSeconds);
    EXPECT_FALSE(inTree(scene(), log.node));
    EXPECT_TRUE(BackState::Shared().Empty());
}

INSTANTIATE_TEST_SUITE_P(BothLogs, LogCloseTest, ::testing::Values(storyLog, specLog),
                         [](const auto& info) {
                             // The names follow the order of the openers in Values, so both have
                             // to change together.
                             return std::string(info.index == 0 ? "Story" : "Spec");
                         });

// The first spec holds the amounts gained, the second the values reached, so the old value is
// their difference.
GainSpec gain(Spec by, Spec to, CardType card, std::optional<std::vector<int32_t>> relic = {}) {
    return {by, to, card, std::move(relic)};
}

TEST_F(LogTest, ASpecRowNamesEachSpecThatMovedFromOldToNewAndItsCause) {
    const std::string& V = text.Spec.Visual.Name;
    const std::string& B = text.Spec.Body.Name;
    const std::string& L = text.Spec.Luck.Name;
    const std::string relics = items.Relic(3).Name + "," + items.Relic(0).Name;
    struct Case {
        const char* what;
        GainSpec gain;
        // Empty where no row is expected. In the second case visual goes from 10 - 3 = 7 to 10 and
        // luck from 4 + 1 = 5 to 4; the two follow each other directly, with one cause at the end.
        std::optional<std::string> row;
    };
    const Case cases[] = {
        {"one spec, the card", gain({0, 2, 0, 0}, {5, 7, 3, 1}, CardType::body),
         B + ": 5=>7 (" + text.Card.Body + ")"},
        {"several specs, no separator", gain({3, 0, 0, -1}, {10, 2, 2, 4}, CardType::date),
         V + ": 7=>10" + L + ": 5=>4 (" + text.Card.Date + ")"},
        {"relics joined by commas", gain({0, 0, 0, 2}, {0, 0, 0, 2}, CardType::rest, {{3, 0}}),
         L + ": 0=>2 (" + relics + ")"},
        {"no relic in the list: the card", gain({1, 0, 0, 0}, {1, 0, 0, 0}, CardType::chest, {{}}),
         V + ": 0=>1 (" + text.Card.Chest + ")"},
        {"nothing moved", gain({}, {4, 4, 4, 4}, CardType::luck), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpecLogRow(c.gain, items, text), c.row);
    }
}

TEST_F(LogTest, TheSpecLogHasARowPerGainThatMovedASpecAndTheBackEntryAfterThem) {
    // A run scene just opened (the app restarted mid-run) has no gains yet.
    EXPECT_EQ(BuildSpecLog(scene(), run, items, text).Logs->ChildCount(), 0u);
    // Drops what the first log may have left, so that the next check sees only the second log's
    // entry.
    BackState::Shared().Clear();
    run.Gains = {gain({0, 2, 0, 0}, {5, 7, 3, 1}, CardType::body),
                 gain({}, {5, 7, 3, 1}, CardType::work_visual),
                 gain({0, 0, 1, 0}, {5, 7, 4, 1}, CardType::intel)};
    SpecLogPresenter& log = BuildSpecLog(scene(), run, items, text);
    // The entry is there as soon as the spec log is built, while the story log takes its own only
    // once frames run.
    EXPECT_FALSE(BackState::Shared().Empty());
    // The middle gain moved nothing and gets no row, so the second row belongs to gain 2.
    ASSERT_EQ(log.Logs->ChildCount(), 2u);
    EXPECT_EQ(log.Logs->Child(0).Get<Text>()->Value, *SpecLogRow(run.Gains[0], items, text));
    EXPECT_EQ(log.Logs->Child(1).Get<Text>()->Value, *SpecLogRow(run.Gains[2], items, text));
    EXPECT_EQ(log.Title->Value, text.MenuLog);
}

// Both logs filled as a day's play leaves them, each shot once it has faded in; check
// each gets every open log.
void LogTest::bothLogs(const std::string& prefix, const std::function<void(Node&)>& each) {
    std::vector<Line> shown = {
        narration("朝の酒場は、まだ静かだった。"),
        spoken(0, "今日はどこへ行こうか。地図を見ながら決めよう。"),
        spoken(1, "体を鍛えるなら、裏山の石段がいいよ。百段あるけど、君ならきっと登れる。"),
        narration("ふたりは石段の下に立った。見上げると、てっぺんは霧の中だった。"),
        spoken(0, "……よし、行こう！"),
        narration("結果は——"),
        spoken(1, "すごい！ 一度も休まなかったね。"),
        spoken(2, "ふん、まぐれよ。次はわたしが勝つんだから。"),
        narration("夕日が石段を赤く染めていた。"),
    };
    // The dice make 15 and the relics add 3, so 18 beats the goal of 14. After five lines, the row
    // falls just before the line that announces the result.
    LogCheck check{SpecType::body, 14, {3, 6, 2, 4}, {{1, 2}, {5, 1}}, true, 5};
    openLog(LogEntries(shown, {check}));
    driver.Frame();
    after(LogScreen::FadeSeconds);
    shoot(prefix + "log_story");
    each(*scene().Find("Log"));
    // Takes the story log away before the spec log is built, so that the second shot does not show
    // both.
    scene().Find("Log")->Destroy();

    // An odd i raises the first ability by 1 and a multiple of three the second by 2, so rows with
    // one change (i = 1) stand beside rows with two (i = 3).
    for (int i = 0; i < 14; ++i)
        run.Gains.push_back(gain(
            {i % 2, i % 3 == 0 ? 2 : 0, 0, i == 5 ? 1 : 0}, {10 + i, 20 + i, 5, 3 + i},
            CardType::body, i == 4 ? std::optional<std::vector<int32_t>>{{1, 2}} : std::nullopt));
    Node& spec = BuildSpecLog(scene(), run, items, text).GetNode();
    after(LogScreen::FadeSeconds);
    shoot(prefix + "log_spec");
    each(spec);
}

TEST_F(LogTest, ScreenshotsOfBothLogs) {
    bothLogs("", [](Node&) {});
}

TEST_F(LogTest, AtTheLargestTextBothLogsKeepTheirWordsInside) {
    // Has to come before the logs are built, so that their rows are made at the large size.
    applyLargestText();
    bothLogs("large_", [](Node& log) { EXPECT_EQ(crowdedTexts(log), "") << log.Name; });
}

}  // namespace
}  // namespace hd::test
