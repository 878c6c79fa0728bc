#include "content/TextCheck.h"

#include <utility>

#include "content/LoadAttempt.h"

namespace hd {
namespace {

std::string count(size_t n) {
    return std::to_string(n);
}

// A per-ID (or per-level) array must hold exactly one entry per ID: fewer leaves an ID
// without text, more means the array and the master have drifted apart.
void expectPerId(ContentReport& report, const std::string& file, const std::string& field,
                 size_t size, size_t wanted, const char* per) {
    if (size != wanted)
        report.Add(file, field + " needs one entry per " + per + " (" + count(wanted) + "), has " +
                             count(size));
}

// Popups show these as pages and the hall draws a line from them: none may be empty.
void expectLines(
    ContentReport& report, const std::string& file,
    std::initializer_list<std::pair<const char*, const std::vector<std::string>*>> lists) {
    for (const auto& [field, list] : lists) {
        if (list->empty())
            report.Add(file, std::string(field) + " has no lines");
    }
}

void checkRecords(const Level& level, const TextManager& texts, ContentReport& report) {
    const std::string dir = "Text/" + texts.lang() + "/";

    const std::string mainFile = dir + "Main.json";
    LoadAttempt(report, mainFile, [&] {
        const MainTextMaster main = texts.Main();
        const size_t levels = level.MasterDefault.ExpTable.size() + 1;
        for (SpecType spec : AllSpecs) {
            expectPerId(report, mainFile, "Spec." + std::string(Name(spec)) + ".Flavor",
                        main.Spec[spec].Flavor.size(), levels, "spec level");
        }
    });

    const std::string tavernFile = dir + "Tavern.json";
    LoadAttempt(report, tavernFile, [&] {
        const TavernTextMaster t = texts.Tavern();
        expectPerId(report, tavernFile, "HeroTweet", t.HeroTweet.size(),
                    static_cast<size_t>(level.Hero.Num), "hero");
        for (size_t h = 0; h < t.HeroTweet.size(); ++h) {
            if (t.HeroTweet[h].Tweet.empty())
                report.Add(tavernFile, "HeroTweet[" + count(h) + "].Tweet has no lines");
        }
        expectLines(report, tavernFile,
                    {{"LibMessage", &t.LibMessage},
                     {"LibMessageSecond", &t.LibMessageSecond},
                     {"LibMessageThird", &t.LibMessageThird},
                     {"LibMessageFinal", &t.LibMessageFinal},
                     {"LibMessageReview", &t.LibMessageReview},
                     {"SisterRestMessage", &t.SisterRestMessage},
                     {"SisterConfirmMessage", &t.SisterConfirmMessage},
                     {"SisterSuccessMessage", &t.SisterSuccessMessage},
                     {"SisterFailMessage", &t.SisterFailMessage},
                     {"LotteryMessage", &t.LotteryMessage}});
    });

    const std::string backyardFile = dir + "Backyard.json";
    LoadAttempt(report, backyardFile, [&] {
        const BackyardTextMaster b = texts.Backyard();
        expectLines(report, backyardFile,
                    {{"Sister", &b.Sister},
                     {"Lib", &b.Lib},
                     {"LibSecond", &b.LibSecond},
                     {"Lib100", &b.Lib100},
                     {"Miko", &b.Miko}});
    });

    const std::string resultFile = dir + "Result.json";
    LoadAttempt(report, resultFile, [&] {
        expectPerId(report, resultFile, "Mission", texts.Result().Mission.size(),
                    static_cast<size_t>(level.Mission.Num), "mission");
    });
}

// An item record loads and has a name to show.
void checkItem(ContentReport& report, const std::string& path, const auto& load) {
    const std::string file = path + ".json";
    LoadAttempt(report, file, [&] {
        if (load().Name.empty())
            report.Add(file, "Name is empty");
    });
}

}  // namespace

void CheckTexts(const Level& level, const TextManager& texts, ContentReport& report) {
    checkRecords(level, texts, report);
    const std::string dir = "Text/" + texts.lang() + "/";
    for (int h = 0; h < level.Hero.Num; ++h) {
        checkItem(report, texts.HeroPath(h), [&] { return texts.Hero(h); });
        const std::string profile = dir + "Hero/Profile/" + std::to_string(h) + ".txt";
        LoadAttempt(report, profile, [&] {
            if (texts.HeroProf(h).empty())
                report.Add(profile, "the profile is empty");
        });
        for (int k = 0; k < SkillsPerHero; ++k)
            checkItem(report, texts.SkillPath(h, k), [&] { return texts.Skill(h, k); });
    }
    for (int c = 0; c < level.Candy.Num; ++c)
        checkItem(report, dir + "Candy/" + std::to_string(c), [&] { return texts.Candy(c); });
    for (int r = 0; r < level.Relic.Num; ++r)
        checkItem(report, dir + "Relic/" + std::to_string(r), [&] { return texts.Relic(r); });
}

}  // namespace hd
