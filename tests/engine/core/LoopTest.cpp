// The app's own loop, turn by turn on the manual clock: how long it sleeps, when it draws,
// and what the window's comings and goings do to the audio and the device's events.
#include <SDL.h>

#include <cmath>
#include <limits>

#include "Fixture.h"
#include "engine/node/NodeTweens.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Waits.h"
#include "engine/widget/Text.h"

namespace hd::test {
namespace {

// The sleep of a loop with nothing scheduled; only an event can end it.
constexpr double never = std::numeric_limits<double>::infinity();

using Loop = EngineTest;

// A snackbar: shows a line, changes it after 4 s, and goes 4 s later.
Routine snackbar(Node& bar, Text& line) {
    // The routine keeps references to the bar and its text, so both must live as long as it runs.
    // Starting it on the bar ties the two together, as destroying a node stops its routines.
    co_await WaitSeconds(4);
    line.Value = "もうすぐ消える";
    co_await WaitSeconds(4);
    bar.SetActive(false);
}

TEST_F(Loop, SleepsUntilTheNextRoutineOrTweenIsDueAndDrawsWhatItBrought) {
    App& app = driver.GetApp();
    driver.Turn();
    // Sleeps records the length of each sleep the loop asks for, so the tests read the loop's
    // decisions without really waiting.
    ASSERT_EQ(driver.Sleeps().size(), 1u);
    EXPECT_EQ(driver.Sleeps().back(), never) << "a still screen waits for an event";

    Node& bar = scene().Add("Snackbar");
    Text& line = bar.AddComponent<Text>("保存しました", 16);
    bar.StartRoutine(snackbar(bar, line));
    // Takes the routine to its first wait and moves the clock one step, which is why the sleep
    // below is a step short of 4 s.
    driver.Frame();
    int frames = app.FramesRun();
    driver.Turn();
    EXPECT_NEAR(driver.Sleeps().back(), 4 - Headless::Step, 1e-9);
    EXPECT_EQ(line.Value, "もうすぐ消える");
    EXPECT_EQ(app.FramesRun(), frames + 1) << "the change shows, though the next wait is 4 s";
    driver.Turn();
    // The second wait began at the very moment the loop woke, so nothing has been used up and the
    // full 4 s are left.
    EXPECT_DOUBLE_EQ(driver.Sleeps().back(), 4);
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_EQ(app.FramesRun(), frames + 2);

    // A tween waiting out its delay sleeps too; once it moves, every turn is a frame.
    MoveTo(bar, {100, 0}, 0.5)->SetDelay(2);
    driver.Frame();
    // Remembered to show that only the delay below adds a sleep.
    std::size_t sleeps = driver.Sleeps().size();
    driver.Turn();
    EXPECT_NEAR(driver.Sleeps().back(), 2 - Headless::Step, 1e-9);
    frames = app.FramesRun();
    // Five turns of 0.1 s cover the tween's 0.5 s. The clock is moved by hand because a loop with
    // a moving tween does not sleep, so a turn alone would not pass the time.
    for (int i = 0; i < 5; ++i) {
        driver.GetClock().Advance(0.1);
        driver.Turn();
    }
    EXPECT_EQ(driver.Sleeps().size(), sleeps + 1);
    EXPECT_EQ(app.FramesRun(), frames + 5);
    EXPECT_FLOAT_EQ(bar.AnchoredPosition.x, 100);
    driver.Turn();
    EXPECT_EQ(driver.Sleeps().back(), never);
}

// An event that changes nothing (the pointer passing over) wakes the loop early: no frame
// is drawn, and the time already slept still counts for the routine that waits.
TEST(LoopWaking, AStrayEventDrawsNothingAndTheRestOfTheWaitFollows) {
    std::vector<double> asked;
    // The wait callback needs the driver, but the driver is built from the options that hold the
    // callback. The pointer is filled in right after construction, so the loop must not sleep
    // before that.
    Headless* running = nullptr;
    AppOptions options;
    options.DataDir = HD_SOURCE_DATA_DIR;
    options.Wait = [&](double seconds) {
        asked.push_back(seconds);
        // Sleeps one second whatever was asked, as if the pointer had woken the loop early.
        running->GetClock().Advance(1);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        // SDL copies the event into its queue, so a local one will do.
        SDL_PushEvent(&motion);
    };
    Headless driver(options);
    running = &driver;
    driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
    driver.Load("Bare");
    Node& bar = driver.GetApp().SceneRoot()->Add("Snackbar");
    Text& line = bar.AddComponent<Text>("保存しました", 16);
    bar.StartRoutine(snackbar(bar, line));
    driver.Frame();
    int frames = driver.GetApp().FramesRun();
    // Each turn uses up one second, so the loop asks for about 4, 3, 2 and 1 s. The fourth wake
    // passes the 4 s mark and is the one that changes the line.
    for (int i = 0; i < 4; ++i)
        driver.Turn();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_NEAR(asked[0], 4 - Headless::Step, 1e-9);
    EXPECT_NEAR(asked[1], 3 - Headless::Step, 1e-9);
    EXPECT_NEAR(asked[3], 1 - Headless::Step, 1e-9);
    EXPECT_EQ(driver.GetApp().FramesRun(), frames + 1) << "only the wake that was due draws";
    EXPECT_EQ(line.Value, "もうすぐ消える");
}

// Only queues the event; the app hears of it when the next frame handles its events.
void sendWindowEvent(App& app, SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(app.Window());
    e.window.event = what;
    SDL_PushEvent(&e);
}

TEST_F(Loop, TheAudioHoldsWhileTheWindowIsAwayOrUnfocused) {
    App& app = driver.GetApp();
    AudioMixer& mixer = app.Audio().Mixer();
    // Silent and Paused are separate states: without a sound card the mixer can still be held and
    // released.
    EXPECT_TRUE(mixer.Silent()) << "headless runs open no sound card";
    struct Step {
        SDL_WindowEventID event;
        bool held;
    };
    // Minimising usually takes the focus too; coming back gives both, in either order.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},   {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},    {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_HIDDEN, true},       {SDL_WINDOWEVENT_SHOWN, false},
    };
    for (const Step& step : steps) {
        sendWindowEvent(app, step.event);
        driver.Frame();
        EXPECT_EQ(mixer.Paused(), step.held) << "after window event " << step.event;
        EXPECT_EQ(app.InForeground(), !step.held);
    }
    // A pause a screen asked for is not undone while the window stays put.
    mixer.SetPaused(true);
    // This event changes neither focus nor visibility, so the app has no reason to touch the
    // pause.
    sendWindowEvent(app, SDL_WINDOWEVENT_EXPOSED);
    driver.Frame();
    EXPECT_TRUE(mixer.Paused());
}

TEST_F(Loop, ScreensReachTheAppsServicesAndAdvertisingEventsArriveOnTheLoop) {
    App& app = driver.GetApp();
    // Compares addresses: screens that ask for the current service must get this app's own object,
    // not an equal one.
    EXPECT_EQ(&Platform::Current(), &app.Platform());
    EXPECT_EQ(&AudioSystem::Current(), &app.Audio());
    EXPECT_TRUE(app.Platform().Urls().Open("https://example.com/hyakunichi"));
    EXPECT_FALSE(app.Platform().Urls().Open("file:///etc/passwd"));
    // The refused file link must not have reached the device.
    EXPECT_EQ(driver.Device().OpenedLinks,
              (std::vector<std::string>{"https://example.com/hyakunichi"}));

    int prepared = 0, finished = 0;
    RewardedVideoHandlers handlers;
    handlers.Prepared = [&](const std::string&) { ++prepared; };
    handlers.Finished = [&](const std::string&, const std::string&) { ++finished; };
    RewardedVideo& ads = app.Platform().Ads();
    // The handlers are in place before Load, so the first result has someone to go to.
    ads.SetHandlers(handlers);
    ads.Load();
    // Stops just short of the simulated loading time; the next 0.2 s carry it past.
    driver.Advance(0.9);
    EXPECT_EQ(prepared, 0);
    driver.Advance(0.2);
    EXPECT_EQ(prepared, 1) << "delivered by the frame's pump, no screen polls";
    ads.Play();
    driver.Advance(3.1);
    EXPECT_EQ(finished, 1);
}

// A desktop notice is shown from the loop: a loop asleep on a still screen wakes when the
// notice falls due, not at the next event.
TEST(LoopDevice, ASleepingLoopWakesToShowADesktopNotice) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(HD_BINARY_DIR) / "test-tmp" / "loop-notices";
    // Clears what an earlier run left behind, so that only the notice scheduled below can be
    // shown.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::vector<std::string>> shown;
    Headless* running = nullptr;
    AppOptions options;
    options.DataDir = HD_SOURCE_DATA_DIR;
    options.MakePlatform = [&](App&) {
        Platform::Services s;
        s.Urls = std::make_unique<DesktopUrlOpener>([](const auto&) { return false; });
        s.System = std::make_unique<DesktopSystemInfo>();
        s.Screen = std::make_unique<DesktopDisplay>(
            DesktopDisplay::Source{[] {
                                       return PixelSize{360, 640};
                                   },
                                   [] { return std::optional<float>(); }});
        s.Bars = std::make_unique<DesktopSystemBars>();
        s.Task = std::make_unique<DesktopAppTask>([] {});
        // Its time is the driver's clock on top of a fixed base, so a notice falls due as the
        // test's time moves. The driver pointer is still null while this is built, so the time may
        // only be asked for later.
        s.Notifications = std::make_unique<DesktopNotifications>(
            dir,
            [&](const std::vector<std::string>& argv) {
                // Keeps the command line instead of running it and reports success.
                shown.push_back(argv);
                return true;
            },
            [&] { return 1.7e9 + running->GetClock().Now(); });
        // The scheduler drops whatever it is given, so no advertising timer can shorten the sleeps
        // measured below.
        s.Ads = std::make_unique<SimulatedRewardedVideo>(SimulatedAdOptions{},
                                                         [](double, std::function<void()>) {});
        return std::make_unique<Platform>(std::move(s));
    };
    Headless driver(options);
    running = &driver;
    driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
    driver.Load("Bare");
    driver.GetApp().Platform().Notifications().Schedule(30, "百日ダイス", "広告の準備ができました");
    // One turn does it all: it sleeps the 30 s and shows the notice on waking.
    driver.Turn();
    EXPECT_NEAR(driver.Sleeps().back(), 30, 1e-6);
    ASSERT_EQ(shown.size(), 1u);
    // The double dash ends the options, so a title that begins with a dash is still read as text.
    EXPECT_EQ(shown[0], (std::vector<std::string>{"notify-send", "--", "百日ダイス",
                                                  "広告の準備ができました"}));
    driver.Turn();
    EXPECT_EQ(driver.Sleeps().back(), never);
}

TEST(LoopDevice, TheDeviceOptionsReachTheDisplay) {
    AppOptions options;
    options.DataDir = HD_SOURCE_DATA_DIR;
    options.Device.Scale = 2.75f;
    options.Device.SafeAreaInsets = {0, 66, 0, 66};
    Headless driver(options);
    Display& screen = driver.GetApp().Platform().Screen();
    EXPECT_FLOAT_EQ(screen.Density(), 2.75f);
    // 66 pixels are taken off at the top and again at the bottom, leaving 640 - 132 = 508 of the
    // height.
    EXPECT_EQ(screen.SafeArea(), (PixelRect{0, 66, 360, 640 - 132}));
}

}  // namespace
}  // namespace hd::test
