/*
 * Loads the tavern hall's layout, checks it against the rules of the floor, and answers where
 * figures may stand and which tile the hero steps to next. Parse fills a HallLayout and throws at
 * the first inconsistency; the HallGrid constructor then derives the blocked cells and chair rows
 * that the queries read. After that only Block changes the state, so a path can differ once a
 * figure has sat down. Positions in content units and tile cells share the type Vec2Int, so
 * nothing but CellOf and PositionOf keeps the two apart.
 */
#include "model/HallGrid.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "model/JsonFields.h"

namespace hd {
namespace {

// Ints already fails on a non-array or a non-integer element, so only the count is left to check
// here.
Vec2Int pairOf(const JsonValue& v) {
    const std::vector<int32_t> xy = v.Ints();
    if (xy.size() != 2)
        v.Fail("expected [x, y]");
    return {xy[0], xy[1]};
}

// Left squared because callers only compare distances, which keeps the arithmetic in integers.
int squaredDistance(Vec2Int a, Vec2Int b) {
    const Vec2Int d = a - b;
    return d.x * d.x + d.y * d.y;
}

// The fixed blocked cells: tables with their 3 × 3 blocks, the staff, the wall row up to
// the passage at its right end, and the two front corners.
std::set<Vec2Int> fixedBlocks(const HallLayout& h) {
    std::set<Vec2Int> out;
    for (Vec2Int t : h.Tables) {
        // Tables are positions, so they become cells before the cell offsets are added: a table at
        // (100, 70) lies on cell (3, 2) and blocks x 2 to 4, y 1 to 3.
        const Vec2Int c = HallGrid::CellOf(t);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                out.insert(c + Vec2Int{dx, dy});
    }
    for (Vec2Int staff : {h.Lib, h.Sister, h.Miko})
        out.insert(HallGrid::CellOf(staff));
    // With WallMin.x 0 and WallMax (11, 9) this blocks x 0 to 7 on row 7; x 8 to 11 stay free as
    // the passage to rows 8 and 9.
    for (int x = h.WallMin.x; x <= h.WallMax.x - 4; ++x)
        out.insert({x, h.WallMax.y - 2});
    for (int j = 0; j <= 1; ++j)
        for (int k = 0; k <= 1; ++k) {
            out.insert({h.WallMin.x + j, h.WallMin.y + k});
            out.insert({h.WallMax.x - j, h.WallMin.y + k});
        }
    return out;
}

// What the drawn map in the data shows for a cell, as the rules see it.
char mapMark(const HallLayout& h, Vec2Int cell, const std::set<Vec2Int>& chairs) {
    // The tests run in order of precedence, so a chair inside a table's block shows as 't', not
    // 'c'. They must name the same cells as fixedBlocks: a change to either needs the same change
    // in the other.
    for (Vec2Int t : h.Tables) {
        const Vec2Int d = cell - HallGrid::CellOf(t);
        if (std::abs(d.x) <= 1 && std::abs(d.y) <= 1)
            return 't';
    }
    for (Vec2Int staff : {h.Lib, h.Sister, h.Miko})
        if (cell == HallGrid::CellOf(staff))
            return 's';
    if (cell.y == h.WallMax.y - 2 && cell.x <= h.WallMax.x - 4)
        return 'w';
    const bool front = cell.y <= h.WallMin.y + 1;
    if (front && (cell.x <= h.WallMin.x + 1 || cell.x >= h.WallMax.x - 1))
        return 'k';
    // A chair is marked on the map but does not block its cell; that happens only when Block is
    // called for it.
    return chairs.count(cell) ? 'c' : '.';
}

// The data's map must agree with the rules, so that whoever edits one sees the other.
void checkMap(const JsonValue& grid, const HallLayout& h) {
    // Offsets are added in units before flooring, since a chair need not sit a whole number of
    // tiles from its table.
    std::set<Vec2Int> chairs;
    for (Vec2Int t : h.Tables)
        for (Vec2Int o : h.ChairOffsets)
            chairs.insert(HallGrid::CellOf(t + o));
    const std::vector<JsonValue> rows = grid.Items();
    const int height = h.WallMax.y - h.WallMin.y + 1, width = h.WallMax.x - h.WallMin.x + 1;
    if (int(rows.size()) != height)
        grid.Fail("expected " + std::to_string(height) + " rows, one per floor row");
    for (int r = 0; r < height; ++r) {
        // The length is counted in bytes, so each mark in the map has to be a single-byte
        // character.
        const std::string row = rows[size_t(r)].String();
        if (int(row.size()) != width)
            rows[size_t(r)].Fail("expected " + std::to_string(width) + " columns");
        // The map is written top row first while y grows upwards: with WallMax.y 9, row 0 is y 9
        // and row 9 is y 0.
        const int y = h.WallMax.y - r;
        for (int i = 0; i < width; ++i) {
            const Vec2Int cell{h.WallMin.x + i, y};
            const char want = mapMark(h, cell, chairs);
            if (row[size_t(i)] != want) {
                rows[size_t(r)].Fail("cell (" + std::to_string(cell.x) + ", " + std::to_string(y) +
                                     ") shows '" + std::string(1, row[size_t(i)]) +
                                     "', the layout makes it '" + std::string(1, want) + "'");
            }
        }
    }
}

// The set merges chairs at equal heights and the reverse walk puts the highest first. Tables at y
// 100 and 200 with offsets of 40 and -40 give 240, 160, 140, 60.
std::vector<int> chairRows(const HallLayout& h) {
    std::set<int> rows;
    for (Vec2Int t : h.Tables)
        for (Vec2Int o : h.ChairOffsets)
            rows.insert(t.y + o.y);
    return {rows.rbegin(), rows.rend()};
}

}  // namespace

HallLayout HallLayout::Load(const ResourceReader& reader) {
    const std::string file = std::string(Path) + ".json";
    try {
        return Parse(file, reader.Read(Path, ".json"));
    } catch (const ResourceMissing&) {
        // Turned into a DataError so that a missing file reaches the caller in the same form as a
        // bad field.
        throw DataError(file, "", "missing");
    }
}

HallLayout HallLayout::Parse(const std::string& file, const std::string& text) {
    // The JsonValues below point into this document, so it must stay alive until the last field is
    // read; the layout itself keeps copies.
    const nlohmann::json json = ParseJsonText(file, text);
    JsonFields f(JsonValue(file, json, ""));
    HallLayout h;
    const JsonValue tile = f["tile_size"];
    if (tile.Int() != TileSize)
        tile.Fail("the hall's tiles are " + std::to_string(TileSize) + " units");
    {
        JsonFields p(f["picture"]);
        h.Picture = p["path"].String();
        h.PictureMin = {p["x"].Int(), p["y"].Int()};
        h.PictureSize = {p["width"].Int(), p["height"].Int()};
        p.Done();
    }
    h.Tables = f["tables"].Records<Vec2Int>(pairOf);
    if (h.Tables.empty())
        f["tables"].Fail("the hall needs a table");
    const JsonValue chairs = f["chairs"];
    h.ChairOffsets = chairs.Records<Vec2Int>(pairOf);
    // HallGrid::Chairs looks up the facing in a four-entry table by offset index, so a fifth
    // offset would read past its end.
    if (h.ChairOffsets.size() > 4)
        chairs.Fail("a table has at most four chairs (behind, right, in front, left)");
    h.WallMin = pairOf(f["wall_min"]);
    const JsonValue wallMax = f["wall_max"];
    // These are differences of inclusive bounds, so the least floor is 6 columns by 5 rows.
    h.WallMax = pairOf(wallMax);
    // The corners take two cells a side and the passage the last four of the wall row.
    if (h.WallMax.x - h.WallMin.x < 5 || h.WallMax.y - h.WallMin.y < 4)
        wallMax.Fail("the floor is too small for its corners, wall and passage");
    {
        JsonFields s(f["staff"]);
        h.Lib = pairOf(s["lib"]);
        h.Sister = pairOf(s["sister"]);
        h.Miko = pairOf(s["miko"]);
        s.Done();
    }
    h.Player = pairOf(f["player"]);
    h.ContentPosition = pairOf(f["content_position"]);
    const JsonValue layers = f["layer_count"];
    h.LayerCount = layers.Int();
    const int rows = int(chairRows(h).size());
    // LayerFor returns 0 up to and including the number of rows, which is one value more than
    // there are rows.
    if (h.LayerCount != rows + 1)
        layers.Fail("the chairs make " + std::to_string(rows) + " rows, so " +
                    std::to_string(rows + 1) + " layers");
    // Needs the tables, chairs, walls and staff already read. Done comes after it because fields
    // not yet asked for count as unknown.
    checkMap(f["grid"], h);
    f.Done();
    return h;
}

// Members are initialised in the order they are declared, and the last two are computed from
// layout, so layout must stay declared first.
HallGrid::HallGrid(HallLayout from)
    : layout(std::move(from)), cantWalk(fixedBlocks(layout)), bgLayerY(chairRows(layout)) {}

// The order also settles ties: Repair keeps the earlier of two equally near neighbours, and
// CalcPath the earlier of equally short paths.
const std::array<Vec2Int, 4>& HallGrid::dirs() {
    static const std::array<Vec2Int, 4> order = {Vec2Int::Up(), Vec2Int::Right(), Vec2Int::Down(),
                                                 Vec2Int::Left()};
    return order;
}

// Floors instead of truncating, so x -1 falls in cell -1 and not in cell 0 with the positions to
// its right.
Vec2Int HallGrid::CellOf(float x, float y) {
    const float t = HallLayout::TileSize;
    return {int(std::floor(x / t)), int(std::floor(y / t))};
}

std::vector<HallChair> HallGrid::Chairs() const {
    // Each entry is opposite to the offset of the same index: the chair behind the table faces
    // down, the one to its right faces left.
    static const std::array<Vec2Int, 4> chair2table = {Vec2Int::Down(), Vec2Int::Left(),
                                                       Vec2Int::Up(), Vec2Int::Right()};
    std::vector<HallChair> out;
    for (Vec2Int t : layout.Tables)
        for (size_t i = 0; i < layout.ChairOffsets.size(); ++i)
            out.push_back({t + layout.ChairOffsets[i], chair2table[i]});
    return out;
}

// Counts the rows at or above y. With rows 240 and 160, y 300 gives 0, y 200 gives 1 and y 160
// gives 2.
int HallGrid::LayerFor(float y) const {
    return int(std::count_if(bgLayerY.begin(), bgLayerY.end(), [y](int row) { return row >= y; }));
}

bool HallGrid::InFloor(Vec2Int c) const {
    return c.x >= layout.WallMin.x && c.x <= layout.WallMax.x && c.y >= layout.WallMin.y &&
           c.y <= layout.WallMax.y;
}

// std::clamp requires the lower bound not to exceed the upper, which the size check in Parse
// ensures for a loaded layout.
Vec2Int HallGrid::Clamp(Vec2Int c) const {
    return {std::clamp(c.x, layout.WallMin.x, layout.WallMax.x),
            std::clamp(c.y, layout.WallMin.y, layout.WallMax.y)};
}

Vec2Int HallGrid::Repair(Vec2Int target, Vec2Int player) const {
    // Each move brings the target strictly nearer the player, so this ends at the latest
    // on the player's tile, where it must stop even if that tile is taken.
    while (!Open(target) && target != player) {
        // Only a strictly nearer neighbour replaces up: from (3, 3) towards a player on (5, 5), up
        // and right are both at squared distance 5, so up is taken. The chosen tile may be blocked
        // too; the loop then moves on.
        Vec2Int best = target + dirs()[0];
        for (Vec2Int d : dirs())
            if (squaredDistance(target + d, player) < squaredDistance(best, player))
                best = target + d;
        target = best;
    }
    return target;
}

std::optional<Vec2Int> HallGrid::CalcPath(Vec2Int start, Vec2Int goal) const {
    // Only the goal is tested, not the start, so a hero whose own tile is blocked can still walk
    // off it.
    if (start == goal || !Open(goal))
        return std::nullopt;
    // Breadth first in the order of dirs: the first time a cell is met is its shortest.
    std::map<Vec2Int, Vec2Int> prev;
    std::deque<Vec2Int> open{start};
    // Mapping the start to itself marks it as visited and gives the walk back its end.
    prev[start] = start;
    while (!open.empty()) {
        const Vec2Int current = open.front();
        open.pop_front();
        if (current == goal) {
            // Walks back from the goal to the cell entered straight from the start: for (0, 0) to
            // (2, 0) along the row, the result is (1, 0).
            Vec2Int step = goal;
            while (prev.at(step) != start)
                step = prev.at(step);
            return step;
        }
        for (Vec2Int d : dirs()) {
            const Vec2Int m = current + d;
            if (Open(m) && !prev.count(m)) {
                prev[m] = current;
                open.push_back(m);
            }
        }
    }
    return std::nullopt;
}

// The wall's own row counts as backyard: with WallMax.y 9 it begins at y 224, which is 7 tiles of
// 32.
bool HallGrid::InBackyard(float y) const {
    return y / float(HallLayout::TileSize) >= float(layout.WallMax.y - 2);
}

// Takes and returns cells, and does not test whether the result is free; WalkTarget clamps and
// repairs such a target.
Vec2Int HallGrid::StaffTalkTarget(Vec2Int person, bool fromBackyard) {
    return fromBackyard ? person + Vec2Int{0, 1} : person - Vec2Int{0, 2};
}

Vec2Int HallGrid::HeroTalkTarget(Vec2Int person, float playerX, float playerY) const {
    // The person comes as a position but the result is a cell, hence the conversion here and again
    // at the end.
    const Vec2Int below = CellOf(person) - Vec2Int{0, 1};
    if (!Blocked(below))
        return below;
    // Two tiles in units, as the distances are taken to the player's exact position. For a person
    // at (320, 100) and a player at (200, 100), left is (256, 100) and wins, giving cell (8, 3).
    const Vec2Int step{2 * HallLayout::TileSize, 0};
    auto far = [&](Vec2Int p) {
        const float dx = float(p.x) - playerX, dy = float(p.y) - playerY;
        return dx * dx + dy * dy;
    };
    const Vec2Int left = person - step, right = person + step;
    return CellOf(far(left) <= far(right) ? left : right);
}

}  // namespace hd
