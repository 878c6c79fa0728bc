/*
 * Turns command-line options into SimOptions, loads the masters and texts, runs a SimBatch and
 * prints its summary as text or JSON. Options are parsed in full before any data is read, so what
 * depends on the masters is only noted then and filled in after loading. Bad options return 2 and
 * a missing master folder returns 1; exceptions thrown while loading are not caught here and pass
 * to the caller.
 */
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <stdexcept>
#include <string>

#include "app/Commands.h"
#include "model/Level.h"
#include "sim/CachedResourceReader.h"
#include "sim/SimBatch.h"
#include "story/TextManager.h"

namespace hd {
namespace {

constexpr const char* usageText =
    "usage: hundred-days sim --runs N --seed S [--hero H] [--target T] [--policy random|greedy]\n"
    "         [--data DIR] [--save-dir DIR] [--json] [--trace] [--hero-exp E|max]\n"
    "         [--collection start|full] [--report]\n";

template <typename T>
T number(const std::string& option, const std::string& text) {
    T value{};
    // from_chars stops at the first character that does not fit, so end must reach the end of the
    // text: "12x" is refused although 12 was read. A value outside T's range sets ec, and a minus
    // sign is refused for an unsigned T.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + ": expected a number, got \"" + text + "\"");
    }
    return value;
}

}  // namespace

// Plays whole runs headless and prints their figures.
int SimCommand(const Args& args) {
    SimOptions options;
    bool json = false, trace = false, haveRuns = false, haveSeed = false, topLevel = false;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Moves i onto the value, so the loop's own step then passes it. The next argument is
            // taken whatever it looks like: "--runs --seed 5" tries to read "--seed" as a number.
            // The reference a still names the option for messages.
            auto value = [&]() -> const std::string& {
                if (i + 1 >= args.size())
                    throw std::invalid_argument(a + ": missing value");
                return args[++i];
            };
            if (a == "--runs") {
                options.Runs = number<int64_t>(a, value());
                haveRuns = true;
            } else if (a == "--seed") {
                options.Seed = number<uint64_t>(a, value());
                haveSeed = true;
            } else if (a == "--hero") {
                options.Hero = number<int32_t>(a, value());
            } else if (a == "--target") {
                options.Target = number<int32_t>(a, value());
            } else if (a == "--hero-exp") {
                const std::string& e = value();
                // "max" needs the level table, which is not loaded yet, so only the wish is kept.
                // It is set anew each time, so the last --hero-exp decides.
                topLevel = e == "max";
                if (!topLevel)
                    options.HeroExp = number<int32_t>(a, e);
            } else if (a == "--policy") {
                options.Policy = value();
            } else if (a == "--data") {
                // Consumed here so that the folder name is not taken for an unknown option.
                value();  // read by DataDir
            } else if (a == "--save-dir") {
                options.SaveDir = value();
            } else if (a == "--collection") {
                const std::string& c = value();
                if (c == "start") {
                    options.Start = SimOptions::Collection::start;
                } else if (c == "full") {
                    options.Start = SimOptions::Collection::full;
                } else {
                    throw std::invalid_argument("--collection: expected start or full, got \"" + c +
                                                "\"");
                }
            } else if (a == "--json") {
                json = true;
            } else if (a == "--report") {
                options.Report = true;
            } else if (a == "--trace") {
                trace = true;
            } else {
                throw std::invalid_argument("unknown option \"" + a + "\"");
            }
        }
        // Separate flags record that an option was given, so "--seed 0" counts as a seed.
        if (!haveRuns || !haveSeed)
            throw std::invalid_argument("--runs and --seed are required");
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "hundred-days sim: %s\n%s", e.what(), usageText);
        return 2;
    }

    const std::filesystem::path data = DataDir(args);
    if (!std::filesystem::is_directory(data / "Master")) {
        std::fprintf(stderr, "hundred-days sim: no master data in %s; pass --data DIR\n",
                     (data / "Master").c_str());
        return 1;
    }
    FolderResourceReader folder(data);
    CachedResourceReader reader(folder);
    const Level level = Level::Load(reader, "Master");
    TextManager text(reader);
    // Thresholds of 100, 200 and 400 would give 700, replacing any number an earlier --hero-exp
    // stored.
    if (topLevel) {
        // The experience of the top hero level: the thresholds one after the other.
        options.HeroExp =
            std::accumulate(level.Hero.ExpTable.begin(), level.Hero.ExpTable.end(), 0);
    }
    if (trace)
        options.Trace = &std::cout;
    // Progress goes to stderr, so redirecting stdout captures the summary and any trace without
    // it.
    options.Progress = &std::cerr;

    try {
        SimBatch batch(level, text, options);
        const SimSummary summary = batch.Run();
        if (json) {
            std::cout << summary.ToJson().dump() << '\n';
        } else {
            summary.Print(std::cout);
        }
    } catch (const std::invalid_argument& e) {
        // These values parsed but were refused by the batch, so the usage text is left out.
        std::fprintf(stderr, "hundred-days sim: %s\n", e.what());
        return 2;
    }
    return 0;
}

}  // namespace hd
