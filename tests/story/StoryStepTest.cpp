/*
 * Plays inline scripts step by step and checks what a story shows, which branch it takes and what
 * state it keeps. Step passes over markers, saves and death messages in silence and stops at lines
 * to show or at a check; CheckDone then gives the answer, and the next Step enters the matching
 * branch. A load in a fail branch leads back to a check, and the check order decides which block
 * comes next. Faulty scripts throw from Step, and that must leave the story unchanged.
 */
#include <gtest/gtest.h>

#include "StoryTestUtil.h"

namespace hd {
namespace {

using test::parseScript;
using test::play;
using Lines = std::vector<std::string>;
constexpr auto V = SpecType::visual;
constexpr auto B = SpecType::body;
constexpr auto I = SpecType::intel;
constexpr auto L = SpecType::luck;

const char* const oneCheck = "始まり\ncheck body\nsuccess\nS\nfail\nF";
const char* const twoChecks =
    "始まり\ncheck body\nsuccess\nS\nfail\nF\ncheck luck\nsuccess\nS2\nfail\nF2";
const char* const fourBlocks =
    "始まり\nifDead 前\n"
    "check visual\nsuccess\nifDead V\nSV\nfail\nFV\n"
    "check body\nsuccess\nSB\nfail\nFB\n"
    "check intel\nsuccess\nSI\nfail\nFI\n"
    "check luck\nsuccess\nSL\nfail\nFL";
const char* const retry =
    "始まり\nsave\ncheck visual\nsuccess\nSV\nfail\nFV\nload\n"
    "check body\nsuccess\nSB\nfail\nFB\nload";

TEST(StoryStep, PlaysTheBranchOfTheCheck) {
    struct Case {
        const char* script;
        std::vector<SpecType> order;
        std::vector<bool> answers;
        Lines played;
    };
    // Missing answers count as failure. With the order body, visual the retry script fails body,
    // loads, and meets visual next because a played check moves to the end; after a second failure
    // body comes round again. A success marker directly followed by fail is an empty branch, so
    // only the check itself is listed.
    const Case cases[] = {
        {"一行だけ", {}, {}, {}},
        {"music a\n地の文", {}, {}, {"地の文"}},  // the first line is never played
        {oneCheck, {}, {true}, {"check:body", "S"}},
        {oneCheck, {}, {false}, {"check:body", "F"}},
        {twoChecks, {}, {true}, {"check:body", "S"}},
        {twoChecks, {}, {false}, {"check:body", "F"}},   // ends at the next check line
        {"始まり\nsuccess\nS\nfail\nF", {}, {}, {"F"}},  // no check yet: the fail branch
        {"始まり\ncheck body\nsuccess\nfail\nF", {}, {true}, {"check:body"}},
        {fourBlocks, {L, V, B, I}, {true}, {"check:luck", "SL"}},
        {fourBlocks, {}, {false}, {"check:visual", "FV"}},  // no order: the first block
        {"始まり\nsave\nifDead d\nsave\ncheck intel\nsuccess\nS\nfail\nF\nload",
         {},
         {false, true},
         {"check:intel", "F", "check:intel", "S"}},
        {retry, {B, V}, {false, true}, {"check:body", "FB", "check:visual", "SV"}},
        {retry,
         {B, V},
         {false, false, true},
         {"check:body", "FB", "check:visual", "FV", "check:body", "SB"}},
        {"a\ngauge heart\nliving\nchest\nshop\nfadeOut\ntext\nfadeIn\ngoal g\nmusic off",
         {},
         {},
         {"gauge", "living", "chest", "shop", "fadeOut", "text", "fadeIn", "goal", "music"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Story story = parseScript(c.script, c.order);
        EXPECT_EQ(play(story, c.answers), c.played);
        EXPECT_TRUE(story.IsDone());
        EXPECT_EQ(story.Step(), nullptr);  // and stays done
    }
}

TEST(StoryStep, CheckOrderPicksTheBlockAndRotates) {
    Story story = parseScript(fourBlocks, {L, V, B, I});
    const StoryLine* check = story.Step();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->As<StoryCheckLine>()->Spec, L);
    EXPECT_EQ(story.ScriptLine(story.Cursor()), 19);
    EXPECT_EQ(story.CheckOrder(), (std::vector<SpecType>{V, B, I, L}));
    // The skipped blocks were not played: no text, no death message of theirs.
    EXPECT_EQ(story.Text().Text(), "始まり");
    EXPECT_EQ(story.DeadMessage(), "前");
}

TEST(StoryStep, CheckStateAndDeathMessageFollowThePlay) {
    Story story = parseScript(
        "始まり\nsave\nifDead 前\ncheck body\nsuccess\nifDead 成\nS\nfail\nifDead 敗\nifDead "
        "敗2\nF\nload");
    story.Step();
    EXPECT_EQ(story.DeadMessage(), "前");
    story.CheckDone(false);
    EXPECT_EQ(story.CheckResult(), StoryCheckResultType::fail);
    EXPECT_EQ(test::describe(*story.Step()), "F");
    EXPECT_EQ(story.DeadMessage(), "敗2");  // the later message wins
    // The answer is used up by the step that enters the branch: fail becomes done, and load turns
    // it back to yet so that the check can be answered again.
    EXPECT_EQ(story.CheckResult(), StoryCheckResultType::done);
    EXPECT_EQ(story.Text().Text(), "F");
    story.Step();  // load: back to the check
    EXPECT_EQ(story.CheckResult(), StoryCheckResultType::yet);
    // 敗2 belonged to the failed try; after the load the message from before the check is in force
    // again.
    EXPECT_EQ(story.DeadMessage(), "前");
    story.CheckDone(true);
    EXPECT_EQ(test::describe(*story.Step()), "S");
    EXPECT_EQ(story.DeadMessage(), "成");
    EXPECT_EQ(story.Step(), nullptr);
    EXPECT_FALSE(story.IsEmpty());
    story.Clear();
    EXPECT_TRUE(story.IsEmpty());
    EXPECT_EQ(story.Step(), nullptr);
    EXPECT_TRUE(story.IsEmpty());
}

// The background in force is the meta's until a bg line is stepped over; a branch not
// taken changes nothing, and a retry keeps the picture already shown.
TEST(StoryStep, TheBackgroundFollowsThePlay) {
    struct Case {
        const char* script;
        std::vector<bool> answers;
        const char* before;
        const char* after;
    };
    // In the last case the failed try shows cave and the retry succeeds. Play ends at the fail
    // marker, so the bg line after load is not reached and cave stays.
    const Case cases[] = {
        {"始まり", {}, "", ""},
        {"meta 題 beach date\n始まり", {}, "beach", "beach"},
        {"meta 題 beach date\n始まり\nfadeOut\nbg beach_dusk\nfadeIn", {}, "beach", "beach_dusk"},
        {"meta 題 park date\n始まり\ncheck body\nsuccess\nbg park_dusk\nS\nfail\nF",
         {false},
         "park",
         "park"},
        {"始まり\nsave\ncheck body\nsuccess\nS\nfail\nbg cave\nF\nload\nbg 後",
         {false, true},
         "",
         "cave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Story story = parseScript(c.script);
        EXPECT_EQ(story.CurrentBackground(), c.before);
        play(story, c.answers);
        EXPECT_EQ(story.CurrentBackground(), c.after);
        EXPECT_EQ(story.WithCheckOrder({}).CurrentBackground(), c.before);  // from the top
    }
    // A copy plays on under the picture in force where it was taken.
    Story story = parseScript("meta 題 street date\n始まり\nbg street_dusk\n夕方");
    // This step passes the bg line and stops at 夕方, so the picture has changed by the time the
    // copy is taken.
    story.Step();
    const Story copy = story;
    EXPECT_EQ(copy.CurrentBackground(), "street_dusk");
    EXPECT_EQ(story.Background(), "street");  // the header stays the meta's
}

TEST(StoryStep, ScriptFaultsLeaveTheStoryWhereItWas) {
    struct Case {
        const char* script;
        std::vector<SpecType> order;
        std::vector<bool> answersBefore;  // checks answered before the faulty step
        int stepsBefore;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {oneCheck, {L, B}, {}, 0, 2, "no check luck block"},
        {"始まり\ncheck body\nsuccess\nS", {}, {false}, 1, 3, "no fail marker"},
        {"始まり\ncheck body\nfail\nF", {}, {true}, 1, 3, "no success marker"},
        {"始まり\nifDead x\nload", {}, {}, 0, 3, "no save before it"},
        {"始まり\nsave\nsuccess\nfail\nload", {}, {}, 0, 5, "no check in between"},
        // Found by fuzzing: a retry with lines but no check in it repeated forever.
        {"始まり\nsave\nchest\nload\ncheck luck", {}, {}, 1, 4, "no check in between"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Story story = parseScript(c.script, c.order);
        for (int i = 0; i < c.stepsBefore; ++i)
            story.Step();
        for (bool a : c.answersBefore)
            story.CheckDone(a);
        const int cursor = story.Cursor();
        const auto order = story.CheckOrder();
        const auto result = story.CheckResult();
        // The faulty step is tried twice: a throw must not move the story on, so the second try
        // has to fail in the same way.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                story.Step();
                ADD_FAILURE() << "no error";
            } catch (const StoryError& e) {
                EXPECT_EQ(e.Line, c.line);
                EXPECT_NE(e.Reason.find(c.reason), std::string::npos) << e.Reason;
            }
            EXPECT_EQ(story.Cursor(), cursor);
            EXPECT_EQ(story.CheckOrder(), order);
            EXPECT_EQ(story.CheckResult(), result);
            // The ifDead x case meets a message on the way to the faulty load, and even that must
            // not take hold when the step fails.
            EXPECT_EQ(story.DeadMessage(), "");
            EXPECT_EQ(story.Text().Text(), "始まり");
        }
    }
}

}  // namespace
}  // namespace hd
