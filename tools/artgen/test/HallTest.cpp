// The hall layout against the walking rules: every target the hall can set while
// walking, talking or tapping a hero must be an open cell the player can reach.
#include <gtest/gtest.h>

#include <deque>
#include <nlohmann/json.hpp>

#include "Hall.h"

namespace hd::art {
namespace {

// Every helper and test below reads this one layout. The const reference works whether Hall()
// hands back a reference or a temporary, since binding a temporary here keeps it alive.
const HallLayout& hall = Hall();

// Both corners belong to the hall, so a row holds WallMax.X - WallMin.X + 1 cells; the grid sizes
// checked further down count the same way.
bool inside(Cell c) {
    return c.X >= hall.WallMin.X && c.X <= hall.WallMax.X && c.Y >= hall.WallMin.Y &&
           c.Y <= hall.WallMax.Y;
}

// Blocked cells with every chair taken: the most crowded hall.
std::set<Cell> crowded() {
    auto blocked = FixedBlocked(hall);
    for (Cell c : ChairCells(hall))
        blocked.insert(c);
    return blocked;
}

// Breadth-first flood fill in four directions, without diagonal steps. The start goes into the
// result unchecked, so a caller must make sure that it is open itself.
std::set<Cell> reachable(Cell from, const std::set<Cell>& blocked) {
    std::set<Cell> seen = {from};
    std::deque<Cell> open = {from};
    while (!open.empty()) {
        Cell c = open.front();
        open.pop_front();
        for (Cell d : {Cell{0, 1}, Cell{1, 0}, Cell{0, -1}, Cell{-1, 0}}) {
            Cell m = c + d;
            // The insert comes last so that blocked or outside cells never enter the result. Its
            // second value is true only for a new cell, so each cell is queued once and the loop
            // ends.
            if (inside(m) && !blocked.count(m) && seen.insert(m).second)
                open.push_back(m);
        }
    }
    return seen;
}

TEST(Hall, SeatsEveryOtherHeroAndEightGuests) {
    auto chairs = ChairCells(hall);
    EXPECT_GE(chairs.size(), 5u + 8u);
    EXPECT_LE(hall.ChairOffsets.size(), 4u);
    auto fixed = FixedBlocked(hall);
    std::set<Cell> distinct(chairs.begin(), chairs.end());
    EXPECT_EQ(distinct.size(), chairs.size()) << "two chairs share a cell";
    for (Cell c : chairs) {
        EXPECT_TRUE(inside(c)) << c.X << "," << c.Y;
        EXPECT_FALSE(fixed.count(c))
            << "chair on a table, wall or staff cell " << c.X << "," << c.Y;
    }
}

TEST(Hall, OpenFloorIsOneRoomInEveryState) {
    // Crowded or empty, every open cell is reachable from where the player first stands.
    Cell start = hall.ViewStart;
    EXPECT_TRUE((hall.PlayerEntry + Cell{0, 2}) == start);
    // Neither state proves the other: a chair cell ringed by blocked cells is no matter while
    // taken, but becomes a cut-off open cell once the chair is free.
    for (bool full : {true, false}) {
        auto blocked = full ? crowded() : FixedBlocked(hall);
        // Stops the test here because reachable() would count a blocked start as reached and
        // spread out from it.
        ASSERT_FALSE(blocked.count(start));
        auto seen = reachable(start, blocked);
        for (int x = hall.WallMin.X; x <= hall.WallMax.X; ++x)
            for (int y = hall.WallMin.Y; y <= hall.WallMax.Y; ++y)
                if (!blocked.count({x, y})) {
                    EXPECT_TRUE(seen.count({x, y})) << "cut off: " << x << "," << y;
                }
    }
}

TEST(Hall, BackyardOpensOnlyAtTheRightEndOfTheWall) {
    int wall = hall.WallMax.Y - 2;
    auto fixed = FixedBlocked(hall);
    // Exactly the last four columns of this row must be open: with WallMax.X = 10 those are x = 7,
    // 8, 9 and 10.
    for (int x = hall.WallMin.X; x <= hall.WallMax.X; ++x)
        EXPECT_EQ(fixed.count({x, wall}) == 0, x > hall.WallMax.X - 4) << x;
}

TEST(Hall, StaffCanBeTalkedToFromHallAndBackyard) {
    // The crowded hall is the hardest case: freeing chairs only opens cells, so a target reached
    // here is reached in an emptier hall too.
    auto blocked = crowded();
    auto seen = reachable(hall.ViewStart, blocked);
    for (Cell s : {hall.Lib, hall.Sister, hall.Miko}) {
        // Y grows upwards, so the targets lie one cell above and two cells below the staff member.
        for (Cell target : {s + Cell{0, 1}, s - Cell{0, 2}}) {
            EXPECT_TRUE(inside(target) && !blocked.count(target) && seen.count(target))
                << "staff at " << s.X << "," << s.Y << " target " << target.X << "," << target.Y;
        }
    }
}

TEST(Hall, EverySeatedHeroCanBeWalkedUpTo) {
    // The tile below the hero, or else either tile two to the side (the nearer one is
    // chosen without looking, so both must be open).
    auto blocked = crowded();
    auto seen = reachable(hall.ViewStart, blocked);
    auto ok = [&](Cell c) { return inside(c) && !blocked.count(c) && seen.count(c); };
    for (Cell chair : ChairCells(hall)) {
        Cell below = chair - Cell{0, 1};
        // Blocked includes the other chairs here, so a hero seated directly below also forces the
        // sideways targets. An open cell below must still pass the full check, as it may lie
        // outside the walls or be cut off.
        if (!blocked.count(below)) {
            EXPECT_TRUE(ok(below)) << chair.X << "," << chair.Y;
            continue;
        }
        EXPECT_TRUE(ok(chair - Cell{2, 0}) && ok(chair + Cell{2, 0})) << chair.X << "," << chair.Y;
    }
}

TEST(Hall, LayoutFileMatchesTheLayout) {
    auto j = nlohmann::json::parse(HallJson(hall));
    EXPECT_EQ(j["tile_size"], 32);
    ASSERT_EQ(j["tables"].size(), hall.Tables.size());
    // Positions are written in pixels, 32 to a cell, so a table at cell (3, 2) becomes [96, 64];
    // wall_max below stays in cells.
    EXPECT_EQ(j["tables"][0], (nlohmann::json{hall.Tables[0].X * 32, hall.Tables[0].Y * 32}));
    EXPECT_EQ(j["chairs"][0],
              (nlohmann::json{hall.ChairOffsets[0].X * 32, hall.ChairOffsets[0].Y * 32}));
    EXPECT_EQ(j["wall_max"], (nlohmann::json{hall.WallMax.X, hall.WallMax.Y}));
    EXPECT_EQ(j["staff"]["miko"], (nlohmann::json{hall.Miko.X * 32, hall.Miko.Y * 32}));
    EXPECT_EQ(j["content_position"], (nlohmann::json{0, 256}));
    // The picture covers the floor, and the grid has one row per floor row.
    auto pic = j["picture"];
    // The extra 16 is half a tile, as the picture must reach the outer edge of the border cells:
    // with WallMin.X = -5 it starts at -176 or further left.
    EXPECT_LE(pic["x"].get<int>(), hall.WallMin.X * 32 - 16);
    EXPECT_GE(pic["y"].get<int>() + pic["height"].get<int>(), hall.WallMax.Y * 32 + 16);
    ASSERT_EQ(j["grid"].size(), std::size_t(hall.WallMax.Y - hall.WallMin.Y + 1));
    auto fixed = FixedBlocked(hall);
    for (std::size_t row = 0; row < j["grid"].size(); ++row) {
        std::string line = j["grid"][row];
        ASSERT_EQ(line.size(), std::size_t(hall.WallMax.X - hall.WallMin.X + 1));
        for (std::size_t col = 0; col < line.size(); ++col) {
            // Text rows run from the top down while Y grows upwards: with WallMax.Y = 9, row 2
            // describes Y = 7.
            Cell c{hall.WallMin.X + int(col), hall.WallMax.Y - int(row)};
            // The characters '.' and 'c' stand for cells that FixedBlocked leaves out; any other
            // character must be a fixed obstacle.
            EXPECT_EQ(line[col] != '.' && line[col] != 'c', fixed.count(c) == 1)
                << c.X << "," << c.Y;
        }
    }
    Canvas picture = HallPicture(hall);
    EXPECT_EQ(picture.Width(), pic["width"].get<int>());
    EXPECT_EQ(picture.Height(), pic["height"].get<int>());
}

}  // namespace
}  // namespace hd::art
