// The run's frame through the whole scene: the curtains between the church and a story,
// the floor head's slide, the bar with its menu, the resign dialog and the stats drawer
// under the back key, the logs, the blur behind a modal and the volumes kept on disk.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "RunSceneFixture.h"
#include "context/TempDir.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/input/Focus.h"
#include "engine/input/Input.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "run/MainPresenter.h"
#include "run/OuterCurtainPresenter.h"
#include "run/check/DiceCheckPresenter.h"
#include "run/church/PlayerPresenter.h"
#include "run/log/LogItem.h"
#include "run/story/StoryPresenter.h"
#include "story/ResultTextMaster.h"
#include "tavern/ChurchPresenter.h"
#include "tavern/DollPresenter.h"
#include "ui/AccessLook.h"
#include "ui/AppbarPresenter.h"
#include "ui/BackKeyListener.h"
#include "ui/DialogPresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/VolumePresenter.h"

namespace hd::test {
namespace {

using K = TurnStepKind;

constexpr const char* curtainPath = "Main/Curtain/Curtain";
constexpr const char* menuButton = "Main/Bar/Appbar/Root/Row/Menu";
constexpr const char* heroIcon = "Main/Bar/Appbar/Root/Row/Icon";
constexpr const char* logButton = "Main/Bar/Appbar/Root/Row/Actions/Log";
constexpr const char* resignDialog = "Main/Overlay/Resign";
std::string menuItem(int i) {
    return "Main/Bar/Appbar/OverflowMenu/Menu/Item" + std::to_string(i);
}

// Part of the way through a fade (the curtain's fades ease out).
void expectBetween(float alpha) {
    EXPECT_GT(alpha, 0.05f);
    EXPECT_LT(alpha, 0.95f);
}

class RunSceneFrameTest : public RunSceneTest {
public:
    RunSceneFrameTest() {
        App& app = driver.GetApp();
        BackKeyListener::Ensure(app.Root(), BackState::Shared(), app.Platform().Task());
    }

    // The fixture's rules with the given story on the picked card, on the day of turn.
    void openDay(const std::string& script, int32_t turn = 1, Setup setup = {}) {
        scenario::Scenario s{
            .Name = "frame",
            .Data = "sim/fixtures",
            .Script = script,
            .Card = CardType::work_visual,
            .Setup = [turn, setup](const Level& l, UserState& u, SingleGameState& g) {
                g.Board.Turn = turn;
                if (setup)
                    setup(l, u, g);
            }};
        open(s);
    }
    // Up to the story's first line, typed.
    void toTheStory() {
        ASSERT_TRUE(waitForHand());
        ASSERT_TRUE(tap(card(0)));
        ASSERT_TRUE(waitFor(K::text));
        waitTyped();
    }
    // The scene again on the store as it stands, as a fresh start of the game opens it.
    void reopen() {
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.Load("Bare");
        load(scenario::RulesSeed);
    }

    MainPresenter& main() {
        return *driver.GetApp().SceneRoot()->FindTag(RunController::Tag)->Get<MainPresenter>();
    }
    Node* curtain() {
        Node* n = driver.Find(curtainPath);
        return n && !n->Destroyed() ? n : nullptr;
    }
    float curtainAlpha() { return curtain()->Get<Image>()->Tint.a; }
    bool scoreShown() { return shown(std::string(curtainPath) + "/ScoreLayout"); }
    std::string curtainTitle() {
        return driver.Get(std::string(curtainPath) + "/Title").Get<Text>()->Value;
    }
    float barY() { return main().Appbar->Root->AnchoredPosition.y; }
    float dollY() { return main().ChurchPstr->PlayerPstr->Doll->GetNode().AnchoredPosition.y; }
    float scrollY() { return main().ChurchPstr->Church->Content->AnchoredPosition.y; }
    const std::string& tune() { return run().Bgm().Current(); }
    // Frames until the curtain is up; the time it took, or a negative time.
    double waitCurtain(double seconds = 10) {
        for (double t = 0; t < seconds; t += Headless::Step) {
            if (curtain())
                return t;
            frame();
        }
        return -1;
    }
    void back() {
        driver.Back();
        frame();
    }
    // The desktop's Escape key, as SDL hands it over.
    void escape() {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&e);
        frame();
    }
    StoryPresenter& storyScreen() { return *main().StoryPstr; }
    // Whether the background shows the picture Bg/name.
    bool bgShows(const std::string& name) {
        return storyScreen().Bg->Picture.Tex == driver.GetApp().Res().LoadSprite("Bg/" + name).Tex;
    }
    bool atLine(const char* line) {
        return kind() == K::text && machine().Current().Line->Text() == line && !typing();
    }
    // Plays on to the line; how far the old background showed over the new on the way.
    float fadeShownUntil(const char* line) {
        float most = 0;
        EXPECT_TRUE(playUntil([&] {
            most = std::max(most, storyScreen().BgFade->Tint.a);
            return atLine(line);
        }));
        return most;
    }
    void openMenu() {
        ASSERT_TRUE(tap(menuButton));
        advance(0.2);
        ASSERT_TRUE(shown(menuItem(0)));
    }
};

// A new run opens on its day count at once, then the floor's head: the curtain lifts after
// a second, the church scrolls from the top of the floor to the hand, the doll walks in
// and only then the bar comes back.
TEST_F(RunSceneFrameTest, ANewRunOpensOnTheDayCountAndTheFloorSlidesBy) {
    openDay("meta test room silent\nday starts\n");
    ASSERT_TRUE(rules->IsFloorHead(1));
    // The scene's first frame has built it; the next one starts its curtain.
    frame();
    ASSERT_TRUE(curtain());
    EXPECT_FLOAT_EQ(curtainAlpha(), 1) << "the new run's curtain faded in";
    EXPECT_TRUE(scoreShown());
    EXPECT_EQ(driver.Get(std::string(curtainPath) + "/ScoreLayout/Score").Get<Text>()->Value,
              "100");
    EXPECT_EQ(tune(), "Music/jesus");
    EXPECT_FLOAT_EQ(barY(), 0);

    advance(OuterCurtainPresenter::HoldSeconds + 0.05);
    EXPECT_FALSE(scoreShown());
    EXPECT_FLOAT_EQ(scrollY(), 0) << "a floor's head starts at the top of the floor";
    advance(AppbarPresenter::SlideSeconds);
    EXPECT_FLOAT_EQ(barY(), main().Appbar->Height()) << "the bar stays while the floor slides";
    advance(OuterCurtainPresenter::ScoreFadeInSeconds - AppbarPresenter::SlideSeconds);
    EXPECT_FALSE(curtain() && curtainAlpha() > 0.01f);

    // The slide's delay, then the scroll; the doll is out of sight till it walks in.
    advance(ChurchPresenter::SlideDelay + ChurchPresenter::SlideSeconds / 2);
    const float far = main().ChurchPstr->FarEnd();
    ASSERT_GT(far, 0);
    EXPECT_GT(scrollY(), 0);
    EXPECT_LT(scrollY(), far);
    EXPECT_FALSE(main().ChurchPstr->PlayerPstr->PlayersLayer->ActiveInHierarchy());
    EXPECT_FALSE(handOpen());
    advance(ChurchPresenter::PlayersDelay - ChurchPresenter::SlideSeconds / 2 +
            PlayerPresenter::SlideSeconds / 2);
    EXPECT_TRUE(main().ChurchPstr->PlayerPstr->PlayersLayer->ActiveInHierarchy());
    EXPECT_LT(dollY(), PlayerPresenter::RestY());
    EXPECT_FLOAT_EQ(barY(), main().Appbar->Height());
    advance(PlayerPresenter::SlideSeconds / 2 + AppbarPresenter::SlideSeconds + 0.05);
    EXPECT_FLOAT_EQ(dollY(), PlayerPresenter::RestY());
    EXPECT_FLOAT_EQ(barY(), 0) << "the bar is not back after the slide";
    advance(1);
    EXPECT_FLOAT_EQ(scrollY(), far);
    EXPECT_FALSE(curtain());
    EXPECT_TRUE(handOpen());
}

// A day inside a floor, after a story: half a second to black, the day count and the
// church's tune, a second later the count goes and the curtain lifts over a second while
// the doll walks in over half of it; the bar never moves.
TEST_F(RunSceneFrameTest, ADayInsideAFloorFadesCountsAndLiftsWithTheDollWalkingIn) {
    openDay("meta test room work\nday starts\n", 2);
    ASSERT_FALSE(rules->IsFloorHead(2));
    ASSERT_FALSE(rules->IsFloorHead(3));
    toTheStory();
    EXPECT_EQ(tune(), "Music/work");
    ASSERT_TRUE(playUntil([&] { return curtain() != nullptr; }));
    ASSERT_EQ(ctx().Board().Turn, 3);

    advance(OuterCurtainPresenter::FadeOutSeconds / 2);
    expectBetween(curtainAlpha());
    EXPECT_FALSE(scoreShown());
    EXPECT_EQ(tune(), "Music/work");
    EXPECT_TRUE(shown(story));
    advance(OuterCurtainPresenter::FadeOutSeconds / 2 + 0.05);
    EXPECT_FLOAT_EQ(curtainAlpha(), 1);
    EXPECT_TRUE(scoreShown());
    EXPECT_EQ(driver.Get(std::string(curtainPath) + "/ScoreLayout/Score").Get<Text>()->Value, "98");
    EXPECT_EQ(tune(), "Music/jesus");
    EXPECT_FALSE(driver.Find(story));
    EXPECT_FALSE(shown(logButton));

    advance(OuterCurtainPresenter::HoldSeconds);
    EXPECT_FALSE(scoreShown());
    EXPECT_FLOAT_EQ(scrollY(), main().ChurchPstr->FarEnd()) << "not placed at the hand";
    advance(PlayerPresenter::SlideSeconds / 2);
    EXPECT_GT(dollY(), -PlayerPresenter::playerHeight);
    EXPECT_LT(dollY(), PlayerPresenter::RestY());
    expectBetween(curtainAlpha());
    advance(PlayerPresenter::SlideSeconds / 2 + 0.02);
    EXPECT_FLOAT_EQ(dollY(), PlayerPresenter::RestY());
    ASSERT_TRUE(curtain()) << "the curtain went with the doll's walk";
    expectBetween(curtainAlpha());
    EXPECT_FALSE(handOpen());
    advance(OuterCurtainPresenter::ScoreFadeInSeconds - PlayerPresenter::SlideSeconds);
    EXPECT_FALSE(curtain());
    EXPECT_TRUE(handOpen());
    EXPECT_FLOAT_EQ(barY(), 0);
}

// A story's title curtain: half a second to black, the title for a second, half a second
// up, and then the story's first line. Without a tune of its own the story keeps the
// church's through its title.
TEST_F(RunSceneFrameTest, AStoryTitleCurtainAndTheStorysTune) {
    struct Case {
        const char* music;
        const char* heard;
    };
    for (const Case c : {Case{"silent", "Music/jesus"}, Case{"date", "Music/date"}}) {
        SCOPED_TRACE(c.music);
        openDay(std::string("meta 小さな灯 room ") + c.music + "\nday starts\n", 2);
        ASSERT_TRUE(waitForHand());
        ASSERT_TRUE(tap(card(0)));
        ASSERT_GE(waitCurtain(), 0);

        advance(OuterCurtainPresenter::FadeOutSeconds / 2);
        expectBetween(curtainAlpha());
        EXPECT_EQ(curtainTitle(), "");
        EXPECT_TRUE(shown("Main/View/Church"));
        advance(OuterCurtainPresenter::FadeOutSeconds / 2 + 0.05);
        EXPECT_EQ(curtainTitle(), "小さな灯");
        EXPECT_EQ(tune(), c.heard);
        EXPECT_FALSE(driver.Find("Main/View/Church"));
        EXPECT_TRUE(shown(story));
        EXPECT_TRUE(shown(logButton));
        advance(OuterCurtainPresenter::HoldSeconds);
        EXPECT_EQ(curtainTitle(), "");
        EXPECT_EQ(kind(), K::story) << "the story began under its title";
        advance(OuterCurtainPresenter::TitleFadeInSeconds / 2);
        expectBetween(curtainAlpha());
        advance(OuterCurtainPresenter::TitleFadeInSeconds / 2 + 0.05);
        EXPECT_FALSE(curtain());
        EXPECT_EQ(kind(), K::text);
        EXPECT_EQ(tune(), c.heard);
    }
}

// A run saved after its pick reopens on that card's title at once and plays its story from
// the first line again.
TEST_F(RunSceneFrameTest, ARunSavedAfterAPickReopensOnItsTitleAndStoryFromTheStart) {
    openDay("meta 雨の日 room silent\nday starts\nthe second line\nthe third line\n", 2);
    toTheStory();
    frame();
    tap(story);
    frame();
    ASSERT_TRUE(waitTyped());
    ASSERT_EQ(machine().Current().Line->Text(), "the second line");

    reopen();
    frame();
    ASSERT_TRUE(curtain());
    EXPECT_FLOAT_EQ(curtainAlpha(), 1);
    EXPECT_EQ(curtainTitle(), "雨の日");
    EXPECT_FALSE(driver.Find("Main/View/Church"));
    ASSERT_TRUE(waitFor(K::text));
    EXPECT_EQ(machine().Current().Line->Text(), "day starts");
}

// The back key walks the stack from the top: the resign dialog, then the menu under it;
// then the drawer; with nothing open the game goes to the background. Escape is the same
// key.
TEST_F(RunSceneFrameTest, TheBackKeyClosesTheDialogThenTheMenuThenTheDrawerThenLeaves) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "escape" : "back");
        openDay("meta test room silent\nday starts\n", 2);
        ASSERT_TRUE(waitForHand());
        auto press = [&] { byEscape ? escape() : back(); };
        const int sentBefore = driver.Device().SentToBack;

        openMenu();
        ASSERT_TRUE(tap(menuItem(1)));
        advance(0.3);
        ASSERT_TRUE(shown(resignDialog));
        EXPECT_EQ(BackState::Shared().Size(), 2u);
        press();
        advance(0.3);
        EXPECT_FALSE(shown(resignDialog));
        EXPECT_TRUE(shown(menuItem(0))) << "the dialog's cancel closed the menu";
        EXPECT_FALSE(machine().Over());
        press();
        advance(0.3);
        EXPECT_FALSE(shown(menuItem(0)));
        EXPECT_TRUE(BackState::Shared().Empty());

        ASSERT_TRUE(tap(heroIcon));
        advance(0.3);
        ASSERT_TRUE(main().DrawerFrame->IsOpen());
        press();
        advance(0.3);
        EXPECT_FALSE(main().DrawerFrame->IsOpen());
        EXPECT_TRUE(BackState::Shared().Empty());
        EXPECT_EQ(driver.Device().SentToBack, sentBefore);
        press();
        EXPECT_EQ(driver.Device().SentToBack, sentBefore + 1);
        EXPECT_TRUE(handOpen());
    }
}

// A double tap on the hero's icon opens the drawer once: one back press closes it and the
// next one reaches the background.
TEST_F(RunSceneFrameTest, ADoubleTapOnTheHeroOpensTheDrawerOnce) {
    openDay("meta test room silent\nday starts\n", 2);
    ASSERT_TRUE(waitForHand());
    // Two taps in one frame, as a phone hands them over: the scrim the first one shows has
    // not been laid out yet when the second arrives.
    driver.Layout();
    App& app = driver.GetApp();
    const Vec2 at = driver.Get(heroIcon).WorldRect().Center();
    const Vec2 px{at.x * app.Unit(), app.ScreenPixels().y - at.y * app.Unit()};
    for (int i = 0; i < 2; ++i) {
        app.GetInput().PointerDown(px);
        app.GetInput().PointerUp(px);
    }
    frame();
    tap(heroIcon);
    advance(0.3);
    tap(heroIcon);
    EXPECT_EQ(BackState::Shared().Size(), 1u);
    back();
    advance(0.3);
    EXPECT_FALSE(main().DrawerFrame->IsOpen());
    EXPECT_TRUE(BackState::Shared().Empty());
    const int sent = driver.Device().SentToBack;
    back();
    EXPECT_EQ(driver.Device().SentToBack, sent + 1);
}

// What is open, how the player opens it and how they close it, in the story.
struct Closable {
    const char* name;
    std::function<void(RunSceneFrameTest&)> open;
    std::function<void(RunSceneFrameTest&)> close;  // the player's tap that closes it
    std::function<bool(RunSceneFrameTest&)> isOpen;
};

// A second tap or a back press during the close runs the close once and leaves the entry
// below it (here the stats drawer's) where it is.
TEST_F(RunSceneFrameTest, ASecondTapOrBackDuringACloseClosesOnceAndPopsNothingBelow) {
    auto isShown = [](const char* path) {
        return [path](RunSceneFrameTest& t) { return t.shown(path); };
    };
    auto tapOn = [](const char* path) {
        return [path](RunSceneFrameTest& t) { t.driver.Click(path); };
    };
    const std::vector<Closable> cases = {
        {"menu", [](RunSceneFrameTest& t) { t.openMenu(); },
         tapOn("Main/Bar/Appbar/OverflowMenu/Bg"), isShown("Main/Bar/Appbar/OverflowMenu/Menu")},
        {"story log", [](RunSceneFrameTest& t) { ASSERT_TRUE(t.tap(logButton)); },
         tapOn("Main/Overlay/Log/Header/Close"), isShown("Main/Overlay/Log")},
        {"growth log",
         [](RunSceneFrameTest& t) {
             t.openMenu();
             ASSERT_TRUE(t.tap(menuItem(2)));
         },
         tapOn("Main/Overlay/SpecLog/Header/Close"), isShown("Main/Overlay/SpecLog")},
        // The scrim to the right of the panel.
        {"stats drawer", [](RunSceneFrameTest& t) { ASSERT_TRUE(t.tap(heroIcon)); },
         [](RunSceneFrameTest& t) {
             t.driver.Tap({App::Current().LayoutSize().x - 20, App::Current().LayoutSize().y / 2});
         },
         [](RunSceneFrameTest& t) { return t.main().DrawerFrame->IsOpen(); }},
    };
    openDay("meta test room silent\nday starts\nthe second line\n", 2);
    toTheStory();
    for (const Closable& c : cases) {
        SCOPED_TRACE(c.name);
        int below = 0;
        const std::size_t token = BackState::Shared().Push([&below] { ++below; });
        int closes = 0;
        main().DrawerFrame->CloseCallback = [&closes] { ++closes; };
        c.open(*this);
        advance(0.5);
        ASSERT_TRUE(c.isOpen(*this));
        c.close(*this);
        frame();
        c.close(*this);
        back();
        back();
        advance(0.5);
        EXPECT_FALSE(c.isOpen(*this));
        EXPECT_EQ(below, 0) << "a back press during the close reached the entry below";
        EXPECT_TRUE(BackState::Shared().Remove(token)) << "the close popped the entry below";
        EXPECT_TRUE(BackState::Shared().Empty());
        if (std::string(c.name) == "stats drawer") {
            EXPECT_EQ(closes, 1);
        }
        main().DrawerFrame->CloseCallback = [] {};
        EXPECT_EQ(kind(), K::text) << "a tap through the close reached the story";
    }
}

// Every pixel of the still the Blur shows, drawn alone over the screen.
std::string blurPixels(RunSceneFrameTest& t, const Sprite& picture, const std::string& name) {
    MainPresenter& main = t.main();
    Image& blur = *main.StoryPstr->Blur;
    const Sprite kept = blur.Picture;
    const Color tint = blur.Tint;
    blur.Picture = picture;
    blur.Tint = Color::White();
    Node& overlay = main.Layer("Overlay");
    Node& bar = main.Layer("Bar");
    overlay.SetActive(false);
    bar.SetActive(false);
    const std::string file = HD_BINARY_DIR "/artefacts/" + name + ".png";
    std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
    t.shoot(name);
    overlay.SetActive(true);
    bar.SetActive(true);
    blur.Picture = kept;
    blur.Tint = tint;
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The window changes size while a dice check is open: the blurred still behind it is
// taken again of the story alone, without the check or the old still in it.
TEST_F(RunSceneFrameTest, TheBlurTakenAgainAfterAResizeHoldsNoModal) {
    openDay("meta test room silent\nday starts\ncheck visual\nsuccess\nwon\nfail\nlost\n", 2,
            [](const Level&, UserState&, SingleGameState& run) {
                run.Player.Weapon.Visual = {5, 5};
                run.Player.Relic.clear();
            });
    toTheStory();
    ASSERT_TRUE(playUntil([&] { return kind() == K::check; }));
    advance(DiceCheckPresenter::DiceAt + 0.5);
    ASSERT_TRUE(shown(diceCheck));
    Image& blur = *main().StoryPstr->Blur;
    const Texture* before = blur.Picture.Tex.get();

    driver.Resize(400, 640);
    for (int i = 0; i < 5 && blur.Picture.Tex.get() == before; ++i)
        frame();
    ASSERT_NE(blur.Picture.Tex.get(), before) << "the still was not taken again";
    const Sprite taken = blur.Picture;
    // The same frame, taken by hand with the modal and the still out of the way.
    Node& modal = *main().StoryPstr->ModalLayer;
    modal.SetActive(false);
    const Color tint = blur.Tint;
    blur.Tint = Color{1, 1, 1, 0};
    const Sprite clean = driver.GetApp().CaptureBlur();
    blur.Tint = tint;
    modal.SetActive(true);
    EXPECT_TRUE(blurPixels(*this, taken, "run_blur_resized") ==
                blurPixels(*this, clean, "run_blur_clean"))
        << "the still taken again differs from one of the story alone";
    EXPECT_TRUE(shown(diceCheck));
    EXPECT_EQ(kind(), K::check);
}

// Resigning from the menu with a story or a check on screen ends the run there: nothing
// of the day plays on, the story and its modal are gone, and with every gauge above zero
// the end names the hearts.
TEST_F(RunSceneFrameTest, ResigningMidStoryOrMidCheckEndsTheRunAndNothingPlaysOn) {
    for (const bool midCheck : {false, true}) {
        SCOPED_TRACE(midCheck ? "in a check" : "in a story");
        openDay("meta test room silent\nday starts\ncheck visual\nsuccess\nwon\nfail\nlost\n", 2,
                [](const Level&, UserState&, SingleGameState& run) {
                    run.Player.Weapon.Visual = {5, 5};
                    run.Player.Relic.clear();
                });
        toTheStory();
        if (midCheck) {
            ASSERT_TRUE(playUntil([&] { return kind() == K::check; }));
            advance(DiceCheckPresenter::DiceAt + 0.2);
            ASSERT_TRUE(tap(diceCheck));
            ASSERT_EQ(machine().Current().Rolls.size(), 1u);
        }
        const Life life = ctx().Player().Life;
        ASSERT_GT(life.Heart, 0);
        ASSERT_GT(life.Energy, 0);
        ASSERT_GT(life.Money, 0);
        if (midCheck) {
            // The check covers the bar: what the dialog's confirm calls, with the check up.
            main().Resign();
        } else {
            openMenu();
            ASSERT_TRUE(tap(menuItem(1)));
            advance(0.3);
            ASSERT_TRUE(tap(std::string(resignDialog) + "/Frame/Buttons/RightBtn"));
            advance(DialogPresenter::ScaleSeconds + 0.05);
        }
        ASSERT_TRUE(machine().Over());
        EXPECT_EQ(machine().Current().End, RunEnd::resign);
        EXPECT_FALSE(driver.Find(story));
        EXPECT_FALSE(driver.Find(diceCheck));
        EXPECT_FALSE(driver.Find(resignDialog));
        EXPECT_FALSE(shown(logButton));
        advance(0.3);
        EXPECT_TRUE(BackState::Shared().Empty());
        // Time changes nothing of the state the end reads.
        const SingleGameState saved = *Store::Memory()->Game;
        advance(ResultPresenter::RevealSeconds);
        EXPECT_TRUE(machine().Over());
        EXPECT_EQ(Store::Memory()->Game->Player.Life.Heart, saved.Player.Life.Heart);
        EXPECT_EQ(Store::Memory()->Game->DiceResult, saved.DiceResult);
        const ResultPresenter& end = *driver.Get("Main/Overlay/Result").Get<ResultPresenter>();
        EXPECT_EQ(end.Message->Value, text->Result().HeartCuase);
        if (midCheck)
            shoot("run_resigned");
    }
}

// Suspending in the middle of a check leaves the run as saved for the tavern; the
// next start opens on the picked card's story and its check replays the recorded face
// before it draws the next die afresh.
TEST_F(RunSceneFrameTest, SuspendingMidCheckThenStartingAgainReplaysTheRecordedDice) {
    TempDir dir;
    openDay("meta test room silent\nday starts\ncheck visual\nsuccess\nwon\nfail\nlost\n", 1);
    const UserState user = *Store::Memory()->User;
    Random deal(scenario::RulesSeed);
    SingleGameState game = rules->CreateSingleGameState(deal, 1, user.CurrentHero, 0);
    game.Player.Weapon.Visual = {5, 5, 5};
    game.Player.Relic.clear();
    Store::UseFolder(dir.Path());
    Store::Save(user);
    Store::Save(game);
    reopen();
    toTheStory();
    ASSERT_TRUE(playUntil([&] { return kind() == K::check; }));
    advance(DiceCheckPresenter::DiceAt + 0.2);
    ASSERT_TRUE(tap(diceCheck));
    ASSERT_EQ(machine().Current().Rolls.size(), 1u);
    const int32_t first = machine().Current().Rolls[0];

    // What the menu's entry does; the check covers the bar, so it is called here.
    driver.GetApp().RegisterScene("Tavern", [](App&) { return std::make_unique<Node>("Tavern"); });
    main().Suspend();
    driver.Frame();
    EXPECT_EQ(driver.GetApp().SceneName(), "Tavern");
    const SingleGameState saved = Store::LoadSingleGameState();
    EXPECT_GE(saved.PickCardIdx, 0);
    ASSERT_EQ(saved.DiceResult, std::vector<int32_t>{first});

    // A fresh start on the same folder.
    Store::UseFolder(dir.Path());
    reopen();
    EXPECT_EQ(kind(), K::story);
    ASSERT_TRUE(waitFor(K::text));
    ASSERT_TRUE(playUntil([&] { return kind() == K::check; }));
    advance(DiceCheckPresenter::DiceAt + 0.2);
    ASSERT_TRUE(tap(diceCheck));
    EXPECT_EQ(machine().Current().Rolls, std::vector<int32_t>{first});
    advance(0.2);
    ASSERT_TRUE(tap(diceCheck));
    const SingleGameState after = Store::LoadSingleGameState();
    ASSERT_EQ(after.DiceResult.size(), 2u);
    EXPECT_EQ(after.DiceResult[0], first);
    Store::UseMemory();
}

// A background changed while the inner curtain is down is swapped unseen and shows as
// the curtain lifts; changed in view, the old picture fades out over the new one, and
// under reduced motion it is swapped at once.
TEST_F(RunSceneFrameTest, ABackgroundChangesBehindTheCurtainOrCrossFadesInView) {
    openDay(
        "meta 浜辺 beach silent\nday starts\nfadeOut\nbg beach_dusk\n日が沈む\nfadeIn\n"
        "夕方の浜辺\nbg park\n公園\n",
        2);
    toTheStory();
    EXPECT_TRUE(bgShows("beach"));
    Image& fading = *storyScreen().BgFade;
    EXPECT_FLOAT_EQ(fadeShownUntil("日が沈む"), 0) << "a swap behind the curtain needs no fade";
    EXPECT_FLOAT_EQ(storyScreen().InnerCurtain->Tint.a, 1);
    EXPECT_TRUE(bgShows("beach_dusk"));
    ASSERT_TRUE(playUntil([&] { return atLine("夕方の浜辺"); }));
    EXPECT_FLOAT_EQ(storyScreen().InnerCurtain->Tint.a, 0);
    EXPECT_TRUE(bgShows("beach_dusk"));
    shoot("story_bg_dusk");

    ASSERT_TRUE(tap(story));
    ASSERT_TRUE(playUntil([&] { return kind() == K::background; }));
    advance(0.15);
    EXPECT_TRUE(bgShows("park"));
    EXPECT_EQ(fading.Picture.Tex, driver.GetApp().Res().LoadSprite("Bg/beach_dusk").Tex);
    expectBetween(fading.Tint.a);
    shoot("story_bg_crossfade");
    ASSERT_TRUE(playUntil([&] { return atLine("公園"); }, 2));
    EXPECT_FLOAT_EQ(fading.Tint.a, 0);

    struct ReducedMotion {
        ReducedMotion() { AccessLook::Apply({.ReducedMotion = true}); }
        ~ReducedMotion() { AccessLook::Apply({}); }
    } reduced;
    openDay("meta 浜辺 beach silent\nday starts\nbg park\n公園\n", 2);
    toTheStory();
    EXPECT_FLOAT_EQ(fadeShownUntil("公園"), 0) << "reduced motion swaps at once";
    EXPECT_TRUE(bgShows("park"));
}

// A day suspended after its picture turned to dusk starts again on the meta's picture, as
// its story does, and turns to dusk at the same line.
TEST_F(RunSceneFrameTest, AResumedDayShowsTheBackgroundInForceAtEachLine) {
    TempDir dir;
    openDay(
        "meta 浜辺 beach silent\nday starts\nfadeOut\nbg beach_dusk\nfadeIn\ncheck visual\n"
        "success\nwon\nfail\nlost\n",
        1);
    const UserState user = *Store::Memory()->User;
    Random deal(scenario::RulesSeed);
    SingleGameState game = rules->CreateSingleGameState(deal, 1, user.CurrentHero, 0);
    game.Player.Weapon.Visual = {5, 5};
    Store::UseFolder(dir.Path());
    Store::Save(user);
    Store::Save(game);
    reopen();
    toTheStory();
    ASSERT_TRUE(playUntil([&] { return kind() == K::check; }));
    EXPECT_TRUE(bgShows("beach_dusk"));
    driver.GetApp().RegisterScene("Tavern", [](App&) { return std::make_unique<Node>("Tavern"); });
    main().Suspend();
    driver.Frame();

    Store::UseFolder(dir.Path());
    reopen();
    ASSERT_TRUE(waitFor(K::text));
    EXPECT_TRUE(bgShows("beach"));
    ASSERT_TRUE(playUntil([&] { return kind() == K::check; }));
    EXPECT_TRUE(bgShows("beach_dusk"));
    shoot("story_bg_resumed");
    Store::UseMemory();
}

// The story log lists the lines shown so far, in order, with the check among them; the
// bar's button and the L key open the same.
TEST_F(RunSceneFrameTest, TheStoryLogListsTheLinesShownWithTheCheck) {
    openDay(
        "meta test room silent\nday starts\nthe second line\ncheck visual\nsuccess\nwon it\n"
        "after the check\nnot yet shown\nfail\nlost it\n",
        2, [](const Level&, UserState&, SingleGameState& run) {
            run.Player.Weapon.Visual = {5, 5};
            run.Player.Spec.Visual = 19;
            run.Player.Relic.clear();
        });
    toTheStory();
    ASSERT_TRUE(playUntil([&] {
        return kind() == K::text && machine().Current().Line->Text() == "after the check" &&
               !typing();
    }));
    auto rows = [&] {
        std::string out;
        Node& list = driver.Get("Main/Overlay/Log/Scroll/Rows");
        for (size_t i = 0; i < list.ChildCount(); ++i) {
            if (const LogItem* item = list.Child(i).Get<LogItem>())
                out += item->Message->Value + "|";
            else
                out += "check|";
        }
        return out;
    };
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "L" : "the bar's button");
        if (byKey)
            driver.GetApp().GetInput().Key('l');
        else
            ASSERT_TRUE(tap(logButton));
        advance(0.5);
        ASSERT_TRUE(shown("Main/Overlay/Log"));
        EXPECT_EQ(rows(), "day starts|the second line|check|won it|after the check|");
        back();
        advance(0.5);
        EXPECT_FALSE(driver.Find("Main/Overlay/Log"));
    }
    EXPECT_EQ(kind(), K::text);
}

// A keyboard player sees which key does what in a story: Enter on the text box, S and L
// on the bar's skip and log, Menu on its menu; a tap puts them away.
TEST_F(RunSceneFrameTest, TheStoryNamesItsKeysOnceOneIsUsed) {
    openDay("meta test room silent\nday starts\nthe second line\n", 2);
    toTheStory();
    ASSERT_TRUE(playUntil([&] { return kind() == K::text && !typing(); }));
    auto hints = [&] {
        std::map<std::string, std::string> out;
        for (const Focus::Hint& h : driver.GetApp().GetInput().GetFocus().Hints())
            out[h.At->Name] = std::string(h.Name);
        return out;
    };
    EXPECT_TRUE(hints().empty());
    driver.Press(SDLK_x);
    EXPECT_EQ(hints(), (std::map<std::string, std::string>{
                           {"Box", "Enter"}, {"Log", "L"}, {"Skip", "S"}, {"Menu", "Menu"}}));
    shoot("story_key_hints");
    driver.Tap({180, 320});
    EXPECT_TRUE(hints().empty());
}

// The volumes set on the menu's screen are on disk when it closes, and a fresh start of
// the game puts them on the mixer before anything plays.
TEST_F(RunSceneFrameTest, TheVolumesOutliveARestart) {
    TempDir dir;
    openDay("meta test room silent\nday starts\n", 2);
    const UserState user = *Store::Memory()->User;
    // A run as the rules deal it: a save read back from a folder is checked against them.
    Random deal(scenario::RulesSeed);
    const SingleGameState game = rules->CreateSingleGameState(deal, 1, user.CurrentHero, 0);
    Store::UseFolder(dir.Path());
    Store::Save(user);
    Store::Save(game);
    reopen();
    ASSERT_TRUE(waitForHand());
    openMenu();
    ASSERT_TRUE(tap(menuItem(3)));
    advance(0.3);
    VolumePresenter& volume = *driver.Get("Main/Overlay/Volume").Get<VolumePresenter>();
    volume.BGM->SetValue(0.5f);
    volume.SE->SetValue(0.001f);
    AudioMixer& mixer = AudioSystem::Current().Mixer();
    EXPECT_NEAR(mixer.GetFloat("se"), -60, 1e-3);
    back();
    advance(0.3);
    EXPECT_FALSE(driver.Find("Main/Overlay/Volume"));

    // A fresh start: the mixer as a new process has it, the store read from the folder.
    mixer.SetFloat("bgm", 0);
    mixer.SetFloat("se", 0);
    Store::UseFolder(dir.Path());
    reopen();
    EXPECT_NEAR(mixer.GetFloat("bgm"), VolumePresenter::Db(0.5f), 1e-3);
    EXPECT_NEAR(mixer.GetFloat("se"), -60, 1e-3);
    Store::UseMemory();
}

}  // namespace
}  // namespace hd::test

namespace hd::test {
namespace {

// The README's pictures of the frame on the game's data: the stats panel opened from the
// hero during a run with relics and levels, and the overflow menu over the church.
TEST_F(RunSceneFrameTest, ScreenshotsOfTheDrawerAndTheMenu) {
    openReal(3, [](const Level& level, UserState&, SingleGameState& run) {
        run.Board.Turn = 9;
        run.Player.Relic = {1, 2, 5, 9, 12, 20};
        run.Player.Life = {3, 37, 1240};
        run.Player.Spec = {level.RankExp(3) + 12, level.RankExp(5), 4, level.RankExp(8)};
        run.Player.Weapon.Visual = {0, 2, 4};
    });
    ASSERT_TRUE(waitForHand());
    openMenu();
    shoot("run_menu");
    back();
    advance(0.3);
    ASSERT_TRUE(tap(heroIcon));
    advance(0.5);
    ASSERT_TRUE(main().DrawerFrame->IsOpen());
    shoot("run_drawer");
}

}  // namespace
}  // namespace hd::test
