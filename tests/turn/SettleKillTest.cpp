#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "context/FolderStorage.h"
#include "context/Store.h"
#include "context/TempDir.h"
#include "turn/RunSettle.h"

namespace hd {
namespace {

using test::ReadFile;
using test::TempDir;

constexpr int never = -1;

// The save folder, with the process killed outright right after its write or delete
// number killAfter (0: before the first): the app closed by the system at the worst
// moment.
class KilledStorage : public FolderStorage {
public:
    KilledStorage(const std::filesystem::path& folder, int killAfter)
        : FolderStorage(folder), killAfter(killAfter) {}

    void Save(const UserState& user) override {
        write([&] { FolderStorage::Save(user); });
    }
    void Save(const SingleGameState& game) override {
        write([&] { FolderStorage::Save(game); });
    }
    void ResetSingleGameState() override {
        write([&] { FolderStorage::ResetSingleGameState(); });
    }
    void SaveSettled(const UserState& user, const std::optional<RunRecord>& record) override {
        write([&] { FolderStorage::SaveSettled(user, record); });
    }
    void SaveHistory(const RunHistory& history) override {
        write([&] { FolderStorage::SaveHistory(history); });
    }

private:
    template <typename F>
    void write(F&& f) {
        if (writes == killAfter)
            ::raise(SIGKILL);
        f();
        if (++writes == killAfter)
            ::raise(SIGKILL);
    }
    int killAfter;
    int writes = 0;
};

// Runs play in a child on the save folder, killed after write number killAfter, and
// tells whether the kill came.
bool killedIn(const std::filesystem::path& folder, int killAfter,
              const std::function<void()>& play) {
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 0;
        try {
            Store::Use(std::make_unique<KilledStorage>(folder, killAfter));
            play();
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return false;
}

// Two missions met by every run; the first is owned already, the second is new.
MissionMaster missions() {
    MissionMaster m;
    m.Num = 2;
    m.Score = {10, 20};
    m.Relic = {{0, {}}, {1, {}}};
    return m;
}

UserState profile() {
    UserState u;
    u.CurrentHero = 1;
    u.Hero[0] = 5;
    u.Hero[1] = 100;
    u.Mission = {0};
    u.Ticket = 2;
    return u;
}

SingleGameState run() {
    SingleGameState g;
    g.TargetID = 0;
    g.Board.Turn = 12;
    g.Board.Deck = {{CardType::rest, CardType::shop, CardType::luck}};
    g.MissionFlag = {{0, 1}};
    return g;
}

// The history's entry of the run, as the end screen makes it.
RunRecord entry() {
    RunRecord r;
    r.Time = 1700000000;
    r.HeroID = 1;
    r.Day = 12;
    r.End = static_cast<int32_t>(RunEnd::resign);
    r.Score = 30;
    r.Missions = {{0, 1}, {1, 1}};
    r.Seed = 123456789;
    r.Kind = RunKind::daily;
    return r;
}

// What the title does before a new game: a run still saved is settled first.
void settleSavedRun() {
    if (!Store::SingleGameStateExists())
        return;
    StoreSettlement(
        SettleRun(missions(), Store::LoadSingleGameState(), Store::LoadUserState(), false, false),
        entry());
}

class SettleKillTest : public ::testing::Test {
protected:
    void TearDown() override { Store::UseMemory(); }
};

TEST_F(SettleKillTest, AKillAtAnyStepPaysTheRunOnceRecordsItOnceAndNeverLeavesItToContinue) {
    UserState paid = profile();
    paid.Hero[1] += 30;
    paid.Mission = {0, 1};
    paid.Ticket = 3;
    ASSERT_EQ(SettleRun(missions(), run(), profile(), false, true).User, paid);

    struct Case {
        int SettleKill;  // the settlement killed after this write
        int StartKill;   // the next start killed after this write of finishing it
        bool RunLeft;    // the run is still there to continue, unsettled
    };
    const Case cases[] = {
        {0, never, true},   // before anything was written
        {1, never, false},  // the settled profile and the entry in the run's file
        {1, 1, false},      // ... and the start stopped after adding the entry
        {1, 2, false},      // ... and after saving the profile
        {2, never, false},  // the entry in the history, the profile not yet saved
        {2, 0, false},      // ... and the start killed before it saved the profile
        {3, never, false},  // the profile saved, the run not yet deleted
        {3, 0, false},      // ... and the start killed before it deleted the run
        {4, never, false},  // the run deleted
        {never, never, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("settle killed after " + std::to_string(c.SettleKill) + ", start after " +
                     std::to_string(c.StartKill));
        TempDir dir;
        Store::UseFolder(dir.Path());
        Store::Save(profile());
        Store::Save(run());

        const RunSettlement settled = SettleRun(missions(), run(), profile(), false, true);
        EXPECT_EQ(killedIn(dir.Path(), c.SettleKill, [&] { StoreSettlement(settled, entry()); }),
                  c.SettleKill != never);
        if (c.StartKill != never) {
            EXPECT_TRUE(killedIn(dir.Path(), c.StartKill, [] { Store::UserStateExists(); }));
        }
        // Every file the kills left parses.
        for (const char* file : {"UserState.json", "GameState.json", "History.json"}) {
            const auto path = dir.Path() / file;
            EXPECT_TRUE(!std::filesystem::exists(path) || nlohmann::json::accept(ReadFile(path)))
                << file;
        }

        // The next start, reading as the first scene does.
        Store::UseFolder(dir.Path());
        ASSERT_TRUE(Store::UserStateExists());
        ASSERT_EQ(Store::SingleGameStateExists(), c.RunLeft);
        EXPECT_EQ(Store::LoadUserState(), c.RunLeft ? profile() : paid);
        EXPECT_FALSE(FolderStorage(dir.Path()).SettledUserState());

        // Settling whatever is left, twice, and the end screen's retry pay nothing more.
        settleSavedRun();
        settleSavedRun();
        StoreSettlement(settled, entry());
        EXPECT_EQ(Store::LoadUserState(), paid);
        EXPECT_FALSE(Store::SingleGameStateExists());
        EXPECT_EQ(Store::LoadHistory(), RunHistory{entry()});
    }
}

}  // namespace
}  // namespace hd
