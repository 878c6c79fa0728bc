#pragma once
// The tavern hall: where its tables, chairs, wall, backyard and staff stand on the
// 32-unit grid, the picture drawn to match, and the layout file the hall screen reads
// (data/Tavern/hall.json). Cells are (x right, y up); a cell's position is cell × 32.
#include <set>
#include <string>
#include <vector>

#include "Picture.h"

namespace hd::art {

struct Cell {
    int X = 0, Y = 0;
    auto operator<=>(const Cell&) const = default;
    Cell operator+(Cell o) const { return {X + o.X, Y + o.Y}; }
    Cell operator-(Cell o) const { return {X - o.X, Y - o.Y}; }
};

struct HallLayout {
    std::vector<Cell> Tables;
    // Offsets of the chairs from their table: behind, right, in front, left.
    std::vector<Cell> ChairOffsets;
    Cell WallMin, WallMax;  // the walkable floor, backyard included
    Cell Lib, Sister, Miko;
    Cell PlayerEntry;  // where the player appears, two tiles below its first place
    Cell ViewStart;    // the cell at the view's centre when the hall opens
    // The cells the picture covers (walls and backyard edge included).
    Cell PictureMin, PictureMax;
};

const HallLayout& Hall();

// Every chair cell, table by table, chairs in offset order.
std::vector<Cell> ChairCells(const HallLayout& hall);
// The cells that never open: tables with their ring, staff, the wall row but its last
// four cells, and the two front corners of each side.
std::set<Cell> FixedBlocked(const HallLayout& hall);
int LayerCount(const HallLayout& hall);

Canvas HallPicture(const HallLayout& hall);
std::string HallJson(const HallLayout& hall);

std::vector<Picture> HallPictures();

}  // namespace hd::art
