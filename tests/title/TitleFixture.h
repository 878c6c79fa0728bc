#pragma once
// The game's scenes played headless from the entrance, on the game's own data, with the
// store in memory, a seeded random source and the back key heard as on a phone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "context/MemoryStorage.h"
#include "context/Store.h"
#include "engine/app/App.h"
#include "engine/headless/Headless.h"
#include "engine/platform/SimulatedRewardedVideo.h"
#include "model/Level.h"
#include "model/Random.h"
#include "resource/ResourceReader.h"
#include "scenes/GameScenes.h"
#include "story/TextManager.h"
#include "ui/AccessLook.h"
#include "ui/BackKeyListener.h"
#include "ui/BackState.h"

namespace hd::test {

class TitleTest : public ::testing::Test {
protected:
    static constexpr uint64_t Seed = 11;

    TitleTest() : TitleTest(AdFailure::none) {}
    // The device's simulated video fails so, as --ad-fail makes it.
    explicit TitleTest(AdFailure ads)
        : driver(options(ads)),
          reader(HD_SOURCE_DATA_DIR),
          rules(Level::Load(reader, "Master")),
          text(reader) {
        BackState::Shared().Clear();
        memory = &Store::UseMemory();
        services.Rules = &rules;
        services.Text = &text;
        services.Rng = std::make_unique<Random>(Seed);
        App& app = driver.GetApp();
        BackKeyListener::Ensure(app.Root(), BackState::Shared(), app.Platform().Task());
        RegisterGameScenes(app, services);
    }
    ~TitleTest() override {
        // The scene goes before the rules it points at.
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.Load("Bare");
        BackState::Shared().Clear();
        AccessLook::Apply({});
    }

    // A profile of its own (and a run against hero 1 when asked) before the entrance.
    void savedProfile(bool withRun) {
        memory->User = rules.CreateUserState();
        if (withRun) {
            Random rng(Seed);
            memory->Game = rules.CreateSingleGameState(rng, 1, 0, 0);
        }
    }
    static AppOptions options(AdFailure ads) {
        AppOptions o;
        o.DataDir = HD_SOURCE_DATA_DIR;
        o.Device.AdFail = ads;
        return o;
    }
    void enter() {
        driver.Load(EntranceSceneName);
        frames(3);
    }
    const std::string& scene() { return driver.GetApp().SceneName(); }
    bool shown(const std::string& path) {
        Node* n = driver.Find(path);
        return n && n->ActiveInHierarchy();
    }
    bool tap(const std::string& path) { return shown(path) && driver.Click(path); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            driver.Frame();
    }
    void after(double seconds) { driver.Advance(seconds + 1e-6); }
    std::string shot(const std::string& name) {
        return std::string(HD_BINARY_DIR) + "/artefacts/title_" + name + ".png";
    }

    Headless driver;
    FolderResourceReader reader;
    Level rules;
    TextManager text;
    MemoryStorage* memory = nullptr;
    GameServices services;
};

}  // namespace hd::test
