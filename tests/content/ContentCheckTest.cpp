/*
 * Runs the content checker against sound and damaged data. CheckContent reads a source, either the
 * real data folder or an in-memory ContentFixture, and returns a report whose problems carry a
 * file and a message. The sound tests want that list empty; the table of broken cases feeds one
 * parameterised test that damages a new fixture, checks it and looks for the expected file and
 * message. The spacing rule and the hall layout are also tested directly, through PunctuationFault
 * and CheckHallLayout, without a whole content check.
 */
#include "content/ContentCheck.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "content/HallCheck.h"
#include "content/TextCheck.h"

namespace hd {
namespace {

// Joins the report's problems, one to a line, as the text of a failed expectation, so a failure
// shows what was reported and not just that the list was not empty.
std::string lines(const ContentReport& report) {
    std::string s;
    for (const auto& p : report.Problems())
        s += p.Line() + "\n";
    return s;
}

TEST(ContentCheck, TheGameDataIsSound) {
    const ContentReport report = CheckContent(std::filesystem::path(HD_SOURCE_DATA_DIR));
    EXPECT_TRUE(report.Problems().empty()) << lines(report);
    // A check that visited no stories would report no problems either, so the count has to show
    // that the scripts were really read.
    EXPECT_GT(report.Stories, 100);
}

// The baseline for the broken cases below: the unedited fixture reports nothing, so a problem
// found there comes from that case's edit.
TEST(ContentCheck, TheTwoHeroFixtureIsSound) {
    const test::ContentFixture fixture;
    const ContentReport report = CheckContent(fixture);
    EXPECT_TRUE(report.Problems().empty()) << lines(report);
    // 11 card stories, 2 dates, 2 × 4 bosses and the prologue.
    EXPECT_EQ(report.Stories, 22);
}

// A retry loop that only ends at a success, a check order that picks one of four
// blocks and a last boss that wins after a retry: all sound, nothing to report.
TEST(ContentCheck, RetriesAndCheckOrdersThatEndAreSound) {
    test::ContentFixture fixture;
    // The success block ends the story, since its lines stop at the fail marker; the fail block
    // alone loads back to the save. Each pass rolls the check again, so there is a way out of the
    // loop.
    fixture.Put(
        "Story/ja/chest.txt",
        "宝箱がある。\nsave\ncheck luck\nsuccess\n開いた。\nchest\nfail\nもう一度。\nload\n");
    std::string blocks = "最後の戦い。\nsave\n";
    // Writes a block for each of the four specs, so whichever one the check order picks finds its
    // block. Success reaches the goal line that a last boss needs; fail loads back to the single
    // save above the first block.
    for (const char* spec : {"visual", "body", "intel", "luck"})
        blocks += std::string("check ") + spec +
                  "\nsuccess\n0 < 勝った\ngoal 百日目\nfail\n0 < まだだ\ngauge heart\nload\n";
    fixture.Put("Story/ja/1/4/0.txt", blocks);
    const ContentReport report = CheckContent(fixture);
    EXPECT_TRUE(report.Problems().empty()) << lines(report);
}

// Stories the calendar can never deal need no script.
TEST(ContentCheck, AsksOnlyForStoriesTheCalendarDeals) {
    struct Calendar {
        const char* Field;
        int Value;
        std::vector<const char*> Unneeded;
    };
    // There are four floors, so a CanDateFloor of 5 lies past the last one and neither hero's date
    // script is needed. A WeekEndTurn of 0 does the same for the rest card's script.
    const Calendar calendars[] = {
        {"CanDateFloor", 5, {"Story/ja/0/date/1.txt", "Story/ja/1/date/0.txt"}},
        {"WeekEndTurn", 0, {"Story/ja/card_rest.txt"}},
    };
    for (const Calendar& c : calendars) {
        // A new fixture for each calendar, or the files deleted for the first would still be gone
        // when the second is checked.
        test::ContentFixture fixture;
        auto deck = fixture.Json("Master/DeckMaster.json");
        deck[c.Field] = c.Value;
        fixture.PutJson("Master/DeckMaster.json", deck);
        // Under the normal calendar a deleted date script is a problem, as the case "date script
        // missing" shows, so an empty report here has to come from the changed field.
        for (const char* file : c.Unneeded)
            fixture.Delete(file);
        const ContentReport report = CheckContent(fixture);
        EXPECT_TRUE(report.Problems().empty()) << c.Field << "\n" << lines(report);
    }
}

// One way to damage a sound fixture and the problem it must lead to. Name also becomes the test's
// name, so two cases must still differ once their spaces and punctuation have turned into
// underscores.
struct Broken {
    const char* Name;
    // Gets a fixture of its own to change freely; the edits stay in that fixture's memory and
    // never reach the data folder.
    std::function<void(test::ContentFixture&)> Break;
    const char* File;     // the file the problem must name
    const char* Problem;  // a piece of its message
};

// Printed by its name, so the test list reads as cases rather than bytes.
void PrintTo(const Broken& b, std::ostream* out) {
    *out << b.Name;
}

// Edits the relic master in three steps: parse it as the fixture now reads, let edit change the
// parsed copy, put the result back. Without the last step the check would still see the old file.
void relic(test::ContentFixture& f, const std::function<void(nlohmann::json&)>& edit) {
    auto json = f.Json("Master/RelicMaster.json");
    edit(json);
    f.PutJson("Master/RelicMaster.json", json);
}

// A RollLifeUp record with an empty DiceCond list and no heart or money. The caller sets the
// relic, what it adds to the roll and its energy, so rollLifeUp(3, 1, 0) is a pure roll bonus of
// 1.
nlohmann::json rollLifeUp(int relic, int roll, int energy) {
    return {{"RelicID", relic},
            {"DiceCond", nlohmann::json::array()},
            {"Roll", roll},
            {"Life", {{"Heart", 0}, {"Energy", energy}, {"Money", 0}}}};
}

// File is the file the report names, which need not be the one edited: a short sprite sheet is cut
// in its JSON sidecar but reported under its PNG. Problem is matched as a piece of the message, so
// rewording a message in the checker can break a case here.
const Broken brokenCases[] = {
    {"master invariant",
     [](auto& f) {
         auto deck = f.Json("Master/DeckMaster.json");
         deck["CardInHand"] = 99;
         f.PutJson("Master/DeckMaster.json", deck);
     },
     "Master/DeckMaster.json", "CardInHand"},
    {"relic text missing", [](auto& f) { f.Delete("Text/ja/Relic/5.json"); },
     "Text/ja/Relic/5.json", "missing"},
    {"skill text missing", [](auto& f) { f.Delete("Text/ja/Skill/13.json"); },
     "Text/ja/Skill/13.json", "missing"},
    {"candy text without a name",
     [](auto& f) { f.Put("Text/ja/Candy/4.json", R"({"Name": "", "Desc": "飴"})"); },
     "Text/ja/Candy/4.json", "Name is empty"},
    {"empty profile", [](auto& f) { f.Put("Text/ja/Hero/Profile/1.txt", " \n"); },
     "Text/ja/Hero/Profile/1.txt", "empty"},
    {"mission names short",
     [](auto& f) {
         auto result = f.Json("Text/ja/Result.json");
         // Drops the last name, whatever the number of missions, so the case still holds when
         // missions are added to the data.
         result["Mission"].erase(result["Mission"].size() - 1);
         f.PutJson("Text/ja/Result.json", result);
     },
     "Text/ja/Result.json", "Mission needs one entry per mission"},
    {"hall lines for a hero that does not exist",
     [](auto& f) {
         auto tavern = f.Json("Text/ja/Tavern.json");
         // The fixture keeps two heroes, so a copy of the first entry makes three, which is where
         // the "(2), has 3" of the message comes from.
         tavern["HeroTweet"].push_back(tavern["HeroTweet"][0]);
         f.PutJson("Text/ja/Tavern.json", tavern);
     },
     "Text/ja/Tavern.json", "HeroTweet needs one entry per hero (2), has 3"},
    {"a hero with nothing to say",
     [](auto& f) {
         auto tavern = f.Json("Text/ja/Tavern.json");
         // The entry itself stays, so the count of one per hero still holds and it is the empty
         // Tweet list that must be noticed.
         tavern["HeroTweet"][1]["Tweet"] = nlohmann::json::array();
         f.PutJson("Text/ja/Tavern.json", tavern);
     },
     "Text/ja/Tavern.json", "HeroTweet[1].Tweet has no lines"},
    {"flavour line missing for a spec level",
     [](auto& f) {
         auto main = f.Json("Text/ja/Main.json");
         // The JSON key is Luck, but this message writes the spec as luck. The spacing problem on
         // the same list, two cases below, gives the key as it stands in the file:
         // Spec.Luck.Flavor[1].
         main["Spec"]["Luck"]["Flavor"].erase(0);
         f.PutJson("Text/ja/Main.json", main);
     },
     "Text/ja/Main.json", "Spec.luck.Flavor needs one entry per spec level"},
    {"a floor without its place word",
     [](auto& f) {
         auto main = f.Json("Text/ja/Main.json");
         main["Floor"].erase(3);
         f.PutJson("Text/ja/Main.json", main);
     },
     "Text/ja/Main.json", "Floor needs one entry per floor (4), has 3"},
    {"a record line without its space after ！",
     [](auto& f) {
         auto main = f.Json("Text/ja/Main.json");
         // The message quotes the mark with at most three characters on either side, so 当たり！次も当たる
         // is expected as 当たり！次も当. The death message further down has two characters before its
         // mark and is quoted as 無念！力尽き.
         main["Spec"]["Luck"]["Flavor"][1] = "当たり！次も当たる";
         f.PutJson("Text/ja/Main.json", main);
     },
     "Text/ja/Main.json", "field Spec.Luck.Flavor[1]: \"当たり！次も当\": a full-width space"},
    {"a relic text with a space at its end",
     [](auto& f) { f.Put("Text/ja/Relic/2.json", R"({"Name": "石", "Desc": "重い？　"})"); },
     "Text/ja/Relic/2.json", "field Desc: \"重い？　\": no space"},
    {"a profile with an ASCII space after ？",
     [](auto& f) { f.Put("Text/ja/Hero/Profile/0.txt", "元気？ よかった"); },
     "Text/ja/Hero/Profile/0.txt", "a full-width space"},
    {"a spoken line without its space",
     [](auto& f) { f.Put("Story/ja/card_luck.txt", "祈る。\n1 < 当たれ！お願い\n"); },
     "Story/ja/card_luck.txt", "line 2: \"当たれ！お願い\""},
    {"a death message without its space",
     [](auto& f) { f.Put("Story/ja/card_rest.txt", "寝る。\nifDead 無念！力尽きた\n"); },
     "Story/ja/card_rest.txt", "line 2: \"無念！力尽き\""},
    {"date script missing", [](auto& f) { f.Delete("Story/ja/1/date/0.txt"); },
     "Story/ja/1/date/0.txt", "missing"},
    {"prologue missing", [](auto& f) { f.Delete("Story/ja/prologue.txt"); },
     "Story/ja/prologue.txt", "missing"},
    {"the prologue speaks of a floor",
     [](auto& f) { f.Put("Story/ja/prologue.txt", "旅立ちの朝。\n{floor}が見えた。\n"); },
     "Story/ja/prologue.txt", "line 2: {floor} is written, but this story is played on no floor"},
    {"malformed script", [](auto& f) { f.Put("Story/ja/chest.txt", "宝箱だ。\ncheck strength\n"); },
     "Story/ja/chest.txt", "line 2"},
    {"malformed script below blank lines",
     [](auto& f) { f.Put("Story/ja/chest.txt", "\n\n宝箱だ。\ncheck strength\n"); },
     "Story/ja/chest.txt", "line 4"},
    {"a check order that finds no block",
     [](auto& f) {
         // There is a block for visual and none for body, intel or luck, so a check order that
         // picks one of those has nowhere to go. The sound last boss above has all four.
         f.Put("Story/ja/0/date/1.txt",
               "デート。\ncheck visual\nsuccess\n1 < 楽しい\nfail\n1 < うーん\n");
     },
     "Story/ja/0/date/1.txt", "check order"},
    {"a branch without its fail marker",
     [](auto& f) { f.Put("Story/ja/card_body.txt", "走る。\ncheck body\nsuccess\n速い。\n"); },
     "Story/ja/card_body.txt", "checks fs"},
    {"a loop without a check",
     [](auto& f) { f.Put("Story/ja/card_rest.txt", "寝る。\nsave\nまだ眠い。\nload\n"); },
     "Story/ja/card_rest.txt", "line 4: load goes back to a save with no check in between"},
    {"a retry that loads back after a success",
     [](auto& f) {
         // Both branches load back to the save, so even a success only leads to the next check and
         // the story cannot end. A check does lie between save and load, so this is not the "no
         // check in between" problem of the case before.
         f.Put("Story/ja/shop.txt",
               "店。\nsave\ncheck intel\nsuccess\n買えた。\nload\nfail\nだめ。\nload\n");
     },
     "Story/ja/shop.txt", "does not end within"},
    {"last boss without a goal",
     [](auto& f) {
         // The story ends on both branches, so nothing loops; what is missing is a goal line on
         // the way, which the last floor's boss must reach.
         f.Put("Story/ja/0/4/1.txt", "決戦。\ncheck body\nsuccess\n勝った。\nfail\n負けた。\n");
     },
     "Story/ja/0/4/1.txt", "without reaching a goal line"},
    {"a goal before the last floor",
     [](auto& f) { f.Put("Story/ja/0/2/1.txt", "戦い。\ngoal 終わり\n"); }, "Story/ja/0/2/1.txt",
     "line 2: a goal line outside the last floor's boss"},
    {"first line never played",
     [](auto& f) { f.Put("Story/ja/work_luck.txt", "fadeIn\n働く。\n"); }, "Story/ja/work_luck.txt",
     "line 1: the first line is a fadeIn line"},
    {"background missing",
     [](auto& f) { f.Put("Story/ja/card_visual.txt", "meta 朝 nowhere daily\n鏡を見る。\n"); },
     "Story/ja/card_visual.txt", "background \"nowhere\""},
    {"a changed background missing",
     [](auto& f) {
         f.Put("Story/ja/card_visual.txt", "鏡を見る。\nfadeOut\nbg nowhere\nfadeIn\n");
     },
     "Story/ja/card_visual.txt", "line 3: background \"nowhere\""},
    {"music missing",
     [](auto& f) { f.Put("Story/ja/card_intel.txt", "本を読む。\nmusic lullaby\n読み終えた。\n"); },
     "Story/ja/card_intel.txt", "line 2: music \"lullaby\""},
    {"portrait missing", [](auto& f) { f.Delete("Hero/Icon/1.png"); }, "Hero/Icon/1.png",
     "missing"},
    {"relic sheet short of frames",
     [](auto& f) {
         // The sidecar stays valid JSON and merely claims too few frames: 10, where the relics
         // need 75.
         f.Put("Sheet/relic.sheet.json", R"({"frame_width": 32, "frame_height": 32, "count": 10})");
     },
     "Sheet/relic.png", "needs 75 frames (one per relic), has 10"},
    {"walking sheet of one frame", [](auto& f) { f.Delete("Hero/0.sheet.json"); }, "Hero/0.png",
     "needs 12 frames"},
    {"unreadable sidecar", [](auto& f) { f.Put("Sheet/dice.sheet.json", "{\"frame_width\": 32"); },
     "Sheet/dice.sheet.json", "not valid JSON"},
    {"a die face no picture shows",
     [](auto& f) {
         auto candy = f.Json("Master/CandyMaster.json");
         candy["Table"][4]["One"] = 0;
         f.PutJson("Master/CandyMaster.json", candy);
     },
     "Master/CandyMaster.json", "Table[4] has the face 0"},
    {"a roll bonus outside the weapon relics",
     [](auto& f) { relic(f, [](auto& j) { j["RollLifeUp"].push_back(rollLifeUp(3, 1, 0)); }); },
     "Master/RelicMaster.json", "relics 3 have a record that adds to the roll but are not weapon"},
    {"a weapon relic that adds nothing",
     [](auto& f) {
         relic(f, [](auto& j) {
             for (auto& r : j["RollLifeUp"]) {
                 // A relic may have more than one record, so the loop clears the roll of each one
                 // it finds. The ID comes from the real data: if the master had no relic 44 here,
                 // nothing would change and the case would fail for want of a problem.
                 if (r["RelicID"] == 44)
                     r["Roll"] = 0;
             }
         });
     },
     "Master/RelicMaster.json", "weapon relics 44 have no record that adds to the roll"},
    {"a gauge relic that moves no gauge",
     [](auto& f) {
         relic(f, [](auto& j) {
             for (auto& r : j["RollLifeUp"]) {
                 // The record stays in the table with its energy at 0, so having a record is not
                 // enough: it must also move a gauge.
                 if (r["RelicID"] == 21)
                     r["Life"]["Energy"] = 0;
             }
         });
     },
     "Master/RelicMaster.json", "gauge relics 21 have no record"},
    {"two records on one roll",
     [](auto& f) {
         relic(f, [](auto& j) {
             // Relic 21 already has a record in RollLifeUp, the one the case above empties. This
             // adds a second in another table, so the check has to compare records across tables
             // and not just within one.
             j["AllUpSame"].push_back({{"RelicID", 21},
                                       {"Exp", 0},
                                       {"Roll", 0},
                                       {"Life", {{"Heart", 0}, {"Energy", 1}, {"Money", 0}}}});
         });
     },
     "Master/RelicMaster.json", "relic 21 has two records that can act on one roll"},
    {"a harmful relic 0",
     [](auto& f) {
         relic(f, [](auto& j) {
             for (auto& r : j["LifeUp"]) {
                 // A negative value turns a gain into a loss, which relic 0 may not cause.
                 if (r["RelicID"] == 0)
                     r["Value"] = -5;
             }
         });
     },
     "Master/RelicMaster.json", "relic 0 must be harmless"},
};

TEST(ContentCheck, OneSpacingAfterExclamationAndQuestionMarks) {
    struct Case {
        const char* text;
        bool sound;
    };
    // A run of marks such as ！？ counts as one. After it comes a full-width space and more text, or
    // directly a closing bracket, a line break or the end. A space before any of those three is a
    // fault, and so is an ASCII space or text that follows at once, even ……
    const Case cases[] = {
        {"よし！　行こう", true},
        {"よし！", true},
        {"「よし！」と言った", true},
        {"(よし！)", true},
        {"本当！？　すごい", true},
        {"一行目！\n二行目", true},
        {"なし", true},
        {"よし！行こう", false},
        {"よし！ 行こう", false},
        {"よし！　", false},
        {"「よし！　」", false},
        {"本当！？すごい", false},
        {"一行目！　\n二行目", false},
        {"え？……うそ", false},
    };
    // PunctuationFault returns an empty string for sound text and a message otherwise. Just the
    // verdict is compared here; the wording is covered by the broken cases.
    for (const Case& c : cases)
        EXPECT_EQ(PunctuationFault(c.text).empty(), c.sound) << c.text;
}

class ContentCheckBroken : public testing::TestWithParam<Broken> {};

TEST_P(ContentCheckBroken, NamesTheFileAndTheFault) {
    test::ContentFixture fixture;
    GetParam().Break(fixture);
    const ContentReport report = CheckContent(fixture);
    bool found = false;
    for (const auto& p : report.Problems()) {
        // File and message must match in the same problem, but other problems may stand beside it,
        // since one edit can upset more than one rule.
        found = found || (p.File == GetParam().File &&
                          p.Problem.find(GetParam().Problem) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << GetParam().File << ": …" << GetParam().Problem
                       << "…\ngot:\n"
                       << lines(report);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentCheckBroken, testing::ValuesIn(brokenCases),
                         [](const auto& info) {
                             // Test names may not hold spaces or punctuation, so "relic text
                             // missing" becomes relic_text_missing. The loop goes byte by byte: a
                             // full-width ！ is three bytes in UTF-8 and turns into three
                             // underscores. The cast matters because isalnum is undefined for a
                             // negative char.
                             std::string name;
                             for (const char* c = info.param.Name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
}  // namespace hd

namespace hd {
namespace {

TEST(HallCheck, AClosedPassageCutsTheBackyardOffAndNamesTheCell) {
    HallLayout hall = HallLayout::Load(FolderResourceReader(HD_SOURCE_DATA_DIR));
    // A table over three of the passage's four tiles and the miko on the last one.
    hall.Tables.push_back({8 * 32, 9 * 32});
    hall.Miko = {6 * 32, 10 * 32};
    ContentReport report;
    CheckHallLayout(hall, 5, report);
    // Stops the test on an empty list, because the next line reads the first problem. More may
    // follow it, as the count is left open here.
    ASSERT_FALSE(report.Problems().empty());
    EXPECT_EQ(report.Problems()[0].Line(),
              "Tavern/hall.json: cell (-9, 11) cannot be reached from (0, -8)");
}

TEST(HallCheck, TooFewChairsForTheHeroes) {
    HallLayout hall = HallLayout::Load(FolderResourceReader(HD_SOURCE_DATA_DIR));
    // With a single chair offset left the hall has 4 chairs, one short of the 5 heroes passed
    // below. Exactly one problem is wanted, so the smaller set of chairs must not upset any other
    // rule of the layout.
    hall.ChairOffsets.resize(1);
    ContentReport report;
    CheckHallLayout(hall, 5, report);
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems()[0].Line(), "Tavern/hall.json: 4 chairs for 5 seated heroes");
}

}  // namespace
}  // namespace hd
