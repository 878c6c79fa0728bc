/*
 * Runs whole batches of simulated games on the small fixture data and checks that they are
 * repeatable, reportable and resumable. The resume tests throw from the hook called before a
 * write, then run a new batch on the same save folder and compare it with an uninterrupted one or
 * inspect its trace. Other tests cover the starting profile, rejected options, damaged saves and a
 * fixed target. Level and texts are loaded once and shared as constants, while save folders are
 * temporary and belong to one test or loop pass.
 */
#include "sim/SimBatch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "context/DamagedSaves.h"
#include "context/FolderStorage.h"
#include "context/Store.h"
#include "model/Level.h"
#include "story/TextManager.h"

namespace hd {
namespace {

const std::filesystem::path fixtures = HD_TEST_DIR "/sim/fixtures";

struct Data {
    // Must stay the first member: level and text are initialized from it, in declaration order.
    FolderResourceReader reader{fixtures};
    Level level = Level::Load(reader, "Master");
    TextManager text{reader};
};

const Data& data() {
    static const Data d;
    return d;
}

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the X characters in this buffer, so it needs a writable string and not
        // a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "hd-sim-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

struct Stop {};  // thrown from the write hook: the process "dies" there

SimOptions batch(int64_t runs, uint64_t seed, std::string policy = "greedy") {
    SimOptions o;
    o.Runs = runs;
    o.Seed = seed;
    o.Policy = std::move(policy);
    return o;
}

TEST(SimBatchTest, EveryRunEndsAndASeedRepeatsItself) {
    for (const char* policy : {"random", "greedy"}) {
        SCOPED_TRACE(policy);
        SimBatch first(data().level, data().text, batch(200, 11, policy));
        const SimSummary a = first.Run();
        int32_t calendar = 0;
        for (size_t i = 0; i < first.Outcomes().size(); ++i) {
            const auto& o = first.Outcomes()[i];
            EXPECT_NE(o.End, RunEnd::stuck) << "run " << i;
            EXPECT_GE(o.Day, 1);
            // The three floors add up to 29 days, the last day a run may end on.
            EXPECT_LE(o.Day, 6 + 8 + 15) << "run " << i;
            if (o.End == RunEnd::calendar)
                ++calendar;
        }
        // The bosses retry until they win or the hero dies, so no run outlives the calendar.
        EXPECT_EQ(calendar, 0);
        EXPECT_EQ(a.Runs(), 200);

        // A second batch object with equal options shares no state with the first, so equal
        // results can only come from the seed.
        SimBatch second(data().level, data().text, batch(200, 11, policy));
        EXPECT_EQ(second.Run(), a);
        EXPECT_EQ(second.Outcomes(), first.Outcomes());
    }
}

TEST(SimBatchTest, TheGreedyPlayerOutlivesTheRandomOne) {
    SimBatch random(data().level, data().text, batch(300, 3, "random"));
    SimBatch greedy(data().level, data().text, batch(300, 3, "greedy"));
    // Both batches have the same seed and size. Only the means are compared, so single runs may go
    // the other way.
    EXPECT_GT(greedy.Run().MeanDay(), random.Run().MeanDay());
}

// The report counts what the trace shows of the same runs, and changes none of them.
TEST(SimBatchTest, TheReportCountsWhatTheTracePrints) {
    auto options = batch(40, 13);
    const SimSummary plain = SimBatch(data().level, data().text, options).Run();
    EXPECT_FALSE(plain.Report);
    std::ostringstream trace;
    options.Trace = &trace;
    options.Report = true;
    SimBatch reported(data().level, data().text, options);
    const SimSummary s = reported.Run();
    ASSERT_TRUE(s.Report);
    // The plain summary has no report, so it is dropped from a copy before comparing; everything
    // else must be untouched by tracing and reporting.
    SimSummary without = s;
    without.Report.reset();
    EXPECT_EQ(without, plain);

    SimReport seen({6, 8, 15});  // the fixture's calendar
    std::istringstream lines(trace.str());
    std::string line;
    int32_t day = 0;
    // Rebuilds the report from the trace text. A day line sets the day for the lines that follow
    // it, until the next one.
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "day") {
            words >> day;
        } else if (first == "check") {
            seen.Check(day, line.ends_with("-> success"));
        } else if (first == "chest" && line.find(" offers ") != std::string::npos) {
            // A chest line without offers is not counted as a chest.
            seen.Chest(day);
        } else if (first == "shop") {
            // "shop offers [a b] prices [p q] money M -> buy|leave"
            const auto open = line.find("prices [") + 8;
            // The offsets 8 and 7 skip the labels themselves. From "prices [12 30] money 12" this
            // reads 12 and 30, then money 12, and the shop is affordable because a price equal to
            // the money counts.
            std::istringstream prices(line.substr(open, line.find(']', open) - open));
            const int32_t money = std::stoi(line.substr(line.find(" money ") + 7));
            bool affordable = false;
            for (int32_t p; prices >> p;)
                affordable = affordable || p <= money;
            seen.Shop(day, affordable, line.find("-> buy") != std::string::npos);
        }
    }
    // The endings come from the outcomes, since the loop above ignores the trace's end lines.
    for (const auto& o : reported.Outcomes())
        seen.Add(o);
    EXPECT_EQ(*s.Report, seen);

    // The figures that matter are not all zero on this data.
    int64_t checks = 0, bossChecks = 0, shops = 0, chests = 0;
    // Two empty reports would also be equal, so the totals must show that something was counted.
    for (const auto& f : s.Report->Floors()) {
        checks += f.Checks;
        bossChecks += f.BossChecks;
        shops += f.Shops;
        chests += f.Chests;
    }
    EXPECT_GT(checks, 0);
    EXPECT_GT(bossChecks, 0);
    EXPECT_GT(shops + chests, 0);
    EXPECT_TRUE(s.ToJson().contains("report"));

    // The report is what clashes with a save folder: a trace together with one is accepted in
    // TheTraceMarksReplayedDice.
    options.SaveDir = "unused";
    EXPECT_THROW(SimBatch(data().level, data().text, options), std::invalid_argument);
}

TEST(SimBatchTest, ABatchStoppedAtAnyWriteContinuesIdentically) {
    const int64_t runs = 3;
    TempDir whole;
    auto options = batch(runs, 21);
    options.SaveDir = whole.path;
    SimBatch through(data().level, data().text, options);
    const SimSummary expected = through.Run();
    const UserState expectedUser = FolderStorage(whole.path).LoadUserState();
    // A finished batch leaves the profile behind but no run in progress.
    EXPECT_FALSE(FolderStorage(whole.path).SingleGameStateExists());

    int midTurnStops = 0;
    // The hook throws on call number stopAt, so 3 lets two calls through and 1 stops before
    // anything is written.
    for (int stopAt : {1, 3, 8, 21, 55, 89, 144, 233}) {
        SCOPED_TRACE("stopped before write " + std::to_string(stopAt));
        TempDir dir;
        auto cut = options;
        cut.SaveDir = dir.path;
        int writes = 0;
        cut.BeforeWrite = [&] {
            if (++writes == stopAt)
                throw Stop{};
        };
        bool stopped = false;
        try {
            SimBatch(data().level, data().text, cut).Run();
        } catch (const Stop&) {
            stopped = true;
        }
        if (!stopped)
            continue;  // the batch had fewer writes
        FolderStorage saves(dir.path);
        // Recorded dice in the saved run mean the stop fell inside a turn, the harder case to
        // resume. The count makes sure at least one stop did.
        if (saves.SingleGameStateExists() && !saves.LoadSingleGameState().DiceResult.empty()) {
            ++midTurnStops;
        }
        // Copied from options and not from cut, so the resumed batch has no hook and runs to its
        // end.
        auto again = options;
        again.SaveDir = dir.path;
        SimBatch resumed(data().level, data().text, again);
        EXPECT_EQ(resumed.Run(), expected);
        EXPECT_EQ(resumed.Outcomes(), through.Outcomes());
        EXPECT_EQ(saves.LoadUserState(), expectedUser);
    }
    EXPECT_GT(midTurnStops, 0) << "no stop fell between the dice of a turn";
}

TEST(SimBatchTest, TheTraceMarksReplayedDice) {
    TempDir dir;
    auto options = batch(1, 8);
    options.SaveDir = dir.path;
    int writes = 0;
    options.BeforeWrite = [&] {
        FolderStorage saves(dir.path);
        // The count is tested first, so the first three calls never read the save. After that the
        // hook stops as soon as the run on disk holds a die.
        if (++writes > 3 && saves.SingleGameStateExists() &&
            saves.LoadSingleGameState().DiceResult.size() >= 1) {
            throw Stop{};
        }
    };
    EXPECT_THROW(SimBatch(data().level, data().text, options).Run(), Stop);

    std::ostringstream trace;
    // The hook has to go: its count is already past 3 and the save holds a die, so it would throw
    // again.
    options.BeforeWrite = nullptr;
    options.Trace = &trace;
    SimBatch(data().level, data().text, options).Run();
    const std::string t = trace.str();
    EXPECT_NE(t.find("continued"), std::string::npos) << t;
    EXPECT_NE(t.find("*"), std::string::npos) << t;  // a die replayed from the record
    EXPECT_NE(t.find(" hand ["), std::string::npos);
    EXPECT_NE(t.find("run 0 end: "), std::string::npos);
}

TEST(SimBatchTest, OptionsShapeTheStartingProfile) {
    const Level& level = data().level;
    auto options = batch(1, 1);
    options.Start = SimOptions::Collection::full;
    options.Hero = 2;
    options.HeroExp = 35;
    const UserState full = SimBatch::StartProfile(level, options);
    EXPECT_EQ(full.CurrentHero, 2);
    EXPECT_EQ(full.Hero.size(), 3u);
    EXPECT_EQ(*full.Hero.Get(2), 35);
    EXPECT_EQ(full.Relic.size(), static_cast<size_t>(level.Relic.Num));
    EXPECT_EQ(full.Candy.size(), static_cast<size_t>(level.Candy.Num));

    options = batch(1, 1);
    options.Hero = 2;  // not owned by a new player: added for the batch
    const UserState start = SimBatch::StartProfile(level, options);
    EXPECT_TRUE(start.Hero.Contains(2));
    // Adding the hero must not widen the rest of the collection.
    EXPECT_EQ(start.Relic, level.CreateUserState().Relic);

    options.Hero = 3;
    EXPECT_THROW(SimBatch(level, data().text, options), std::invalid_argument);
    // Hero is reset so that only the unknown policy name can cause the second throw.
    options.Hero = std::nullopt;
    options.Policy = "lazy";
    EXPECT_THROW(SimBatch(level, data().text, options), std::invalid_argument);
}

TEST(SimBatchTest, ASaveFolderKeepsItsOwnBatch) {
    TempDir dir;
    auto options = batch(2, 4);
    options.SaveDir = dir.path;
    SimBatch(data().level, data().text, options).Run();
    options.Runs = 3;  // more runs of the same batch continue it
    SimBatch more(data().level, data().text, options);
    // Runs is the total for the folder: the two saved runs count, and one more is played.
    EXPECT_EQ(more.Run().Runs(), 3);
    // Runs stays at 3, so the seed is the only difference from the batch just saved.
    options.Seed = 5;
    EXPECT_THROW(SimBatch(data().level, data().text, options).Run(), StoreError);
}

TEST(SimBatchTest, ADamagedSaveFolderStopsTheBatchWithItsFileAndField) {
    for (const auto& c : test::DamagedSaves()) {
        SCOPED_TRACE(std::string(c.File) + " " + c.Field);
        TempDir dir;
        test::WriteDamaged(data().level, dir.path, c);
        // Taken before the batch starts, to prove at the end that the refused file was not
        // rewritten.
        const std::string damaged = test::ReadFile(dir.path / c.File);
        auto options = batch(1, 1);
        options.SaveDir = dir.path;
        try {
            SimBatch(data().level, data().text, options).Run();
            ADD_FAILURE() << "no error";
        } catch (const StoreError& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so the message must
            // open with the full path.
            EXPECT_EQ(what.rfind((dir.path / c.File).string() + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.Field), std::string::npos) << what;
        }
        EXPECT_EQ(test::ReadFile(dir.path / c.File), damaged);
    }
}

TEST(SimBatchTest, AFixedTargetIsUsedForEveryRun) {
    std::ostringstream trace;
    auto options = batch(3, 2);
    options.Target = 2;
    options.Trace = &trace;
    SimBatch(data().level, data().text, options).Run();
    const std::string t = trace.str();
    // Runs are numbered from 0, so run 2 is the last of the three.
    EXPECT_NE(t.find("run 2: hero 0 (exp 0) against 2"), std::string::npos) << t;
    EXPECT_EQ(t.find("against 1"), std::string::npos);
}

}  // namespace
}  // namespace hd
