/*
 * Checks the run history screen over a stored list of twelve runs. The fixture fills a memory
 * store with a profile and runs whose values follow from their index, and loads the tavern last,
 * so that the scene starts over a filled store. The test opens the history straight on the scene
 * root, compares its rows with the stored runs in reverse, then taps one row and reads the detail
 * it opens.
 */
#include "tavern/HistoryPresenter.h"

#include <gtest/gtest.h>

#include "context/MemoryStorage.h"
#include "context/Store.h"
#include "engine/headless/Headless.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "scenes/GameScenes.h"
#include "score/MissionScore.h"
#include "story/TextManager.h"
#include "turn/RunEnd.h"

namespace hd::test {
namespace {

const FolderResourceReader dataReader(HD_SOURCE_DATA_DIR);

// The seed is 100000 plus the score, so runs with different scores can be told apart by their
// seeds.
RunRecord entry(int64_t time, int32_t day, int32_t score, RunEnd end, RunKind kind) {
    RunRecord r;
    r.Time = time;
    r.HeroID = 0;
    r.TargetID = 1;
    r.Day = day;
    r.End = static_cast<int32_t>(end);
    r.Score = score;
    r.Missions = {{0, 1}, {2, 3}};
    r.Seed = static_cast<uint64_t>(100000 + score);
    r.Kind = kind;
    return r;
}

class HistoryTest : public ::testing::Test {
protected:
    HistoryTest()
        : driver(HD_SOURCE_DATA_DIR), level(Level::Load(dataReader, "Master")), text(dataReader) {
        MemoryStorage& memory = Store::UseMemory();
        memory.User = level.CreateUserState();
        // Time grows with the index, so the last record is the newest. The twelve scores are
        // distinct: index 9 gives 40 + 333 % 300 = 73, index 10 gives 110.
        for (int i = 0; i < 12; ++i) {
            memory.History.push_back(entry(1717243200 + i * 3600, 5 + i * 7 % 40, 40 + i * 37 % 300,
                                           i % 3 ? RunEnd::heart : RunEnd::goal,
                                           i % 4 ? RunKind::fresh : RunKind::daily));
        }
        services.Rules = &level;
        services.Text = &text;
        services.Rng = std::make_unique<Random>(7);
        RegisterGameScenes(driver.GetApp(), services);
        driver.Load(TavernSceneName);
        driver.Frame();
    }
    ~HistoryTest() override { Store::UseMemory(); }

    std::string label(const std::string& path) {
        // A missing node, or one without text, reads as empty, so a wrong path never dereferences
        // null.
        Node* n = driver.Find(path);
        return n && n->Get<Text>() ? n->Get<Text>()->Value : "";
    }

    Headless driver;
    Level level;
    TextManager text;
    GameServices services;
};

TEST_F(HistoryTest, RunsNewestFirstWithTheirChartAndTheTappedRunsMissions) {
    HistoryPresenter& history = HistoryPresenter::Open(*driver.GetApp().SceneRoot());
    driver.Frame();
    const RunHistory& runs = Store::Memory()->History;
    const std::string rows = "Tavern/History/Root/Runs/Content/";
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        const RunRecord& r = runs[runs.size() - 1 - i];
        EXPECT_EQ(label(rows + "Row" + std::to_string(i) + "/Foot/Score"),
                  MissionTotalText(r.Score));
    }
    EXPECT_NE(driver.Find("Tavern/History/Root/Chart/Plot/Score11"), nullptr);
    EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/history.png"));

    ASSERT_TRUE(driver.Click(rows + "Row1"));
    driver.Frame();
    ASSERT_NE(history.Detail, nullptr);
    // Row 1 is runs[12 - 1 - 1], the run with score 110, so the heading has to contain 100110.
    EXPECT_NE(label("Tavern/History/Detail/Box/Head").find(std::to_string(*runs[10].Seed)),
              std::string::npos);
    EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/history_detail.png"));
}

}  // namespace
}  // namespace hd::test
