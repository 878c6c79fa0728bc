/*
 * Plays a batch of runs one after another and sums their outcomes. The constructor refuses bad
 * options; Run then seeds, plays and settles each run by its index. Without a save folder each run
 * starts from the same profile in memory. With one, the profile carries over from run to run, and
 * a progress file written before and after each settlement lets a stopped batch go on at the next
 * index. The order of these writes keeps a run from being lost or paid twice.
 */
#include "sim/SimBatch.h"

#include <chrono>
#include <stdexcept>

#include "context/FolderStorage.h"
#include "context/SaveCheck.h"
#include "context/SaveFile.h"
#include "context/SingleGameContext.h"
#include "context/StateJson.h"
#include "context/Store.h"
#include "model/Level.h"
#include "sim/RunDriver.h"
#include "sim/SimPolicy.h"
#include "sim/SimSeeds.h"
#include "turn/RunSettle.h"

namespace hd {
namespace {

constexpr std::string_view batchFile = "SimBatch.json";
constexpr std::string_view batchKey = "sim_batch";

// The save folder with a hook before every write.
class HookedStorage : public SaveStorage {
public:
    HookedStorage(std::unique_ptr<SaveStorage> inner, std::function<void()> hook)
        : inner(std::move(inner)), hook(std::move(hook)) {}

    bool UserStateExists() const override { return inner->UserStateExists(); }
    UserState LoadUserState() const override { return inner->LoadUserState(); }
    void Save(const UserState& user) override {
        before();
        inner->Save(user);
    }
    bool SingleGameStateExists() const override { return inner->SingleGameStateExists(); }
    SingleGameState LoadSingleGameState() const override { return inner->LoadSingleGameState(); }
    void Save(const SingleGameState& game) override {
        before();
        inner->Save(game);
    }
    void ResetSingleGameState() override {
        before();
        inner->ResetSingleGameState();
    }
    std::optional<UserState> SettledUserState() const override { return inner->SettledUserState(); }
    std::optional<RunRecord> SettledRecord() const override { return inner->SettledRecord(); }
    void SaveSettled(const UserState& user, const std::optional<RunRecord>& record) override {
        before();
        inner->SaveSettled(user, record);
    }
    RunHistory LoadHistory() const override { return inner->LoadHistory(); }
    void SaveHistory(const RunHistory& history) override {
        before();
        inner->SaveHistory(history);
    }
    std::optional<nlohmann::json> Setting(std::string_view key) const override {
        return inner->Setting(key);
    }
    void SetSettings(const std::vector<std::pair<std::string, nlohmann::json>>& values) override {
        before();
        inner->SetSettings(values);
    }
    bool Trusted() const override { return inner->Trusted(); }
    std::string Where(std::string_view file) const override { return inner->Where(file); }

private:
    // Comes first in every write, so a hook that throws keeps that write from happening. An empty
    // std::function must be skipped, as calling it would throw.
    void before() {
        if (hook)
            hook();
    }
    std::unique_ptr<SaveStorage> inner;
    std::function<void()> hook;
};

nlohmann::json toJson(const RunOutcome& o) {
    return {{"End", static_cast<int32_t>(o.End)},
            {"Day", o.Day},
            {"Message", o.Message},
            {"Score", o.Score},
            {"Missions", o.Missions},
            {"NewMissions", o.NewMissions}};
}

// A missing key, a wrong type or an End outside the enum all leave as one StoreError that names
// the file. The range is checked before the cast, so no unknown RunEnd gets into the outcomes.
RunOutcome outcomeFromJson(const nlohmann::json& j, const std::string& where) {
    try {
        RunOutcome o;
        const auto end = j.at("End").get<int32_t>();
        if (end < 0 || end > static_cast<int32_t>(RunEnd::resign))
            throw std::out_of_range("End");
        o.End = static_cast<RunEnd>(end);
        o.Day = j.at("Day").get<int32_t>();
        o.Message = j.at("Message").get<std::string>();
        o.Score = j.at("Score").get<int32_t>();
        o.Missions = j.at("Missions").get<int32_t>();
        o.NewMissions = j.at("NewMissions").get<int32_t>();
        return o;
    } catch (const std::exception& e) {
        throw StoreError(where + ": damaged run outcome (" + e.what() + ")");
    }
}

void checkHero(const Level& level, int32_t id, const char* what) {
    if (id < 0 || id >= level.Hero.Num) {
        throw std::invalid_argument(std::string(what) + " " + std::to_string(id) +
                                    " is not a hero (0 to " + std::to_string(level.Hero.Num - 1) +
                                    ")");
    }
}

// A current hero without an entry counts as having 0 experience.
int32_t expOf(const UserState& user) {
    const int32_t* exp = user.Hero.Get(user.CurrentHero);
    return exp ? *exp : 0;
}

}  // namespace

SimBatch::SimBatch(const Level& level, const TextManager& text, SimOptions o)
    : level(level), text(text), options(std::move(o)) {
    MakePolicy(options.Policy);  // an unknown name fails here, before any run
    if (options.Hero)
        checkHero(level, *options.Hero, "--hero");
    if (options.Target)
        checkHero(level, *options.Target, "--target");
    // 0 is allowed and plays nothing.
    if (options.Runs < 0)
        throw std::invalid_argument("--runs must not be negative");
    if (options.Report && options.SaveDir) {
        throw std::invalid_argument(
            "--report counts what happens inside the runs, which a batch continued from "
            "--save-dir did not see; leave one of them out");
    }
}

UserState SimBatch::StartProfile(const Level& level, const SimOptions& options) {
    UserState user = level.CreateUserState();
    if (options.Start == SimOptions::Collection::full) {
        // Heroes already in the profile keep their experience; only the missing ones are added, at
        // 0.
        for (int32_t id = 0; id < level.Hero.Num; ++id) {
            if (!user.Hero.Contains(id))
                user.Hero[id] = 0;
        }
        for (int32_t id = 0; id < level.Relic.Num; ++id)
            user.Relic.insert(id);
        for (int32_t id = 0; id < level.Candy.Num; ++id)
            user.Candy.insert(id);
    }
    if (options.Hero) {
        if (!user.Hero.Contains(*options.Hero))
            user.Hero[*options.Hero] = 0;
        user.CurrentHero = *options.Hero;
    }
    // Must follow the choice of hero, so that the experience goes to the hero that will play.
    // Without --hero it goes to the default profile's current hero.
    if (options.HeroExp)
        user.Hero[user.CurrentHero] = *options.HeroExp;
    return user;
}

SimSummary SimBatch::Run() {
    const auto started = std::chrono::steady_clock::now();
    // Declared before the driver, which keeps a reference to it.
    auto policy = MakePolicy(options.Policy);
    RunDriver driver(*policy, text, options.Trace);
    const UserState start = StartProfile(level, options);
    std::optional<SimReport> report;
    if (options.Report) {
        report.emplace(level.Deck.FloorTurn);
        // The driver keeps this pointer, so the report stays in place until the last run is over
        // and is moved out only then.
        driver.Report(&*report);
    }

    MemoryStorage* memory = nullptr;
    std::optional<SaveFile> progress;
    // Writes the whole batch anew each time. pending is the profile of a run whose outcome is kept
    // but whose settlement may not be stored yet; null leaves the key out, which marks the
    // settlement as done.
    auto writeProgress = [&](const UserState* pending) {
        nlohmann::json runs = nlohmann::json::array();
        for (const auto& o : outcomes)
            runs.push_back(toJson(o));
        nlohmann::json j = {{"Seed", options.Seed}, {"Policy", options.Policy}, {"Runs", runs}};
        if (pending)
            j["Pending"] = ToJson(*pending);
        // The progress file does not go through HookedStorage, so the hook is called here by hand.
        if (options.BeforeWrite)
            options.BeforeWrite();
        progress->Save(batchKey, std::move(j));
    };

    outcomes.clear();
    if (options.SaveDir) {
        Store::Use(std::make_unique<HookedStorage>(
            std::make_unique<FolderStorage>(*options.SaveDir), options.BeforeWrite));
        // One outcome per run: a long batch may grow past what a save file holds.
        progress.emplace(*options.SaveDir, std::string(batchFile), SaveFile::WriteBytes{},
                         SaveLimits{size_t{1} << 28, 16});
        if (progress->Exists(batchKey)) {
            const auto j = progress->Load(batchKey);
            const auto where = progress->Path().string();
            // Each key is tested with contains before it is read, because operator[] on a const
            // json object needs the key to exist.
            if (!j.is_object() || !j.contains("Seed") || !j["Seed"].is_number_unsigned() ||
                !j.contains("Policy") || !j["Policy"].is_string() || !j.contains("Runs") ||
                !j["Runs"].is_array()) {
                throw StoreError(where + ": damaged batch (Seed, Policy or Runs)");
            }
            const auto seed = j["Seed"].get<uint64_t>();
            const auto policyName = j["Policy"].get<std::string>();
            // Run seeds come from the batch seed and the index, so going on with another seed or
            // policy would mix two different series in one summary.
            if (seed != options.Seed || policyName != options.Policy) {
                throw StoreError(where + ": holds a batch of seed " + std::to_string(seed) +
                                 " and policy " + policyName + "; use another --save-dir");
            }
            for (const auto& r : j["Runs"])
                outcomes.push_back(outcomeFromJson(r, where));
            // Stopped between keeping a run's outcome and clearing its profile: settle with
            // that profile (again, if it got that far: a whole profile pays once).
            if (j.contains("Pending")) {
                UserState settled;
                try {
                    settled = UserStateFromJson(j["Pending"]);
                    // The profile is checked before Settle, so a damaged one does not replace the
                    // stored profile.
                    CheckUserState(level, settled);
                } catch (const StateJsonError& e) {
                    throw StoreError(where + ": sim_batch.Pending." + e.what());
                }
                // Settle first, then clear Pending. After a stop between the two, the next start
                // settles with the same profile again, which changes nothing.
                Store::Settle(settled);
                writeProgress(nullptr);
            }
        }
        // A profile already in the folder wins over the start options.
        if (!Store::UserStateExists())
            Store::Save(start);
    } else {
        memory = &Store::UseMemory();
    }

    auto lastReport = started;
    // With 40 outcomes loaded and 100 runs asked for, indices 40 to 99 are played and Played is
    // 60. If 100 or more are loaded, the loop does not run.
    const auto already = static_cast<int64_t>(outcomes.size());
    for (auto i = static_cast<int64_t>(outcomes.size()); i < options.Runs; ++i) {
        // Depends only on the batch seed and the index, so a continued batch gives run i the same
        // seed as an unbroken one.
        const uint64_t runSeed = RunSeed(options.Seed, i);
        if (memory) {
            // Wipes what the previous run left, so that runs in memory do not build on each other.
            memory->Clear();
            memory->User = start;
        }
        // As the target pick does: the run is created and saved before the run scene.
        if (options.Target && !Store::SingleGameStateExists()) {
            // The stored profile is used, not start, since earlier runs in the folder may have
            // changed its experience. A run still saved there is continued instead of created.
            const UserState user = Store::LoadUserState(level);
            Random create = EventRandom(runSeed, 0, 0, SeedUse::rules);
            Store::Save(level.CreateSingleGameState(create, *options.Target, user.CurrentHero,
                                                    expOf(user)));
        }
        // One object serves both the context and the driver, which reseeds it in place.
        Random rng = EventRandom(runSeed, 0, 1, SeedUse::rules);
        SingleGameContext ctx(level, rng);
        ctx.SaveEveryDraw(!memory);  // a run in memory is never continued mid-turn
        if (options.Trace) {
            *options.Trace << "run " << i << ": hero " << ctx.User().CurrentHero << " (exp "
                           << expOf(ctx.User()) << ") against " << ctx.TargetID() << '\n';
        }
        RunOutcome out = driver.Play(ctx, rng, runSeed);

        const auto settled = SettleRun(ctx, out.End);
        out.Score = settled.Score.Total;
        // Count has one entry per mission ID, so a mission awarded three times adds 1 here.
        out.Missions = static_cast<int32_t>(settled.Score.Count.size());
        out.NewMissions = static_cast<int32_t>(settled.Score.NewMission.size());
        outcomes.push_back(out);
        if (report)
            report->Add(out);
        if (options.Trace) {
            *options.Trace << "run " << i << " end: " << Name(out.End) << " on day " << out.Day
                           << ", score " << out.Score << ", missions " << out.Missions << " ("
                           << out.NewMissions << " new)\n";
        }

        // A stop before this write leaves the outcome unrecorded, and the same index is played
        // again. A stop after it finds the outcome together with Pending, and the next start
        // completes the settlement without playing the run again.
        if (progress)
            writeProgress(&settled.User);
        StoreSettlement(settled);
        if (progress)
            writeProgress(nullptr);

        const auto now = std::chrono::steady_clock::now();
        // At most about one line a second, however short the runs are.
        if (options.Progress && now - lastReport > std::chrono::seconds(1)) {
            *options.Progress << "sim: " << (i + 1) << " of " << options.Runs << " runs\n";
            lastReport = now;
        }
    }

    SimSummary summary;
    // Sums all outcomes, including those loaded from the progress file, while Played and Seconds
    // cover this call alone.
    for (const auto& o : outcomes)
        summary.Add(o);
    summary.Report = std::move(report);
    summary.Played = static_cast<int64_t>(outcomes.size()) - already;
    summary.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return summary;
}

}  // namespace hd
