/*
 * Checks which files TextManager asks its reader for, how records and plain texts come back, how a
 * Chinese system is detected, and how faults are reported. The path test uses a reader that only
 * notes the request, while others read a fixture folder. Locale tests change the process
 * environment through a guard object, which must stay alive during the checks it serves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "story/Language.h"
#include "story/TextManager.h"

namespace hd {
namespace {

const FolderResourceReader fixtures(std::string(HD_TEST_DIR) + "/story/fixtures");

// Answers every read with a minimal item record and remembers what was asked for.
class RecordingReader : public ResourceReader {
public:
    std::string Read(const std::string& path, const std::string& extension) const override {
        asked = path + extension;
        // One answer has to satisfy all the JSON records asked for through this reader, so it
        // carries just a name and a description; the blanks around the plain text let a test see
        // the trimming.
        return extension == ".json" ? R"({"Name": "n", "Desc": "d"})" : " text ";
    }
    bool Exists(const std::string&, const std::string&) const override { return true; }
    mutable std::string asked;
};

TEST(TextManager, ResourcePaths) {
    RecordingReader reader;
    TextManager texts(reader);
    // A skill's file name is its two numbers written one after the other with nothing between, so
    // (1, 12) and (11, 2) both ask for 112.json.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { texts.Hero(3); }, "Text/ja/Hero/3.json"},
        {[&] { texts.HeroProf(3); }, "Text/ja/Hero/Profile/3.txt"},
        {[&] { texts.Skill(3, 1); }, "Text/ja/Skill/31.json"},
        {[&] { texts.Skill(1, 12); }, "Text/ja/Skill/112.json"},
        {[&] { texts.Skill(11, 2); }, "Text/ja/Skill/112.json"},
        {[&] { texts.Candy(40); }, "Text/ja/Candy/40.json"},
        {[&] { texts.Relic(0); }, "Text/ja/Relic/0.json"},
        {[&] { texts.Story("3/date/1"); }, "Story/ja/3/date/1.txt"},
        {[&] { texts.StoryPrologue(); }, "Story/ja/prologue.txt"},
    };
    for (const auto& [call, path] : cases) {
        call();
        EXPECT_EQ(reader.asked, path);
    }
    EXPECT_EQ(texts.Story("x"), "text");  // plain texts come trimmed
}

// Sets locale variables for one test and puts the old values back.
class LocaleEnv {
public:
    explicit LocaleEnv(const std::map<std::string, std::string>& values) {
        // Variables not named in values are unset, otherwise the locale of the machine running the
        // tests could decide the result.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            const char* old = std::getenv(name);
            // The value is copied into saved at once, since a later setenv or unsetenv may
            // invalidate the pointer from getenv.
            if (old)
                saved[name] = old;
            auto it = values.find(name);
            if (it != values.end()) {
                setenv(name, it->second.c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    ~LocaleEnv() {
        // A variable missing from saved was unset before, so it is removed again rather than set
        // to an empty string.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            auto it = saved.find(name);
            if (it != saved.end()) {
                setenv(name, it->second.c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

private:
    std::map<std::string, std::string> saved;
};

TEST(TextManager, ChineseSystemStillReadsJapanese) {
    LocaleEnv env(std::map<std::string, std::string>{{"LANG", "zh_CN.UTF-8"}});
    EXPECT_TRUE(Util::isZh());
    TextManager texts(fixtures);
    EXPECT_EQ(texts.lang(), "ja");
    EXPECT_EQ(texts.Main().ScoreSuffix, "日目");
}

TEST(TextManager, ChineseDetectionFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        bool zh;
    };
    // LC_ALL and LC_MESSAGES win over LANG. LANGUAGE can still make a Japanese locale count as
    // Chinese, but not when the locale is C. A leading z is not enough: zu_ZA does not match.
    const Case cases[] = {
        {{{"LANG", "zh_TW.UTF-8"}}, true},
        {{{"LANG", "zh"}}, true},
        {{{"LC_ALL", "zh_HK"}, {"LANG", "ja_JP.UTF-8"}}, true},
        {{{"LC_MESSAGES", "ja_JP"}, {"LANG", "zh_CN"}}, false},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "zh-Hant:en"}}, true},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "zh_CN"}}, false},
        {{{"LANG", "zu_ZA"}}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        LocaleEnv env(c.env);
        EXPECT_EQ(Util::isZh(), c.zh) << Util::systemLocale();
    }
}

TEST(TextManager, RecordsFromTheFixtureFolder) {
    TextManager texts(fixtures);
    MainTextMaster main = texts.Main();
    EXPECT_EQ(main.Spec[SpecType::luck].Name, "運");
    EXPECT_EQ(main.Spec[SpecType::body].Flavor, std::vector<std::string>{"体力の一言"});
    // A spec out of range still gives a record, while a card type out of range throws.
    EXPECT_EQ(main.Spec[static_cast<SpecType>(7)].Name, "見た目");
    EXPECT_EQ(main.Card[CardType::work_luck], "Work札");
    EXPECT_EQ(main.Card[CardType::boss], "Boss札");
    EXPECT_THROW(main.Card[static_cast<CardType>(13)], std::out_of_range);
    // Days past the last floor (the goal turn) stay on the last floor's word.
    for (auto [floor, word] : {std::pair{0, "一階"}, {1, "一階"}, {2, "二階"}, {3, "二階"}})
        EXPECT_EQ(main.FloorName(floor), word) << floor;
    EXPECT_EQ(main.DialogResignCancel, "いいえ");

    EXPECT_EQ(texts.Skill(1, 12).Name, "技112");
    EXPECT_EQ(texts.HeroProf(0), "ハルの話。\n\n二行目");  // mark, blanks and CRLF trimmed
    EXPECT_EQ(texts.Story("3/date/1"), "meta デート cafe date\n3 < やあ");
    EXPECT_EQ(texts.StoryPrologue(), "始まり");
}

TEST(TextManager, FaultsNameTheFileAndField) {
    TextManager texts(fixtures);
    try {
        texts.Relic(99);
        ADD_FAILURE() << "no error";
    } catch (const ResourceMissing& e) {
        // Path is reported without the extension, whereas the File of a TextRecordError includes
        // it.
        EXPECT_EQ(e.Path, "Text/ja/Relic/99");
    }
    EXPECT_THROW(fixtures.Read("Story/ja/3", "/date"), ResourceMissing);  // a folder
    EXPECT_THROW(fixtures.Read("../story/fixtures/Story/ja/prologue", ".txt"), ResourceMissing);
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { texts.Result(); }, "Text/ja/Result.json: field Mission[1]: expected a string"},
        {[&] { texts.Backyard(); }, "Text/ja/Backyard.json: field Miko: missing"},
        {[&] { texts.Tavern(); }, "Text/ja/Tavern.json: not valid JSON"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const TextRecordError& e) {
            // Only the start is compared, so further detail may follow the expected message.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
    try {
        ReadMainTextMaster(R"({"ScorePrefix": "", "ScoreSuffix": "", "Spec": {"Visual": 1}})",
                           "m.json");
        ADD_FAILURE() << "no error";
    } catch (const TextRecordError& e) {
        EXPECT_EQ(e.File, "m.json");
        EXPECT_EQ(e.Field, "Spec.Visual");
    }
}

}  // namespace
}  // namespace hd
