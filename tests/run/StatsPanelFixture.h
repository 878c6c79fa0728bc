/*
 * Puts a drawer with the stats panel on a bare scene and feeds it a run made of plain records.
 * WrittenRun answers reads from UserRecord and PlayerRecord or with fixed values, and throws on
 * calls that would play the run. The fixture fills both records from the level's starting state. A
 * test adjusts them, calls build, changes them again and starts the panel's animation, then steps
 * time with after or advance.
 */
#pragma once
// The stats panel on a headless app with the game's real masters and texts, reading a
// run the test writes by hand: the panel only reads Player() and User(), so a test moves
// the run's values between two animations the way a story's gauge lines would.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "context/GameContext.h"
#include "engine/headless/Headless.h"
#include "engine/widget/Image.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "run/drawer/DrawerSpecPresenter.h"
#include "run/drawer/MainDrawerPresenter.h"
#include "story/MainTextMaster.h"
#include "story/Story.h"
#include "story/TextManager.h"
#include "ui/AccessLook.h"
#include "ui/BackState.h"
#include "ui/DrawerPresenter.h"

namespace hd::test {

class WrittenRun : public GameContext {
public:
    explicit WrittenRun(const hd::Level& level) : GameContext(level) {}
    UserState UserRecord;
    PlayerState PlayerRecord;

    const UserState& User() const override { return UserRecord; }
    const PlayerState& Player() const override { return PlayerRecord; }
    const BoardState& Board() const override { return board; }
    int32_t TargetID() const override { return 1; }
    int32_t CurrentHandIdx() const override { return -1; }
    const std::map<int32_t, int32_t>& MissionFlag() const override { return flags; }
    std::vector<int32_t> CurrentStoryPlayers() const override { return {0}; }
    int32_t CurrentGoal() const override { return 0; }
    bool LastCheckSuccess() const override { return false; }
    const std::vector<GainSpec>& Log() const override { return log; }
    int32_t HeroExp() const override { return *UserRecord.Hero.Get(UserRecord.CurrentHero); }
    const SingleGameState& State() const override { never(); }
    bool CalendarOver() const override { return false; }
    bool RunOver() const override { return false; }
    void EndRun() override { never(); }
    std::vector<int32_t> Weapon(SpecType spec) const override { return *PlayerRecord.Weapon[spec]; }

    // The panel never plays the run.
    void PickCard(int32_t) override { never(); }
    Story CreateStory(const TextManager&) override { never(); }
    void StartCheck(SpecType) override { never(); }
    RollDiceResult RollDice() override { never(); }
    void ResolveGauge(const std::set<LifeType>&, const std::set<SpecType>&) override { never(); }
    std::vector<int32_t> PickableCandy(SpecType) override { never(); }
    void PickCandy(SpecType, int32_t) override { never(); }
    std::vector<int32_t> ShopRelic() override { never(); }
    void BuyRelic(int32_t) override { never(); }
    std::vector<int32_t> ChestRelic() override { never(); }
    void PickRelic(int32_t) override { never(); }
    int32_t Living() override { never(); }
    AliveResult CheckAlive() override { never(); }
    void StepTurn() override { never(); }

private:
    // Being noreturn, it lets the overrides that return a value do without a return statement. An
    // exception that escapes a test body makes gtest fail that test.
    [[noreturn]] static void never() { throw std::logic_error("the stats panel changed the run"); }
    BoardState board;
    std::map<int32_t, int32_t> flags;
    std::vector<GainSpec> log;
};

class StatsPanelTest : public ::testing::Test {
protected:
    StatsPanelTest()
        : driver(HD_SOURCE_DATA_DIR),
          reader(HD_SOURCE_DATA_DIR),
          level(Level::Load(reader, "Master")),
          textMgr(reader),
          main(textMgr.Main()),
          run(level) {
        // BackState is shared by the whole process, so entries left by an earlier test would
        // otherwise be counted in this one.
        BackState::Shared().Clear();
        run.UserRecord = level.CreateUserState();
        run.PlayerRecord = level.CreatePlayerState();
        // The scene is a lone node that build uses as the drawer's parent. It has to be registered
        // before Load can ask for it by name.
        driver.GetApp().RegisterScene("Run", [](App&) { return std::make_unique<Node>("Run"); });
        driver.Load("Run");
    }
    // The look is global too; resetting it here also covers a test that stopped early at a failed
    // ASSERT.
    ~StatsPanelTest() override { AccessLook::Apply({}); }

    // The panel takes its starting values from the run here, so a test writes them before the
    // call. What it writes afterwards is the change that the animation has to show.
    void build(MainDrawerTemplates templates = {}) {
        drawer = &DrawerPresenter::Create(*driver.GetApp().SceneRoot());
        panel = &MainDrawerPresenter::Create(*drawer, run, textMgr, main, std::move(templates));
        driver.Frame();
    }
    // A hair past the given time, so that a tween of exactly that length has ended.
    void after(double seconds) { driver.Advance(seconds + 1e-4); }
    void advance(double seconds) { driver.Advance(seconds); }
    Life& life() { return run.PlayerRecord.Life; }
    DrawerSpecPresenter& visual() { return *panel->Visual; }
    // Alpha is compared with exactly 1, so a heart still fading in or out is not counted.
    int shownHearts() const {
        int n = 0;
        for (Image* h : panel->Heart)
            n += h->Tint.a == 1;
        return n;
    }

    // Members are constructed in this order, whatever the initialiser list says: reader must
    // precede level and textMgr, textMgr must precede main, and level must precede run.
    Headless driver;
    FolderResourceReader reader;
    Level level;
    TextManager textMgr;
    MainTextMaster main;
    WrittenRun run;
    DrawerPresenter* drawer = nullptr;
    MainDrawerPresenter* panel = nullptr;
};

}  // namespace hd::test
