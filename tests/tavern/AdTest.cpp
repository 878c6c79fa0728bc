#include "tavern/AdPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/MemoryStorage.h"
#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/headless/Headless.h"
#include "engine/input/Focus.h"
#include "engine/input/Input.h"
#include "engine/platform/SimulatedRewardedVideo.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "model/Util.h"
#include "resource/ResourceReader.h"
#include "run/PresenterExtension.h"
#include "scenes/GameScenes.h"
#include "story/TextManager.h"
#include "tavern/TavernPresenter.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"
#include "ui/DialogPresenter.h"

namespace hd::test {
namespace {

// A provider that says nothing unless the test speaks for it. It keeps the first handlers
// it was given, as a careless SDK would, so a test can fire events at a screen that has
// already let go of them.
class ScriptedVideo : public RewardedVideo {
public:
    void SetHandlers(RewardedVideoHandlers value) override {
        if (!First.Closed)
            First = value;
        Current = std::move(value);
    }
    void Load() override { ++Loads; }
    void Play() override { ++Plays; }
    bool Ready() const override { return false; }
    bool Playing() const override { return false; }
    void Pump() override {}

    RewardedVideoHandlers First;
    RewardedVideoHandlers Current;
    int Loads = 0;
    int Plays = 0;
};

// Every save of the profile fails, as a full disk makes it.
class FullDisk : public MemoryStorage {
public:
    void Save(const UserState&) override {
        throw StoreError("UserState.json: no space left on the device");
    }
};

class AdTest : public ::testing::Test {
protected:
    AdTest() : reader(HD_SOURCE_DATA_DIR), rules(Level::Load(reader, "Master")), text(reader) {}
    ~AdTest() override {
        if (driver) {
            // The scene goes before the rules and the providers it points at.
            driver->GetApp().RegisterScene("Bare",
                                           [](App&) { return std::make_unique<Node>("Bare"); });
            driver->Load("Bare");
        }
        BackState::Shared().Clear();
    }

    // The real tavern over a fresh profile in memory, the device's video set to fail so.
    void openTavern(AdFailure fail = AdFailure::none) {
        BackState::Shared().Clear();
        memory = &Store::UseMemory();
        AppOptions options;
        options.DataDir = HD_SOURCE_DATA_DIR;
        options.Device.AdFail = fail;
        driver.emplace(options);
        services.Rules = &rules;
        services.Text = &text;
        services.Rng = std::make_unique<Random>(7);
        RegisterGameScenes(driver->GetApp(), services);
        BackKeyListener::Ensure(driver->GetApp().Root(), BackState::Shared(),
                                driver->GetApp().Platform().Task());
        driver->Load("Tavern");
        driver->Frame();
        before = tavern().UserState;
    }
    // The video screen over the tavern, on the device's provider or the given one.
    AdPresenter& openAd(RewardedVideo* provider = nullptr) {
        auto done = [this](bool finished) { results.push_back(finished); };
        Node& overlay = driver->Get("Tavern/Overlay");
        AdPresenter& ad = provider ? AdPresenter::Open(overlay, done, *provider)
                                   : AdPresenter::Open(overlay, done);
        writesAtOpen = memory ? memory->Writes : 0;
        return ad;
    }

    TavernPresenter& tavern() { return *TavernPresenter::Find(driver->Get("Tavern")); }
    MusicPlayer& music() { return PresenterExtension::bgm(driver->Get("Tavern")); }
    bool adShown() { return driver->Find("Tavern/Overlay/Ad") != nullptr; }
    void after(double seconds) { driver->Advance(seconds + 1e-6); }
    void fadeOver() { after(AdPresenter::WatchSeconds + AdPresenter::FadeSeconds); }

    FolderResourceReader reader;
    Level rules;
    TextManager text;
    GameServices services;
    ScriptedVideo scripted;
    std::optional<Headless> driver;
    MemoryStorage* memory = nullptr;
    UserState before;
    int writesAtOpen = 0;
    std::vector<bool> results;
};

TEST_F(AdTest, AWatchedVideoGrantsOneTicketAndSavesItBeforeTheFadeOut) {
    openTavern();
    const int64_t start = Util::Now();
    AdPresenter& ad = openAd();
    EXPECT_FLOAT_EQ(ad.Smoke->Tint.a, 0);
    after(AdPresenter::FadeSeconds);
    EXPECT_FLOAT_EQ(ad.Smoke->Tint.a, AdPresenter::SmokeAlpha);
    EXPECT_FLOAT_EQ(music().Volume(), 0);

    // The simulated video loads for 1 s and plays for 3 s; the watcher sees its close at
    // the next tick, and the profile is saved there, while the smoke still stands.
    for (int tick = 0; tick < 60 && !ad.Closing(); ++tick)
        after(AdPresenter::WatchSeconds);
    ASSERT_TRUE(ad.Closing());
    const int64_t end = Util::Now();
    EXPECT_TRUE(results.empty());
    EXPECT_GT(ad.Smoke->Tint.a, 0.7f);
    ASSERT_TRUE(memory->User);
    EXPECT_EQ(memory->Writes, writesAtOpen + 1);
    EXPECT_EQ(memory->User->Ticket, before.Ticket + 1);
    EXPECT_GE(memory->User->RewardAt, start);
    EXPECT_LE(memory->User->RewardAt, end);
    EXPECT_EQ(tavern().UserState.Ticket, before.Ticket + 1);
    EXPECT_EQ(tavern().UserState.RewardAt, memory->User->RewardAt);

    after(AdPresenter::FadeSeconds);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(adShown());
    EXPECT_FLOAT_EQ(music().Volume(), 1);
    after(20);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(memory->User->Ticket, before.Ticket + 1);
}

TEST_F(AdTest, AVideoThatFailsToLoadBreaksOrIsSkippedGrantsNothing) {
    for (AdFailure fail : {AdFailure::prepare, AdFailure::play, AdFailure::skip}) {
        SCOPED_TRACE(static_cast<int>(fail));
        results.clear();
        openTavern(fail);
        openAd();
        after(6);  // past the simulated clip's end and the fade
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_FALSE(adShown());
        EXPECT_EQ(memory->Writes, writesAtOpen);
        EXPECT_EQ(tavern().UserState.Ticket, before.Ticket);
        EXPECT_EQ(tavern().UserState.RewardAt, before.RewardAt);
    }
}

TEST_F(AdTest, TheCloseButtonComesAfterTenSecondsWhenTheProviderNeverAnswers) {
    openTavern();
    AdPresenter& ad = openAd(&scripted);
    std::vector<std::string> shown{ad.Status->Value};
    for (int i = 0; i < 4; ++i) {
        after(AdPresenter::WatchSeconds);
        shown.push_back(ad.Status->Value);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading",
                                               "Loading."}));
    // The video is asked for once the smoke has risen.
    EXPECT_EQ(scripted.Loads, 0);
    after(0.1);
    EXPECT_EQ(scripted.Loads, 1);
    std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
    driver->Layout();
    EXPECT_TRUE(driver->Screenshot(HD_BINARY_DIR "/artefacts/ad_loading.png"));

    // Between two looks the screen asks for no frame: the loop may sleep.
    driver->Frame();
    EXPECT_GT(ad.GetNode().Routines().NextDue(), AdPresenter::WatchSeconds / 2);
    EXPECT_FALSE(ad.NeedsFrame());

    after(AdPresenter::CloseAfterSeconds - 0.7 - Headless::Step);
    EXPECT_FALSE(ad.Footer->ActiveSelf());
    EXPECT_FALSE(ad.Status->Value.empty());
    after(0.2);
    EXPECT_TRUE(ad.Footer->ActiveSelf());
    EXPECT_EQ(ad.Status->Value, "");
    driver->Layout();
    EXPECT_TRUE(driver->Screenshot(HD_BINARY_DIR "/artefacts/ad_close_button.png"));

    EXPECT_TRUE(driver->Click("Tavern/Overlay/Ad/Footer/Close"));
    EXPECT_FALSE(ad.Footer->ActiveSelf());
    fadeOver();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(tavern().UserState.Ticket, before.Ticket);
    EXPECT_EQ(scripted.Plays, 0);
}

TEST_F(AdTest, EnterPressesTheCloseButtonOnceItShowsAndNothingBefore) {
    openTavern();
    AdPresenter& ad = openAd(&scripted);
    after(AdPresenter::FadeSeconds);
    auto& focus = driver->GetApp().GetInput().GetFocus();
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_SPACE, SDLK_DOWN, SDLK_TAB, SDLK_RETURN})
        driver->Press(key);
    EXPECT_FALSE(ad.Closing());
    EXPECT_EQ(focus.Current(), nullptr) << "nothing under the smoke takes the focus";

    after(AdPresenter::CloseAfterSeconds);
    ASSERT_TRUE(ad.Footer->ActiveSelf());
    driver->Press(SDLK_DOWN);
    EXPECT_EQ(focus.Current(), ad.CloseButton);
    driver->Layout();
    EXPECT_TRUE(driver->Screenshot(HD_BINARY_DIR "/artefacts/ad_close_focused.png"));
    driver->Tap({4, 320});  // the ring goes; Enter still finds the screen's one button
    driver->Press(SDLK_RETURN);
    fadeOver();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(adShown());
}

TEST_F(AdTest, BackDoesNothingWhileTheVideoIsUpAndWorksAsBeforeOnceItIsGone) {
    openTavern();
    int below = 0;
    BackState::Shared().Push([&below] { ++below; });
    openAd(&scripted);
    driver->Back();
    after(AdPresenter::FadeSeconds);
    driver->Back();
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(adShown());

    scripted.Current.Closed("unit", "net");
    after(AdPresenter::WatchSeconds);
    driver->Back();  // during the fade-out
    EXPECT_EQ(below, 0);
    fadeOver();
    EXPECT_EQ(results.size(), 1u);
    driver->Back();
    driver->Frame();
    EXPECT_EQ(below, 1);
}

TEST_F(AdTest, OnlyTheFirstCloseOfAVideoCountsAndAFinishThatCameWithItPays) {
    openTavern();
    openAd(&scripted);
    after(AdPresenter::FadeSeconds);
    // Closed before Finished, within one tick: the finish is still honoured.
    scripted.First.Closed("unit", "net");
    scripted.First.Finished("unit", "net");
    after(AdPresenter::WatchSeconds);
    EXPECT_EQ(tavern().UserState.Ticket, before.Ticket + 1);
    EXPECT_FALSE(scripted.Current.Closed);  // the screen has let go of the provider

    // An SDK that still holds the old handlers closes again during the fade.
    scripted.First.Finished("unit", "net");
    scripted.First.Closed("unit", "net");
    fadeOver();
    scripted.First.Closed("unit", "net");
    after(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(tavern().UserState.Ticket, before.Ticket + 1);
    EXPECT_EQ(memory->Writes, writesAtOpen + 1);
}

TEST_F(AdTest, ALateEventOfTheSimulatedProviderAfterTheScreenIsGoneDoesNothing) {
    // Its timers wait until the test lets them go.
    std::vector<std::function<void()>> held;
    SimulatedAdOptions slow;
    slow.PrepareSeconds = 30;
    SimulatedRewardedVideo video(
        slow, [&held](double, std::function<void()> action) { held.push_back(std::move(action)); });
    openTavern();
    openAd(&video);
    after(AdPresenter::CloseAfterSeconds + 0.1);
    EXPECT_TRUE(driver->Click("Tavern/Overlay/Ad/Footer/Close"));
    fadeOver();
    ASSERT_EQ(results, std::vector<bool>{false});
    ASSERT_FALSE(adShown());

    // The advertisement is prepared at last: nobody asks it to play.
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    video.Pump();
    EXPECT_FALSE(video.Playing());
    EXPECT_TRUE(video.Ready());
    after(1);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(tavern().UserState.Ticket, before.Ticket);
}

TEST_F(AdTest, AProfileThatCannotBeSavedShowsWhyAndGrantsNothing) {
    openTavern();
    Store::Use(std::make_unique<FullDisk>());
    memory = nullptr;
    openAd(&scripted);
    after(AdPresenter::FadeSeconds);
    scripted.Current.Finished("unit", "net");
    scripted.Current.Closed("unit", "net");
    after(AdPresenter::WatchSeconds);

    Node* dialogNode = driver->Find("Tavern/Overlay/SaveError");
    ASSERT_NE(dialogNode, nullptr);
    auto& dialog = *dialogNode->Get<DialogPresenter>();
    after(DialogPresenter::ScaleSeconds);
    EXPECT_NE(dialog.Desc->Value.find("UserState.json"), std::string::npos);
    driver->Layout();
    EXPECT_TRUE(driver->Screenshot(HD_BINARY_DIR "/artefacts/ad_save_error.png"));
    EXPECT_EQ(tavern().UserState.Ticket, before.Ticket);
    EXPECT_EQ(tavern().UserState.RewardAt, before.RewardAt);
    EXPECT_TRUE(results.empty());

    EXPECT_TRUE(driver->Click(dialog.RightBtn->GetNode()));
    after(DialogPresenter::ScaleSeconds + AdPresenter::FadeSeconds);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(adShown());
    EXPECT_EQ(driver->Find("Tavern/Overlay/SaveError"), nullptr);
    EXPECT_EQ(tavern().UserState.Ticket, before.Ticket);
}

}  // namespace
}  // namespace hd::test
