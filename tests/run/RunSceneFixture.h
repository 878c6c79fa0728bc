#pragma once
// The whole run scene played headless: the rules and texts of a fixture folder (every
// story replaced by a script) or of the game's data, the store in memory, a seeded random
// source, and the taps a player makes. Time moves only through the driver; the scene's
// pictures and sounds always come from the game's data.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/GameContext.h"
#include "context/MemoryStorage.h"
#include "context/Store.h"
#include "engine/headless/Headless.h"
#include "engine/widget/Button.h"
#include "engine/widget/InputGuard.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "run/RunController.h"
#include "run/RunScene.h"
#include "run/result/ResultPresenter.h"
#include "run/story/ConsolePresenter.h"
#include "story/TextManager.h"
#include "support/TurnScenarios.h"
#include "ui/AccessLook.h"
#include "ui/BackState.h"

namespace hd::test {

// A fixture folder with the game's own texts and pictures for whatever it lacks.
class FallbackReader : public ResourceReader {
public:
    FallbackReader(std::unique_ptr<ResourceReader> first, const std::filesystem::path& data)
        : first(std::move(first)), data(data) {}
    std::string Read(const std::string& path, const std::string& ext) const override {
        return first->Exists(path, ext) ? first->Read(path, ext) : data.Read(path, ext);
    }
    bool Exists(const std::string& path, const std::string& ext) const override {
        return first->Exists(path, ext) || data.Exists(path, ext);
    }

private:
    std::unique_ptr<ResourceReader> first;
    FolderResourceReader data;
};

// Every text under a node, one a line: what the player reads on a dialog or a panel.
inline std::string textsUnder(const Node& n) {
    std::string out;
    if (const Text* t = n.Get<Text>())
        out += t->Value + "\n";
    for (size_t i = 0; i < n.ChildCount(); ++i)
        out += textsUnder(n.Child(i));
    return out;
}

class RunSceneTest : public ::testing::Test {
public:
    RunSceneTest() : driver(HD_SOURCE_DATA_DIR) { BackState::Shared().Clear(); }
    ~RunSceneTest() override {
        // The scene goes before the rules it points at.
        driver.GetApp().RegisterScene("Bare", [](App&) { return std::make_unique<Node>("Bare"); });
        driver.Load("Bare");
        BackState::Shared().Clear();
        AccessLook::Apply({});
    }

    // The scenario's data and store; the scene opens on it with the scenario's seed.
    void open(const scenario::Scenario& s) {
        reader = std::make_unique<FallbackReader>(
            std::make_unique<scenario::ScriptReader>(std::filesystem::path(HD_TEST_DIR) / s.Data,
                                                     s.Script),
            HD_SOURCE_DATA_DIR);
        UserState user;
        SingleGameState game;
        rules.emplace(Level::Load(*reader, "Master"));
        scenario::Prepare(s, *rules, user, game);
        MemoryStorage& memory = Store::UseMemory();
        memory.User = user;
        memory.Game = game;
        load(scenario::RulesSeed);
    }
    using Setup = std::function<void(const Level&, UserState&, SingleGameState&)>;
    // The game's own data. Without a setup the store stays as it stands (an empty one
    // starts a fresh profile); with one it holds a fresh profile and a run of hero 0
    // against hero 1, changed by the setup.
    void openReal(uint64_t seed, const Setup& setup = {}) {
        reader = std::make_unique<FolderResourceReader>(HD_SOURCE_DATA_DIR);
        rules.emplace(Level::Load(*reader, "Master"));
        if (setup) {
            MemoryStorage& memory = Store::UseMemory();
            UserState user = rules->CreateUserState();
            Random create(seed);
            SingleGameState game = rules->CreateSingleGameState(create, 1, 0, 0);
            setup(*rules, user, game);
            memory.User = user;
            memory.Game = game;
        }
        load(seed);
    }

    // A day of the fixture data whose story is "day starts" then script, on the card,
    // played up to its first line.
    void start(const std::string& script, CardType cardType = CardType::work_visual,
               Setup setup = {}) {
        scenario::Scenario s{.Name = "edge",
                             .Data = "sim/fixtures",
                             .Script = "meta test room silent\nday starts\n" + script,
                             .Card = cardType,
                             .Setup = std::move(setup)};
        open(s);
        ASSERT_TRUE(waitForHand());
        ASSERT_TRUE(tap(card(0)));
        ASSERT_TRUE(waitFor(TurnStepKind::text));
    }
    // Types the current text out and taps on, as often as asked; the story's routine
    // takes each tap up in the next frame.
    void tapOn(int times = 1) {
        for (int i = 0; i < times; ++i) {
            waitTyped();
            frame();
            tap(story);
            frame();
        }
    }

    RunController& run() {
        Node* ctrl = driver.GetApp().SceneRoot()->FindTag(RunController::Tag);
        return *ctrl->Get<RunController>();
    }
    TurnMachine& machine() { return run().Machine(); }
    TurnStepKind kind() { return machine().Current().Kind; }
    const GameContext& ctx() { return run().Context(); }

    static std::string card(size_t i) {
        return "Main/View/Church/View/Content/Deck/Current/Card" + std::to_string(i);
    }
    static std::string offer(const char* screen, size_t i) {
        return std::string("Main/Overlay/") + screen + "/Panel/Box/Offers/Offer" +
               std::to_string(i);
    }
    static constexpr const char* story = "Main/View/Story";
    static constexpr const char* diceCheck = "Main/Overlay/DiceCheck";
    static constexpr const char* shopLeave = "Main/Overlay/Shop/Panel/Box/Offers/Leave";
    // The Next buttons of the three result screens.
    static constexpr const char* resultNext = "Main/Overlay/Result/Root/NextButton";
    static constexpr const char* scoreNext = "Main/Overlay/Result/ResultScore/Root/NextButton";
    static constexpr const char* heroNext = "Main/Overlay/Result/ResultHero/Root/NextButton";
    static constexpr const char* skip = "Main/Bar/Appbar/Root/Row/Actions/Skip";

    bool shown(const std::string& path) {
        Node* n = driver.Find(path);
        return n && n->ActiveInHierarchy();
    }
    bool tap(const std::string& path) { return shown(path) && driver.Click(path); }
    // The results' first screen has shown the end and waits for its Next.
    bool resultShown() {
        Node* n = driver.Find(resultNext);
        return n && n->ActiveInHierarchy() && n->Get<Button>()->Interactable;
    }
    void frame() { driver.Frame(); }
    void advance(double seconds) { driver.Advance(seconds); }
    // Frames until the machine waits on the kind (at most `seconds` of play).
    bool waitFor(TurnStepKind k, double seconds = 10) {
        for (double t = 0; t < seconds && kind() != k; t += Headless::Step)
            frame();
        return kind() == k;
    }
    // Frames until the church's hand takes taps (the day's curtain and the doll's walk
    // are over).
    bool waitForHand(double seconds = 15) {
        for (double t = 0; t < seconds && !handOpen(); t += Headless::Step)
            frame();
        return handOpen();
    }
    bool handOpen() {
        Node* deck = driver.Find("Main/View/Church/View/Content/Deck");
        InputGuard* guard = deck ? deck->Get<InputGuard>() : nullptr;
        return guard && !guard->Held && deck->ActiveInHierarchy();
    }
    // Frames until the console has typed its text in full.
    bool waitTyped(double seconds = 10) {
        for (double t = 0; t < seconds && typing(); t += Headless::Step)
            frame();
        return !typing();
    }
    bool typing() {
        Node* n = driver.Find(story);
        return n && !n->Destroyed() && console().Typing();
    }
    ConsolePresenter& console() {
        return *driver.Get(story).Find("Console")->Get<ConsolePresenter>();
    }
    // The text the console shows now (all of it once typed).
    std::string shownText() { return console().Body->Value; }

    // Answers whatever the day waits on as a player would (a tap through texts and the
    // dice check, the first offer, leaving a shop), a frame at a time, until done says so
    // or the run is over. A card is never tapped here. False when `seconds` ran out.
    template <class Done>
    bool playUntil(Done done, double seconds = 60) {
        for (double t = 0; t < seconds; t += Headless::Step) {
            if (done() || machine().Over())
                return true;
            switch (kind()) {
                case TurnStepKind::text:
                case TurnStepKind::relicMessage:
                case TurnStepKind::death:
                case TurnStepKind::revival:
                case TurnStepKind::rankUp:
                case TurnStepKind::living:
                    tap(story);
                    break;
                case TurnStepKind::check:
                    tap(diceCheck);
                    break;
                case TurnStepKind::candyPick:
                    tap(offer("CandyPick", 0));
                    break;
                case TurnStepKind::chest:
                    tap(offer("RelicPick", 0));
                    break;
                case TurnStepKind::shop:
                    tap(shopLeave);
                    break;
                default:
                    break;
            }
            frame();
        }
        return done();
    }

    void shoot(const std::string& name) {
        driver.Layout();
        EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/" + name + ".png"));
    }

    Headless driver;
    std::unique_ptr<ResourceReader> reader;
    std::optional<Level> rules;
    std::optional<TextManager> text;

protected:
    // Loads the run scene on the store as it stands.
    void load(uint64_t seed) {
        text.emplace(*reader);
        RunHandOver handOver;
        handOver.Rules = &*rules;
        handOver.Text = &*text;
        handOver.Rng = std::make_unique<Random>(seed);
        LoadRunScene(driver.GetApp(), std::move(handOver));
        driver.Frame();
        driver.Frame();
    }
};

}  // namespace hd::test
