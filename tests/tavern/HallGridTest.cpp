#include "model/HallGrid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "model/DataError.h"

namespace hd::test {
namespace {

std::string hallText() {
    std::ifstream in(HD_SOURCE_DATA_DIR "/Tavern/hall.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

HallGrid realHall() {
    return HallGrid(HallLayout::Load(FolderResourceReader(HD_SOURCE_DATA_DIR)));
}

// Every tile the hero steps on from `from` until it stands still.
std::vector<Vec2Int> walk(const HallGrid& grid, Vec2Int from, Vec2Int goal) {
    std::vector<Vec2Int> path{from};
    while (auto next = grid.CalcPath(path.back(), goal)) {
        path.push_back(*next);
        if (path.size() > 1000)
            break;
    }
    return path;
}

void expectStraightOpenSteps(const HallGrid& grid, const std::vector<Vec2Int>& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2Int d = path[i] - path[i - 1];
        EXPECT_EQ(std::abs(d.x) + std::abs(d.y), 1) << "step " << i;
        EXPECT_TRUE(grid.Open(path[i])) << path[i].x << ", " << path[i].y;
    }
}

const Vec2Int stand{0, -8};  // where the hero first stands

TEST(HallGrid, TheRealHallHasSixteenChairsInSixRowsOverSevenLayers) {
    const HallGrid hall = realHall();
    EXPECT_EQ(hall.Chairs().size(), 16u);
    EXPECT_EQ(hall.LayerRows(), (std::vector<int>{192, 128, 64, -32, -96, -160}));
    // Further up lands in a lower layer, drawn first; above every chair is layer 0.
    EXPECT_EQ(hall.LayerFor(300), 0);
    EXPECT_EQ(hall.LayerFor(192), 1);
    EXPECT_EQ(hall.LayerFor(100), 2);
    EXPECT_EQ(hall.LayerFor(-320), 6);
    EXPECT_LT(hall.LayerFor(128), hall.LayerFor(-96));
    // The chair behind a table faces down, in front faces up.
    EXPECT_EQ(hall.Chairs()[0], (HallChair{{-128, -32}, Vec2Int::Down()}));
    EXPECT_EQ(hall.Chairs()[2], (HallChair{{-128, -160}, Vec2Int::Up()}));
}

TEST(HallGrid, ShortestPathsGoStraightAroundTablesAndNeverDiagonally) {
    const HallGrid hall = realHall();
    struct Case {
        Vec2Int goal;
        size_t steps;
    };
    const Case cases[] = {
        {{0, 2}, 10},   // up the aisle between the tables
        {{-4, 0}, 12},  // between the two tables on the left
        {{6, -8}, 6},
        {{-7, -8}, 7},  // beside the corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goal.x << ", " << c.goal.y);
        const std::vector<Vec2Int> path = walk(hall, stand, c.goal);
        EXPECT_EQ(path.back(), c.goal);
        EXPECT_EQ(path.size() - 1, c.steps);
        expectStraightOpenSteps(hall, path);
    }
}

TEST(HallGrid, TheBackyardIsReachedOnlyThroughTheOpenEndOfTheWall) {
    const HallGrid hall = realHall();
    const Vec2Int wallRow{0, 10};
    for (Vec2Int goal : {Vec2Int{-8, 12}, Vec2Int{0, 11}, Vec2Int{9, 12}}) {
        const std::vector<Vec2Int> path = walk(hall, stand, goal);
        ASSERT_EQ(path.back(), goal);
        expectStraightOpenSteps(hall, path);
        for (Vec2Int c : path) {
            if (c.y == wallRow.y) {
                EXPECT_GE(c.x, 6) << "crossed the wall at " << c.x;
            }
        }
    }
    // And back out the same way.
    const std::vector<Vec2Int> back = walk(hall, {-8, 12}, stand);
    EXPECT_EQ(back.back(), stand);
    for (Vec2Int c : back) {
        if (c.y == wallRow.y) {
            EXPECT_GE(c.x, 6);
        }
    }
}

TEST(HallGrid, AScrollOntoATableStopsOnTheFreeTileFacingTheHero) {
    HallGrid hall = realHall();
    const Vec2Int table{-4, -3};
    struct Case {
        Vec2Int player;
        Vec2Int want;
    };
    const Case cases[] = {
        {{-4, -8}, {-4, -5}},  // from below: the front chair, free while no one sits there
        {{-4, 2}, {-4, -1}},   // from above: the chair behind
        {{2, -3}, {-2, -3}},   // from the right
        {{-9, -3}, {-6, -3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hall.WalkTarget(table, c.player), c.want) << c.player.x << ", " << c.player.y;
    // A guest on the front chair: one tile further towards the hero.
    hall.Block({-4, -5});
    EXPECT_EQ(hall.WalkTarget(table, {-4, -8}), (Vec2Int{-4, -6}));
    // Beyond the floor the target is clamped first.
    EXPECT_EQ(hall.WalkTarget({3, -40}, stand), (Vec2Int{3, -9}));
    EXPECT_EQ(hall.WalkTarget({-40, -40}, stand), (Vec2Int{-7, -9}));  // off the corner
}

TEST(HallGrid, APathThatCannotBeFoundTakesNoStep) {
    HallGrid hall = realHall();
    // A blocked goal, and one outside the floor: no step.
    EXPECT_EQ(hall.CalcPath(stand, {-4, -3}), std::nullopt);
    EXPECT_EQ(hall.CalcPath(stand, {0, -12}), std::nullopt);
    EXPECT_EQ(hall.CalcPath(stand, stand), std::nullopt);
    // A hero unlocked on the chair the player stands on: its target repairs to the
    // player's own tile (instead of circling it for ever) and it can still walk off.
    const Vec2Int chair{-4, -5};
    hall.Block(chair);
    EXPECT_EQ(hall.Repair({-4, -4}, chair), chair);
    EXPECT_EQ(hall.WalkTarget(chair, chair), chair);
    EXPECT_EQ(hall.CalcPath(chair, {-4, -7}), (Vec2Int{-4, -6}));
    // A goal walled in on every side is never reached: the walk just stops.
    for (Vec2Int d : HallGrid::dirs())
        hall.Block(Vec2Int{0, 0} + d);
    EXPECT_EQ(hall.CalcPath(stand, {0, 0}), std::nullopt);
}

TEST(HallGrid, TalkPlacesAreAboveFromTheBackyardAndBelowFromTheHall) {
    HallGrid hall = realHall();
    const Vec2Int sister{7, 7};
    EXPECT_EQ(HallGrid::StaffTalkTarget(sister, true), (Vec2Int{7, 8}));
    EXPECT_EQ(HallGrid::StaffTalkTarget(sister, false), (Vec2Int{7, 5}));
    EXPECT_TRUE(hall.InBackyard(320));
    EXPECT_FALSE(hall.InBackyard(319));  // not floored: a hero on its way is still below
    // A seated hero is talked to from below, or sideways when a table is below it.
    EXPECT_EQ(hall.HeroTalkTarget({-128, -160}, 0, -256), (Vec2Int{-4, -6}));
    const Vec2Int behind{-128, -32};  // the chair behind a table: the table below it
    EXPECT_EQ(hall.HeroTalkTarget(behind, 0, 0), (Vec2Int{-2, -1}));
    EXPECT_EQ(hall.HeroTalkTarget(behind, -300, 0), (Vec2Int{-6, -1}));
    EXPECT_EQ(hall.HeroTalkTarget(behind, -128, 200), (Vec2Int{-6, -1}));  // a tie: left
}

TEST(HallGrid, ABrokenLayoutNamesTheFileAndTheField) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        const char* want;
    };
    const Case cases[] = {
        {"five chairs",
         [](auto& j) {
             j["chairs"].push_back({0, 0});
         },
         "chairs: a table has at most four"},
        {"layers", [](auto& j) { j["layer_count"] = 6; }, "layer_count: the chairs make 6 rows"},
        {"map", [](auto& j) { j["grid"][2] = "wwwwwwwwwwwwwwww..."; },
         "grid[2]: cell (6, 10) shows 'w', the layout makes it '.'"},
        {"pair", [](auto& j) { j["staff"]["miko"] = {1}; }, "staff.miko: expected [x, y]"},
        {"missing", [](auto& j) { j.erase("wall_min"); }, "wall_min"},
        {"stray", [](auto& j) { j["tabels"] = 1; }, "tabels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json json = nlohmann::json::parse(hallText());
        c.edit(json);
        try {
            HallLayout::Parse("Tavern/hall.json", json.dump());
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("Tavern/hall.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.want), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace hd::test
