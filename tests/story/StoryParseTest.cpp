/*
 * Parses short inline scripts and looks at the result before a single step is taken: the lines
 * with their texts and speakers, the meta header, and the script line numbers. Most tables run
 * through parseScript, while the tests of speaking heroes and floors call Story::FromText with its
 * extra arguments. Faulty scripts must throw StoryError with the line counted from the top of the
 * text.
 */
#include <gtest/gtest.h>

#include "StoryTestUtil.h"

namespace hd {
namespace {

using test::describe;
using test::parseScript;

std::vector<std::string> kinds(const Story& story) {
    std::vector<std::string> out;
    for (const auto& line : story.Lines())
        out.push_back(describe(*line));
    return out;
}

// What one script line must parse to. A hero of -1 with an empty balloon is narration; a script
// can also write -1 itself and keep its balloon.
struct TextCase {
    std::string line;
    std::string text;
    int hero;
    std::string balloon;
    std::string emoticon;
};

TEST(StoryParse, CharacterAndNarrationLines) {
    // Blanks split a character line into hero, balloon, text and emoticon, and further words are
    // dropped: "+2 < a ! surplus" gives hero 2, text "a" and emoticon "!". Tabs and full-width
    // spaces do not split. A first word that is no int, such as 3a or 99999999999, turns the whole
    // line into narration, which keeps its leading blanks.
    const TextCase cases[] = {
        {"3 < よし !", "よし", 3, "<", "!"},
        {"3 ( よし", "(よし)", 3, "(", ""},
        {"  -1   < 二つ   空白 ", "二つ", -1, "<", "空白"},
        {"+2 < a ! surplus", "a", 2, "<", "!"},
        {"0 < タブ\tも　全角も", "タブ\tも　全角も", 0, "<", ""},
        {"0 < {player}と{target}", "ハルとミオ", 0, "<", ""},
        {"森の中 // 注釈ではない", "森の中 // 注釈ではない", -1, "", ""},
        {"  字下げは残る", "  字下げは残る", -1, "", ""},
        {"{player}は{target}と{player}", "ハルはミオとハル", -1, "", ""},
        {"Text は物語", "Text は物語", -1, "", ""},
        {"99999999999 < 大きすぎる数は地の文", "99999999999 < 大きすぎる数は地の文", -1, "", ""},
        {"3a < 数字で始まる語", "3a < 数字で始まる語", -1, "", ""},
        {"行末がCRLF\r", "行末がCRLF", -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Story story = parseScript(c.line);
        ASSERT_EQ(story.Lines().size(), 1u);
        auto* t = story.Lines()[0]->As<StoryTextLine>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text(), c.text);
        EXPECT_EQ(t->HeroID(), c.hero);
        EXPECT_EQ(t->Balloon(), c.balloon);
        EXPECT_EQ(t->Emoticon(), c.emoticon);
        EXPECT_EQ(story.Text().Text(), c.text);  // a first text line is shown at once
    }
}

TEST(StoryParse, PlayerAndTargetSpeakAsTheRunsHeroes) {
    const TextCase cases[] = {
        {"{target} < 今日もがんばろうね ^", "今日もがんばろうね", 2, "<", "^"},
        {"{player} ( {target}は元気かな", "(ミオは元気かな)", 4, "(", ""},
        {"{target}が笑った。", "ミオが笑った。", -1, "", ""},
        {"{target}< くっついた", "ミオ< くっついた", -1, "", ""},
        {"{other} < 知らない名前", "{other} < 知らない名前", -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The last two arguments are the heroes that {player} and {target} speak as, here 4 and 2.
        // The placeholder must stand alone before the balloon: "{target}<" without a blank is
        // narration with the name filled in.
        Story story = Story::FromText(c.line, "ハル", "ミオ", {}, "t", 1, 4, 2);
        auto* t = story.Lines()[0]->As<StoryTextLine>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text(), c.text);
        EXPECT_EQ(t->HeroID(), c.hero);
        EXPECT_EQ(t->Balloon(), c.balloon);
        EXPECT_EQ(t->Emoticon(), c.emoticon);
    }
    // Actor lists a hero once, in order of first speech: the lines speak as 2, 4 and 2 again,
    // which leaves 2, 4.
    Story both = Story::FromText("{target} < a\n{player} < b\n2 < c", "", "", {}, "t", 1, 4, 2);
    EXPECT_EQ(both.Actor(), (std::vector<int>{2, 4}));
}

// "{floor}" reads as the place word of the day's floor wherever the names are filled;
// picture and music names and the header keep it as written.
TEST(StoryParse, FloorIsThePlaceOfTheDay) {
    // The meta line goes to the header and is no entry of Lines(), so index 0 is the narration
    // after it and the bg line is index 2.
    const std::string script =
        "meta {floor} bg_{floor} daily\n{floor}の空気にも慣れてきたね\n"
        "{target} < {player}、{floor}に来てから元気だね\nbg {floor}\nifDead {floor}で倒れた\n"
        "goal {floor}の頂上";
    for (const char* floor : {"森", "洞窟", "塔", "城"}) {
        SCOPED_TRACE(floor);
        Story story = Story::FromText(script, "ハル", "ミオ", {}, "t", 1, 4, 2, floor);
        const std::string word = floor;
        EXPECT_EQ(story.Text().Text(), word + "の空気にも慣れてきたね");
        EXPECT_EQ(story.Lines()[1]->As<StoryTextLine>()->Text(),
                  "ハル、" + word + "に来てから元気だね");
        EXPECT_EQ(story.Lines()[2]->As<StoryBgLine>()->Name(), "{floor}");
        EXPECT_EQ(story.Lines()[3]->As<StoryIfDeadLine>()->Message(), word + "で倒れた");
        EXPECT_EQ(story.Lines()[4]->As<StoryGoalLine>()->Message(), word + "の頂上");
        EXPECT_EQ(story.Title(), "{floor}");
    }
    // Outside a run only the filled texts must not ask for a floor.
    EXPECT_EQ(parseScript("bg {floor}\n{flooring}").Lines().size(), 2u);
}

TEST(StoryParse, CommentsBlocksAndBareKinds) {
    struct Case {
        std::string script;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"  // 注釈\n\n   \nmusic a", {"music"}},
        {"/*\nmeta T B m\n0 < x\n*/\nmusic a", {"music"}},
        {"*/\nmusic a", {"music"}},
        {"/* 続きの語も\nmusic a\n*/\nfadeIn", {"fadeIn"}},
        {"/*\n/*\nmusic a\n*/\nfadeOut\n*/", {"fadeOut"}},
        {"text 余分 な 語\nliving x\nchest\nshop\nsave\nload\nsuccess\nfail",
         {"text", "living", "chest", "shop", "save", "load", "success", "fail"}},
        {"check luck\nifDead 死\ngoal {target}へ", {"check:luck", "ifDead", "goal"}},
        {"bg beach_dusk 余分\nBg beach", {"bg", "Bg beach"}},  // case matters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Story story = parseScript(c.script);
        EXPECT_EQ(kinds(story), c.lines);
        EXPECT_FALSE(story.Title().has_value());
    }
    // A bare "text" is a typed line with nothing to show, not a text line.
    Story bare = parseScript("text 余分\n0 < x");
    EXPECT_EQ(bare.Lines()[0]->As<StoryTextLine>(), nullptr);
    EXPECT_EQ(bare.Text().Text(), "");
    // bg keeps its picture name as written, placeholders and all.
    Story bg = parseScript("bg {player}_dusk");
    EXPECT_EQ(bg.Lines()[0]->As<StoryBgLine>()->Name(), "{player}_dusk");
}

TEST(StoryParse, MetaHeader) {
    struct Case {
        std::string line;
        std::optional<std::string> music;
        bool curtain;
    };
    const Case cases[] = {
        {"meta 題 bg silent", std::nullopt, false},
        {"meta 題 bg daily curtainOn", "daily", true},
        {"meta 題 bg daily CurtainOn", "daily", false},
        {"meta 題 bg daily curtainOn surplus", "daily", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Story story = parseScript(c.line + "\nfadeIn");
        EXPECT_EQ(story.Title(), "題");
        EXPECT_EQ(story.Background(), "bg");
        EXPECT_EQ(story.Music(), c.music);
        EXPECT_EQ(story.Curtain(), c.curtain);
    }
    // A later meta replaces the whole header. Music and curtain fall back to none and false
    // instead of keeping the values of the first meta.
    Story later = parseScript("meta {player} a m curtainOn\nfadeIn\nmeta {target} b silent");
    EXPECT_EQ(later.Title(), "{target}");  // no placeholders in the header
    EXPECT_EQ(later.Background(), "b");
    EXPECT_FALSE(later.Music().has_value());
    EXPECT_FALSE(later.Curtain());
}

TEST(StoryParse, GaugeSetsIgnoreUnknownWordsAndRepeats) {
    Story story = parseScript("gauge heart money luck luck 体力\ngauge");
    auto* g = story.Lines()[0]->As<StoryGaugeLine>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Lifes(), (std::set<LifeType>{LifeType::heart, LifeType::money}));
    EXPECT_EQ(g->Specs(), (std::set<SpecType>{SpecType::luck}));
    auto* empty = story.Lines()[1]->As<StoryGaugeLine>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Lifes().empty() && empty->Specs().empty());
}

TEST(StoryParse, HeaderActorsAndFirstLine) {
    // The byte-order mark escape must be followed by a character that is no hex digit, as the m of
    // meta is; otherwise the compiler would read it as part of \xBF.
    Story story = parseScript(
        "\xEF\xBB\xBFmeta 朝 room daily\r\nmusic off\r\n3 < a\r\n地の文\r\n1 ( b\r\n3 < c\r\n"
        "ifDead {player}は倒れた\r\n");
    EXPECT_EQ(story.Title(), "朝");  // byte-order mark and CRLF do not get in the way
    EXPECT_EQ(story.Music(), "daily");
    EXPECT_EQ(story.Actor(), (std::vector<int>{3, 1}));
    EXPECT_EQ(story.Text().Text(), "");  // the first line is music: nothing to show
    EXPECT_EQ(story.Text().HeroID(), -1);
    EXPECT_EQ(story.Lines()[0]->As<StoryMusicLine>()->Name(), "off");
    EXPECT_EQ(story.Lines().back()->As<StoryIfDeadLine>()->Message(), "ハルは倒れた");
    EXPECT_EQ(story.ScriptLine(1), 3);
    EXPECT_EQ(story.Cursor(), 0);
    EXPECT_EQ(story.CheckResult(), StoryCheckResultType::yet);
}

TEST(StoryParse, MalformedScriptsNameTheLine) {
    struct Case {
        std::string script;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"地の文\n3 <", 2, "character line"},
        {"fadeIn\n\nmeta a b", 3, "meta needs"},
        {"music", 1, "music needs"},
        {"地の文\nbg ", 2, "bg needs"},
        {"check", 1, "check needs"},
        {"check power", 1, "not 'power'"},
        {"check Luck", 1, "not 'Luck'"},
        {"地の文\n{target} < やあ", 2, "no hero plays"},
        {"地の文\n\n{floor}に着いた", 3, "played on no floor"},
        {"0 < {floor}だ", 1, "played on no floor"},
        {"地の文\nifDead {player}は{floor}で", 2, "played on no floor"},
        {"ifDead", 1, "ifDead needs"},
        {"goal  ", 1, "goal needs"},
        {"// 注釈\nmeta a b c\n/*\n0 < x\n*/", 0, "no line to play"},
        {"", 0, "no line to play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            parseScript(c.script);
            ADD_FAILURE() << "no error";
        } catch (const StoryError& e) {
            EXPECT_EQ(e.StoryID, "t");
            EXPECT_EQ(e.Line, c.line);
            EXPECT_NE(e.Reason.find(c.reason), std::string::npos) << e.Reason;
        }
    }
    try {
        Story::FromText("fadeIn\n7", "", "", {}, "3/date/1");
        ADD_FAILURE() << "no error";
    } catch (const StoryError& e) {
        // rfind with start 0 can match only at the very front, so this tests for a prefix; the
        // reason after it is left open.
        EXPECT_EQ(std::string(e.what()).rfind("story 3/date/1, line 2: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace hd
