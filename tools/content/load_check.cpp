// Loads the committed master data and every text record through the game's own
// loaders, and checks that each ID the rules can produce has its texts. Prints every
// problem with the file it comes from; exit code 1 when there is one.
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "story/TextManager.h"

namespace {

// Counts the reports; main turns it into the exit code at the end.
int problems = 0;

void report(const std::string& what) {
    std::fprintf(stderr, "load_check: %s\n", what.c_str());
    ++problems;
}

// Runs one load; a throw becomes a report instead of ending the check.
void attempt(const std::string& what, const std::function<void()>& load) {
    // A throw skips the rest of load, so checks that follow a failed text load inside the same
    // lambda don't run. Exceptions not derived from std::exception aren't caught here.
    try {
        load();
    } catch (const std::exception& e) {
        report(what + ": " + e.what());
    }
}

// Reports and carries on, so one run can show several problems.
void expect(bool ok, const std::string& what) {
    if (!ok)
        report(what);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dataDir = argc > 1 ? argv[1] : HD_SOURCE_DATA_DIR;
    hd::FolderResourceReader reader(dataDir);
    hd::TextManager text(reader);

    // The masters have to load first, because the counts used below, such as those of heroes and
    // missions, come from them. Without them there is nothing to check against, so a failure here
    // ends the run at once instead of going through attempt.
    hd::Level level = [&] {
        try {
            return hd::Level::Load(reader, "Master");
        } catch (const std::exception& e) {
            report(std::string("masters: ") + e.what());
            std::exit(1);
        }
    }();

    attempt("Text/ja/Main", [&] {
        const auto main = text.Main();
        // A table of n entries gives n + 1 levels: 4 entries ask for 5 Flavor lines of each spec.
        const size_t levels = level.MasterDefault.ExpTable.size() + 1;
        for (hd::SpecType spec : hd::AllSpecs)
            expect(main.Spec[spec].Flavor.size() == levels,
                   "Text/ja/Main: Spec." + std::string(hd::Name(spec)) +
                       ".Flavor needs one line per spec level");
    });
    attempt("Text/ja/Tavern", [&] {
        const auto tavern = text.Tavern();
        expect(tavern.HeroTweet.size() == static_cast<size_t>(level.Hero.Num),
               "Text/ja/Tavern: HeroTweet needs one entry per hero");
        for (const auto& t : tavern.HeroTweet)
            expect(!t.Tweet.empty(), "Text/ja/Tavern: a hero without hall lines");
    });
    attempt("Text/ja/Backyard", [&] { text.Backyard(); });
    attempt("Text/ja/Result", [&] {
        expect(text.Result().Mission.size() == static_cast<size_t>(level.Mission.Num),
               "Text/ja/Result: Mission needs one text per mission ID");
    });

    // Same rule as for the spec levels: with 3 entries k runs from 0 to 3, so each hero needs 4
    // skill texts.
    const int skillsPerHero = static_cast<int>(level.Hero.ExpTable.size()) + 1;
    for (int h = 0; h < level.Hero.Num; ++h) {
        // Each record gets its own attempt, so one broken text doesn't hide the others.
        attempt("hero " + std::to_string(h), [&] { text.Hero(h); });
        attempt("hero profile " + std::to_string(h), [&] {
            expect(!text.HeroProf(h).empty(), "empty profile of hero " + std::to_string(h));
        });
        for (int k = 0; k < skillsPerHero; ++k)
            attempt("skill " + std::to_string(h) + std::to_string(k), [&] { text.Skill(h, k); });
    }
    for (int c = 0; c < level.Candy.Num; ++c)
        attempt("candy " + std::to_string(c), [&] { text.Candy(c); });
    for (int r = 0; r < level.Relic.Num; ++r)
        attempt("relic " + std::to_string(r), [&] { text.Relic(r); });

    if (problems == 0)
        std::puts("load_check: masters and texts load");
    return problems == 0 ? 0 : 1;
}
