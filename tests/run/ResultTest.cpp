/*
 * Brings runs to their end by death, resignation or goal and follows the results through their
 * three screens: the cause or message, the awards counted one by one, and the hero's experience
 * gauge. Pressing next on the hero screen settles the run into the in-memory store and leaves for
 * the tavern or the credits. Tests shape the state in a setup callback, pass the screens in that
 * order, and time their checks by the presenters' own constants. A separate fixture opens the same
 * results over a tavern scene, where a callback takes the place of the scene change.
 */
#include <gtest/gtest.h>

#include "RunSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "run/MainPresenter.h"
#include "run/result/ResultHeroPresenter.h"
#include "run/result/ResultScoreItem.h"
#include "run/result/ResultScorePresenter.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneShared.h"
#include "score/MissionScore.h"
#include "story/TextFormat.h"
#include "tavern/HeroDetailSkillPresenter.h"
#include "tavern/TavernPresenter.h"

namespace hd::test {
namespace {

using K = TurnStepKind;

// The fixture's mission 2 is a roll of 6 and 6, 30 points; mission 4 the relics 6 and 7,
// 50 points; mission 1 a death of the hearts. Hero levels start at 0, 10, 30 and 70
// experience (the last one the top).
class ResultTest : public RunSceneTest {
protected:
    ResultTest() {
        // Stand-ins for the scenes the results leave for.
        for (const char* name : {TavernSceneName, CreditSceneName})
            driver.GetApp().RegisterScene(name,
                                          [name](App&) { return std::make_unique<Node>(name); });
    }

    // A day whose story is one line; the player gives the run up on it.
    void resign(const Setup& setup) {
        // The quiet line changes no gauge, so whatever the setup put into the run is still there
        // when it ends.
        start("a quiet line\n", CardType::work_visual, setup);
        mainScreen().Resign();
        ASSERT_TRUE(machine().Over());
    }
    // Looked up anew on each call, so a test that starts several runs gets the presenter of the
    // current scene.
    MainPresenter& mainScreen() {
        return *driver.GetApp().SceneRoot()->FindTag(RunController::Tag)->Get<MainPresenter>();
    }

    static constexpr const char* resultPath = "Main/Overlay/Result";
    // The award and hero screens are children of this node. Each accessor dereferences what it
    // finds, so it may be called only once its screen is open.
    ResultPresenter& result() { return *driver.Get(resultPath).Get<ResultPresenter>(); }
    ResultScorePresenter& score() {
        return *driver.Get(std::string(resultPath) + "/ResultScore").Get<ResultScorePresenter>();
    }
    ResultHeroPresenter& hero() {
        return *driver.Get(std::string(resultPath) + "/ResultHero").Get<ResultHeroPresenter>();
    }
    const ResultTextMaster texts() { return text->Result(); }

    // Through the first screen, and on through the awards.
    void toScore() {
        // The next button refuses taps until the reveal is over; the extra 0.05 seconds keep clear
        // of the boundary. A failed ASSERT leaves only this helper, and the calling test carries
        // on.
        advance(ResultPresenter::RevealSeconds + 0.05);
        ASSERT_TRUE(tap(resultNext));
    }
    void toHero() {
        toScore();
        // How long the awards take depends on how many there are, so this waits for the button
        // itself, for at most 10 simulated seconds.
        for (double t = 0; t < 10 && !score().NextButton->Interactable; t += Headless::Step)
            frame();
        ASSERT_TRUE(tap(scoreNext));
        // Long enough for the hero screen to open, yet short enough that no level has been gained:
        // the gauge test still expects Lv.1 after this.
        advance(0.3);
    }
    int32_t heroExp(const UserState& user) { return *user.Hero.Get(user.CurrentHero); }
};

TEST_F(ResultTest, ADeathShowsItsMessageOverTheLostTuneAndLeavesForTheTavern) {
    // With energy at 1 the first tap leads to the death step and the second ends the run. The text
    // after ifDead becomes the message on the results.
    start("ifDead trap\ngauge energy\ngoal fin\n", CardType::work_visual,
          [](const Level&, UserState&, SingleGameState& run) { run.Player.Life.Energy = 1; });
    tapOn();
    ASSERT_TRUE(waitFor(K::death));
    tapOn();
    ASSERT_TRUE(machine().Over());
    // Taken before the results open, to show that it is they who bring in the lost tune.
    const std::string before = run().Bgm().Current();
    ASSERT_NE(before, "Music/lost");

    // The smoke, the portraits, the day: the message and the button come last.
    advance(2.2);
    EXPECT_TRUE(result().Players->ActiveInHierarchy());
    EXPECT_EQ(result().LeftName->Value, text->Hero(ctx().User().CurrentHero).Name);
    EXPECT_EQ(result().RightName->Value, text->Hero(ctx().TargetID()).Name);
    EXPECT_EQ(result().Score->Value, Format(texts().Message, {std::to_string(ctx().Board().Turn)}));
    EXPECT_EQ(result().Message->Value, "");
    EXPECT_EQ(run().Bgm().Volume(), 0);
    EXPECT_FALSE(tap(resultNext));
    // Takes off the 2.2 seconds already spent, so the total is the reveal plus 0.05.
    advance(ResultPresenter::RevealSeconds - 2.2 + 0.05);
    EXPECT_EQ(result().Message->Value, "trap");
    EXPECT_EQ(run().Bgm().Current(), "Music/lost");
    EXPECT_EQ(run().Bgm().Volume(), 1);
    EXPECT_TRUE(resultShown());
    shoot("result_death");

    toHero();
    ASSERT_TRUE(tap(heroNext));
    // The scene may change only when the curtain is fully down: 0.1 seconds before that it is
    // still the run's, and the next 0.2 seconds cross the end.
    advance(ResultHeroPresenter::CurtainSeconds - 0.1);
    EXPECT_EQ(driver.GetApp().SceneName(), RunSceneName);
    advance(0.2);
    EXPECT_EQ(driver.GetApp().SceneName(), TavernSceneName);
}

TEST_F(ResultTest, WithoutAMessageTheResultsNameTheGaugeThatRanOut) {
    struct Case {
        Life life;
        bool goal;
        // A pointer to member names the expected text, so it can be read from the loaded texts
        // when the case runs.
        std::string ResultTextMaster::*cause;
    };
    // The three numbers of a life are hearts, energy and money. A zero in second place gives the
    // energy text, one in third place the money text.
    const Case cases[] = {
        {{3, 0, 5}, false, &ResultTextMaster::EnergyCuase},
        {{3, 5, 0}, false, &ResultTextMaster::MoneyCuase},
        // Given up with every gauge above zero: the hearts'; a goal line without a text
        // shows the same.
        {{3, 5, 5}, false, &ResultTextMaster::HeartCuase},
        {{3, 5, 5}, true, &ResultTextMaster::HeartCuase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal ? "goal" : "resign");
        const Setup setup = [life = c.life](const Level&, UserState&, SingleGameState& run) {
            run.Player.Life = life;
        };
        if (c.goal) {
            start("a quiet line\n", CardType::work_visual, setup);
            // The goal case opens the results directly over a run that is still going, with an
            // empty message and no callback.
            ResultPresenter::Open(mainScreen().Layer("Overlay"), {true, "", {}});
        } else {
            resign(setup);
        }
        advance(ResultPresenter::RevealSeconds + 0.05);
        EXPECT_EQ(result().Message->Value, texts().*c.cause);
        // The lost tune has to play in exactly the cases that are not goals.
        EXPECT_EQ(run().Bgm().Current() == "Music/lost", !c.goal);
    }
}

TEST_F(ResultTest, TheMissionsCountUpOneByOne) {
    resign([](const Level&, UserState& user, SingleGameState& run) {
        run.Player.Life.Energy = 0;  // no death-cause mission
        // Three rolls at 30 points make 90, and relics 6 and 7 add mission 4 for 50, 140 in all.
        // Mission 4 is already in the profile, so only mission 2 is new and takes the tickets from
        // 2 to 3.
        run.MissionFlag[2] = 3;
        run.Player.Relic = {6, 7};
        user.Mission = {4};
        user.Ticket = 2;
    });
    toScore();
    Text& total = *score().Total;
    Text& ticket = *score().Ticket;
    // Just before the first award: the total is still zero and no row exists yet.
    advance(ResultScorePresenter::FirstAwardSeconds - 0.05);
    EXPECT_EQ(total.Value, "0pt");
    EXPECT_EQ(ticket.Value, "チケット 2枚");
    EXPECT_EQ(score().Item(2), nullptr);

    // The roll, three times over one row; the first time ever it brings a ticket.
    const std::vector<std::string>& names = texts().Mission;
    struct Step {
        int32_t id;
        std::string name, point, total, ticket;
    };
    const Step steps[] = {
        {2, names.at(2), "30", "30pt", "3"},
        {2, names.at(2) + "x2", "60", "60pt", "3"},
        {2, names.at(2) + "x3", "90", "90pt", "3"},
        {4, names.at(4), "50", "140pt", "3"},
    };
    // Moves to 0.05 seconds after the first award. Each pass of the loop then adds one award
    // interval, so every check falls just after an award.
    advance(0.1);
    // A repeated mission reuses its row: the name gains x2 and x3 and the points grow to 60 and
    // 90, while the ticket count stays at 3.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ResultScoreItem* item = score().Item(s.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Name->Value, s.name);
        EXPECT_EQ(item->Point->Value, s.point);
        EXPECT_EQ(total.Value, s.total);
        EXPECT_EQ(ticket.Value, "チケット " + s.ticket + "枚");
        EXPECT_FALSE(score().NextButton->Interactable);
        advance(ResultScorePresenter::AwardSeconds);
    }
    // Four awards, but only two rows, because the three rolls share one.
    EXPECT_EQ(score().Items->ChildCount(), 2u);
    // Known before the run: no badge.
    EXPECT_EQ(score().Item(2)->New->Get<GroupOpacity>()->Alpha, 1);
    // The badge of a known mission is still in the tree and is hidden by its opacity alone.
    EXPECT_EQ(score().Item(4)->New->Get<GroupOpacity>()->Alpha, 0);
    EXPECT_TRUE(score().NextButton->Interactable);
    shoot("result_score");
}

// Samples the gauge a frame at a time until it has long stopped.
struct GaugeTrace {
    int refills = 0;              // the gauge ran full and began again
    std::vector<size_t> unlocks;  // skill rows, in the order their locks went
    std::vector<float> fills;
};
GaugeTrace traceGauge(Headless& driver, ResultHeroPresenter& hero) {
    GaugeTrace trace;
    // The locks as they stood before the first frame, so that skills open from the start are not
    // counted as unlocked.
    std::vector<bool> locked;
    for (auto* row : hero.Skill)
        locked.push_back(row->LockLayout->ActiveSelf());
    for (double t = 0; t < 4; t += Headless::Step) {
        const float before = hero.RankGauge->FillAmount;
        driver.Frame();
        const float after = hero.RankGauge->FillAmount;
        // While it fills, the gauge only rises, so a drop from one frame to the next means that it
        // ran full and started on the next level.
        if (after < before)
            ++trace.refills;
        trace.fills.push_back(after);
        for (size_t k = 0; k < hero.Skill.size(); ++k) {
            if (locked[k] && !hero.Skill[k]->LockLayout->ActiveSelf()) {
                // Clears the remembered lock so that each row is recorded once, in the frame its
                // lock goes.
                locked[k] = false;
                trace.unlocks.push_back(k);
            }
        }
    }
    return trace;
}

TEST_F(ResultTest, TwoLevelsFillTheGaugeTwiceAndUnlockTwoSkillsInOrder) {
    resign([](const Level&, UserState& user, SingleGameState& run) {
        run.Player.Life.Energy = 0;
        // Without relics mission 4 cannot add its 50 points, which leaves the single roll's 30.
        run.Player.Relic.clear();
        run.MissionFlag[2] = 1;
        user.Hero[user.CurrentHero] = 5;  // halfway to level 2; 30 points bring it to 35
    });
    toHero();
    ResultHeroPresenter& h = hero();
    EXPECT_EQ(h.Score, 30);
    EXPECT_EQ(h.Rank->Value, "Lv.1");
    ASSERT_EQ(h.Skill.size(), 4u);
    const std::string& unlock = text->Tavern().SkillUnlock;
    EXPECT_FALSE(h.Skill[0]->LockLayout->ActiveSelf());
    // A locked row names the level that opens it: the second row level 2, the last one the top
    // level, shown as MAX.
    EXPECT_EQ(h.Skill[1]->Lock->Value, Format(unlock, {"2"}));
    EXPECT_EQ(h.Skill[3]->Lock->Value, Format(unlock, {"MAX"}));
    EXPECT_TRUE(h.GaugeSE->Loop());

    const GaugeTrace trace = traceGauge(driver, h);
    // Going from 5 to 35 experience passes the level starts at 10 and 30, one refill each, and
    // opens the second and third skill.
    EXPECT_EQ(trace.refills, 2);
    EXPECT_EQ(trace.unlocks, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(h.Rank->Value, "Lv.3");
    // 35 is 5 past the start of level 3, and the next level is 40 further on, at 70: 5 / 40 =
    // 0.125.
    EXPECT_NEAR(h.RankGauge->FillAmount, 5.0f / 40, 1e-4);
    EXPECT_TRUE(h.Skill[3]->LockLayout->ActiveSelf());
    EXPECT_FALSE(h.GaugeSE->IsPlaying());
    shoot("result_hero");
}

TEST_F(ResultTest, AHeroAtTheTopLevelKeepsItsGaugeStill) {
    resign([](const Level&, UserState& user, SingleGameState& run) {
        run.MissionFlag[2] = 2;
        // Already past the top level's start at 70, so the 60 points of two rolls have nothing
        // left to fill.
        user.Hero[user.CurrentHero] = 100;
    });
    toHero();
    ResultHeroPresenter& h = hero();
    EXPECT_EQ(h.Rank->Value, "Lv.MAX");
    const GaugeTrace trace = traceGauge(driver, h);
    EXPECT_EQ(trace.refills, 0);
    EXPECT_TRUE(trace.unlocks.empty());
    for (float f : trace.fills)
        ASSERT_EQ(f, 1);
    for (auto* row : h.Skill)
        EXPECT_FALSE(row->LockLayout->ActiveSelf());
}

TEST_F(ResultTest, NextSettlesTheRunOnceHoweverOftenItIsPressed) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "tap and Enter" : "two taps");
        resign([](const Level&, UserState& user, SingleGameState& run) {
            run.Player.Life.Energy = 0;
            run.Player.Relic.clear();
            run.MissionFlag[2] = 1;
            // Cleared in both passes so that mission 2 counts as new each time and takes the
            // ticket from 1 to 2.
            user.Mission.clear();
            user.Ticket = 1;
        });
        MemoryStorage& memory = *Store::Memory();
        const int32_t exp = heroExp(*memory.User);
        toHero();
        // Counted on the hero screen, right before the press, so that earlier writes are not put
        // down to it.
        const int writes = memory.Writes;
        ASSERT_TRUE(tap(heroNext));
        const int once = memory.Writes;
        // The press itself writes to the store, before any time is advanced; the curtain comes
        // after the run is settled.
        EXPECT_GT(once, writes);
        if (byKey) {
            driver.GetApp().GetInput().KeyboardClick();
        } else {
            EXPECT_FALSE(tap(heroNext));
        }
        frame();
        EXPECT_FALSE(tap(heroNext));
        // Neither the second press, by tap or by key, nor the one a frame later may write again. A
        // second settlement would also show as 60 experience instead of 30.
        EXPECT_EQ(memory.Writes, once);
        EXPECT_EQ(heroExp(*memory.User), exp + 30);
        EXPECT_EQ(memory.User->Ticket, 2);
        EXPECT_EQ(memory.User->Mission, std::set<int32_t>{2});
        // Settling also removes the saved run from the store.
        EXPECT_FALSE(memory.Game);
        advance(ResultHeroPresenter::CurtainSeconds + 0.1);
        EXPECT_EQ(driver.GetApp().SceneName(), TavernSceneName);
    }
}

TEST_F(ResultTest, AGoalKeepsTheTuneAndRollsTheCredits) {
    start("goal fin\n", CardType::work_visual, [](const Level&, UserState&, SingleGameState& run) {
        run.Player.Relic = {6, 7};
    });
    // Kept to show that a goal leaves the music as it was, unlike a death or a resignation.
    const std::string tune = run().Bgm().Current();
    ASSERT_FALSE(tune.empty());
    tapOn();
    ASSERT_TRUE(machine().Over());
    advance(ResultPresenter::RevealSeconds + 0.05);
    EXPECT_EQ(result().Message->Value, "fin");
    EXPECT_EQ(run().Bgm().Current(), tune);
    EXPECT_EQ(run().Bgm().Volume(), 1);
    shoot("result_goal");

    toHero();
    shoot("result_goal_hero");
    ASSERT_TRUE(tap(heroNext));
    advance(ResultHeroPresenter::CurtainSeconds / 2);
    // Half way: the curtain falls, the scene is still the run's.
    EXPECT_GT(hero().Curtain->Tint.a, 0.3f);
    EXPECT_LT(hero().Curtain->Tint.a, 1);
    EXPECT_EQ(driver.GetApp().SceneName(), RunSceneName);
    advance(ResultHeroPresenter::CurtainSeconds / 2 + 0.1);
    EXPECT_EQ(driver.GetApp().SceneName(), CreditSceneName);
}

// The results over the tavern: the saved run settled from the store, with no run scene.
class ResultTavernTest : public RunSceneTest {
protected:
    void SetUp() override {
        reader = std::make_unique<FallbackReader>(
            std::make_unique<FolderResourceReader>(std::filesystem::path(HD_TEST_DIR) /
                                                   "sim/fixtures"),
            HD_SOURCE_DATA_DIR);
        rules.emplace(Level::Load(*reader, "Master"));
        text.emplace(*reader);
        // The services only point into the fixture's optionals, so these have to be filled first
        // and not replaced while a scene uses them.
        services.Rules = &*rules;
        services.Text = &*text;
        MemoryStorage& memory = Store::UseMemory();
        memory.User = rules->CreateUserState();
        (*memory.User).Hero[memory.User->CurrentHero] = 12;
        // The fixed seed makes the saved run the same every time.
        Random create(7);
        memory.Game = rules->CreateSingleGameState(create, 1, memory.User->CurrentHero, 0);
        // Out of hearts, yet no run scene: no death-cause mission.
        memory.Game->Player.Life.Heart = 0;
        memory.Game->Player.Relic.clear();
        memory.Game->MissionFlag[2] = 1;
        // The lambda reads the rules and services when the scene is loaded, not when it is
        // registered, so both must be ready before Load.
        driver.GetApp().RegisterScene("Hall", [this](App&) {
            SceneRoot scene = MakeSceneRoot("Hall", services);
            scene.Controller->AddComponent<TavernPresenter>(*rules);
            return std::move(scene.Root);
        });
        driver.Load("Hall");
        driver.Frame();
    }
    TavernPresenter& tavern() { return *TavernPresenter::Find(*driver.GetApp().SceneRoot()); }

    GameServices services;
};

TEST_F(ResultTavernTest, TheSavedRunIsDroppedAndTheTavernReadsTheProfileAgain) {
    int called = 0;
    // The callback captures this by reference because the node is known only after Open returns;
    // it is set before anything can press the last button.
    Node* opened = nullptr;
    ResultPresenter& r = ResultPresenter::Open(*driver.GetApp().SceneRoot(), {false, "", [&] {
                                                                                  ++called;
                                                                                  opened->Destroy();
                                                                              }});
    opened = &r.GetNode();
    const std::string path = "Hall/Result";
    advance(ResultPresenter::RevealSeconds + 0.05);
    // Although the hearts are at zero, the results show the text for a dropped run, not the one
    // for the hearts.
    EXPECT_EQ(r.Message->Value, text->Result().DropCuase);
    EXPECT_EQ(
        r.GetNode().GetStage()->FindTag(RunController::Tag)->Get<SceneShared>()->Bgm().Current(),
        "Music/lost");
    shoot("result_drop");

    ASSERT_TRUE(driver.Click(path + "/Root/NextButton"));
    advance(ResultScorePresenter::FirstAwardSeconds + 1);
    auto& scoreScreen = *driver.Get(path + "/ResultScore").Get<ResultScorePresenter>();
    // Mission 1, the death of the hearts, must not be awarded without a run scene; the roll of
    // mission 2 still is.
    EXPECT_EQ(scoreScreen.Item(1), nullptr);
    ASSERT_NE(scoreScreen.Item(2), nullptr);
    ASSERT_TRUE(driver.Click(path + "/ResultScore/Root/NextButton"));
    advance(1.5);
    // Read from the tavern's own copy of the profile, so the check below shows that this copy is
    // refreshed and not just the store.
    const int32_t before = *tavern().UserState.Hero.Get(tavern().UserState.CurrentHero);
    ASSERT_TRUE(driver.Click(path + "/ResultHero/Root/NextButton"));
    // No time is advanced after the click: with a callback given, the results call it at once and
    // do not wait for a curtain.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(*tavern().UserState.Hero.Get(tavern().UserState.CurrentHero), before + 30);
    EXPECT_FALSE(Store::Memory()->Game);
    frame();
    // The callback destroyed the screen; a frame later its path is gone, and the tavern's scene
    // has stayed in place.
    EXPECT_FALSE(driver.Find(path));
    EXPECT_EQ(driver.GetApp().SceneName(), "Hall");
}

}  // namespace
}  // namespace hd::test
