#pragma once
// The tavern hall's floor as rules: the tile grid with its tables, staff, wall and
// corners, the chairs around the tables and the depth rows they make, and how the
// player's hero finds its way. The hall screen moves figures; every decision about
// where the hero may stand and which tile it steps to next is taken here.
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/Vec2Int.h"
#include "resource/ResourceReader.h"

namespace hd {

// The hall's layout as the data gives it ("Tavern/hall"): positions in units of the
// hall's scroll content, x to the right and y up.
struct HallLayout {
    static constexpr int TileSize = 32;
    static constexpr const char* Path = "Tavern/hall";

    std::string Picture;
    Vec2Int PictureMin;  // the picture's lower-left corner
    Vec2Int PictureSize;
    std::vector<Vec2Int> Tables;
    // Behind, right of, in front of and left of a table, the same for every table.
    std::vector<Vec2Int> ChairOffsets;
    // The walkable rectangle of cells, backyard included.
    Vec2Int WallMin;
    Vec2Int WallMax;
    Vec2Int Lib;
    Vec2Int Sister;
    Vec2Int Miko;
    // Where the player's figure is placed, two tiles below its first standing place.
    Vec2Int Player;
    Vec2Int ContentPosition;
    int LayerCount = 0;

    // Reads and checks the layout; a DataError names "Tavern/hall.json" and the field.
    static HallLayout Load(const ResourceReader& reader);
    static HallLayout Parse(const std::string& file, const std::string& text);
};

// A chair: where its sitter is drawn and the way the sitter faces (towards the table).
struct HallChair {
    Vec2Int Position;
    Vec2Int Dir;
    friend bool operator==(const HallChair&, const HallChair&) = default;
};

class HallGrid {
public:
    explicit HallGrid(HallLayout layout);

    // Up, right, down, left: the order neighbours are tried in.
    static const std::array<Vec2Int, 4>& dirs();
    // The tile under a position (floored).
    static Vec2Int CellOf(float x, float y);
    static Vec2Int CellOf(Vec2Int position) { return CellOf(float(position.x), float(position.y)); }
    static Vec2Int PositionOf(Vec2Int cell) { return cell * HallLayout::TileSize; }

    const HallLayout& Layout() const { return layout; }

    // Every table's chairs, tables in order and each table's chairs in offset order.
    std::vector<HallChair> Chairs() const;
    // The distinct rows of chairs, highest first.
    const std::vector<int>& LayerRows() const { return bgLayerY; }
    // The depth layer of a figure at height y: further up is drawn first (lower index).
    int LayerFor(float y) const;

    bool InFloor(Vec2Int cell) const;
    bool Blocked(Vec2Int cell) const { return cantWalk.count(cell) > 0; }
    bool Open(Vec2Int cell) const { return InFloor(cell) && !Blocked(cell); }
    // A figure sat down on the cell.
    void Block(Vec2Int cell) { cantWalk.insert(cell); }
    const std::set<Vec2Int>& CantWalk() const { return cantWalk; }

    Vec2Int Clamp(Vec2Int cell) const;
    // A target on a blocked or outside tile moves, tile by tile, to the neighbour nearest
    // the player until it is free; it never goes past the player's own tile, even when an
    // unlocked hero now sits there.
    Vec2Int Repair(Vec2Int target, Vec2Int player) const;
    // The tile the hero walks to for a target: clamped onto the floor, then repaired.
    Vec2Int WalkTarget(Vec2Int target, Vec2Int player) const {
        return Repair(Clamp(target), player);
    }
    // The first tile of a shortest path (straight steps only), or nothing when the goal
    // is the start or cannot be reached: the hero then stays where it is.
    std::optional<Vec2Int> CalcPath(Vec2Int start, Vec2Int goal) const;

    // Behind the wall, measured on the figure's exact height.
    bool InBackyard(float y) const;
    // Where the hero stands to talk to staff at a cell: the tile above from the backyard,
    // two tiles below from the hall.
    static Vec2Int StaffTalkTarget(Vec2Int person, bool fromBackyard);
    // Where the hero stands to talk to a seated hero at a position: the tile below, or
    // when that is blocked two tiles to the side nearer the player (left on a tie).
    Vec2Int HeroTalkTarget(Vec2Int person, float playerX, float playerY) const;

private:
    HallLayout layout;
    std::set<Vec2Int> cantWalk;
    std::vector<int> bgLayerY;
};

}  // namespace hd
