// The same seed and the same choices played through the screens (headless, tapped like a
// player) and through the simulator's run driver give the same run and the same saved
// files: the screens add nothing to the turn machine's flow and draw nothing of their own.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/JsonDiff.h"
#include "context/StateJson.h"
#include "context/Store.h"
#include "context/TempDir.h"
#include "engine/headless/Headless.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "run/RunController.h"
#include "run/RunScene.h"
#include "sim/RunDriver.h"
#include "story/TextManager.h"
#include "turn/TurnMachine.h"

namespace hd {
namespace {

using nlohmann::json;

// What the test's player always does: the first card, the first candy, the first relic of
// a chest, and out of every shop.
class FirstOffers : public SimPolicy {
public:
    size_t PickCard(const GameContext&, Random&) override { return 0; }
    size_t PickCandy(const GameContext&, SpecType, const std::vector<int32_t>&, Random&) override {
        return 0;
    }
    size_t PickRelic(const GameContext&, const std::vector<int32_t>&, Random&) override {
        return 0;
    }
    std::optional<size_t> BuyRelic(const GameContext&, const std::vector<int32_t>&,
                                   const std::vector<int32_t>&, Random&) override {
        return std::nullopt;
    }
};

// Thrown from the driver's watch to stop it at the hand of the first day not played.
struct DaysPlayed {};

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return json::parse(in);
}

struct Played {
    json User, Game;    // the context's records as they stand
    std::string Trace;  // the driver's account of its days
};

class ScreensAgainstDriver : public ::testing::TestWithParam<uint64_t> {
protected:
    static constexpr int32_t Days = 4;

    ScreensAgainstDriver() : level(Level::Load(reader, "Master")), text(reader) {}

    bool shown(Headless& d, const std::string& path) {
        Node* n = d.Find(path);
        return n && !n->Destroyed() && n->ActiveInHierarchy();
    }

    // One tap where a player would tap now: a die, an offer, the hand's first card or the
    // story's background. A tap while the screen is busy takes nothing, as in the game.
    void tapWhatShows(Headless& d) {
        const std::string overlay = "Main/Overlay/";
        const std::string offers = "/Panel/Box/Offers/";
        for (const std::string& path :
             {overlay + "DiceCheck", overlay + "CandyPick" + offers + "Offer0",
              overlay + "RelicPick" + offers + "Offer0", overlay + "Shop" + offers + "Leave",
              std::string("Main/View/Church/View/Content/Deck/Current/Card0"),
              std::string("Main/View/Story")}) {
            if (shown(d, path)) {
                d.Click(path);
                return;
            }
        }
    }

    Played throughScreens(const std::filesystem::path& saves, uint64_t seed) {
        Store::UseFolder(saves);
        Headless d(HD_SOURCE_DATA_DIR);
        RunHandOver handOver;
        handOver.Rules = &level;
        handOver.Text = &text;
        handOver.Rng = std::make_unique<Random>(seed);
        LoadRunScene(d.GetApp(), std::move(handOver));
        d.Frame();
        RunController& run = *d.Get("Main/GameController").Get<RunController>();
        const int32_t last = run.Context().Board().Turn + Days - 1;
        // A day takes a few hundred taps at most; more means the screens stopped answering.
        for (int i = 0; i < 20000; ++i) {
            const TurnStep& s = run.Machine().Current();
            if (s.Kind == TurnStepKind::runOver ||
                (s.Kind == TurnStepKind::pickCard && run.Context().Board().Turn > last &&
                 shown(d, "Main/View/Church")))
                return {ToJson(run.Context().User()), ToJson(run.Context().State()), ""};
            tapWhatShows(d);
            d.Advance(0.1);
        }
        ADD_FAILURE() << "the screens stopped at " << Name(run.Machine().Current().Kind)
                      << " on day " << run.Context().Board().Turn;
        return {};
    }

    Played throughDriver(const std::filesystem::path& saves, uint64_t seed) {
        Store::UseFolder(saves);
        Random rng(seed);
        SingleGameContext ctx(level, rng);
        const int32_t last = ctx.Board().Turn + Days - 1;
        FirstOffers policy;
        Random policyRng(0);  // the policy draws nothing
        std::ostringstream trace;
        RunDriver driver(policy, text, &trace);
        driver.Watch([&](const TurnStep& s) {
            if (s.Kind == TurnStepKind::pickCard && ctx.Board().Turn > last)
                throw DaysPlayed();
        });
        try {
            driver.PlayUnseeded(ctx, policyRng);
        } catch (const DaysPlayed&) {
        }
        return {ToJson(ctx.User()), ToJson(ctx.State()), trace.str()};
    }

    FolderResourceReader reader{HD_SOURCE_DATA_DIR};
    Level level;
    TextManager text;
};

TEST_P(ScreensAgainstDriver, GiveTheSameRunAndTheSameFiles) {
    const uint64_t seed = GetParam();
    test::TempDir screensDir, driverDir;
    const Played screens = throughScreens(screensDir.Path(), seed);
    const Played driver = throughDriver(driverDir.Path(), seed);
    Store::UseMemory();
    SCOPED_TRACE("the driver played:\n" + driver.Trace);
    // The days must hold what the screens could get wrong: a dice check and a pick.
    EXPECT_NE(driver.Trace.find("  check "), std::string::npos);
    EXPECT_TRUE(driver.Trace.find("candy pick") != std::string::npos ||
                driver.Trace.find("chest offers") != std::string::npos ||
                driver.Trace.find("shop offers") != std::string::npos);

    EXPECT_EQ(test::FirstDifference(screens.User, driver.User), std::nullopt) << "profile";
    EXPECT_EQ(test::FirstDifference(screens.Game, driver.Game), std::nullopt) << "run";
    for (std::string_view file : {Store::UserStateFilePath, Store::GameStateFilePath}) {
        EXPECT_EQ(test::FirstDifference(readJson(screensDir.Path() / file),
                                        readJson(driverDir.Path() / file)),
                  std::nullopt)
            << file;
    }
}

// Seed 1: candy picks, a chest and a check of two dice; seed 4: a shop left with money to spend.
INSTANTIATE_TEST_SUITE_P(Seeds, ScreensAgainstDriver, ::testing::Values(1, 4));

}  // namespace
}  // namespace hd
