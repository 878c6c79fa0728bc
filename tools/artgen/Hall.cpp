/*
 * Turns one HallLayout into two matching outputs: the painted tavern picture and the JSON text
 * that describes the same hall. Hall() holds the cell coordinates, and the chair, blocked-cell and
 * layer helpers derive their results from them. HallPicture() paints back to front on a single
 * canvas, so a later call covers an earlier one and the order of its blocks matters. HallJson()
 * uses the same helpers to write positions and a character grid. Moving a table or a wall in the
 * layout therefore moves it in both outputs.
 */
#include "Hall.h"

#include <algorithm>

#include "Cast.h"
#include "SceneKit.h"
#include "Symbols.h"

namespace hd::art {

// The layout is built on the first call and lives until the program ends, so the returned
// reference stays valid. The designated initialisers have to keep the order in which HallLayout
// declares its fields. PlayerEntry at y = -10 lies one row below WallMin.Y, in the front wall's
// doorway and outside the walkable grid.
const HallLayout& Hall() {
    static const HallLayout hall = {
        .Tables = {{-4, -3}, {4, -3}, {-4, 4}, {4, 4}},
        .ChairOffsets = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}},
        .WallMin = {-9, -9},
        .WallMax = {9, 12},
        .Lib = {-7, 8},
        .Sister = {7, 7},
        .Miko = {-3, 11},
        .PlayerEntry = {0, -10},
        .ViewStart = {0, -8},
        .PictureMin = {-10, -10},
        .PictureMax = {10, 13},
    };
    return hall;
}

// The order of the result follows Tables first and ChairOffsets second: table (-4, -3) gives (-4,
// -1), (-2, -3), (-4, -5) and (-6, -3) before the next table starts. Nothing removes duplicates,
// so tables set too close together would list a shared chair cell twice.
std::vector<Cell> ChairCells(const HallLayout& h) {
    std::vector<Cell> out;
    for (Cell t : h.Tables)
        for (Cell o : h.ChairOffsets)
            out.push_back(t + o);
    return out;
}

// Chair cells are left out on purpose: they lie two cells from the table centre, just outside the
// 3 × 3 block added here, and stay open until someone sits down. Being a set, the result absorbs
// overlaps between blocks.
std::set<Cell> FixedBlocked(const HallLayout& h) {
    std::set<Cell> out;
    for (Cell t : h.Tables)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                out.insert(t + Cell{dx, dy});
    out.insert(h.Lib);
    out.insert(h.Sister);
    out.insert(h.Miko);
    // With WallMax = (9, 12) this closes row 10 from x = -9 to 5 and leaves x = 6 to 9 as the
    // passage to the yard. HallPicture() ends the painted wall at WallMax.X - 3, the left edge of
    // the first open cell, so the two offsets must change together.
    for (int x = h.WallMin.X; x <= h.WallMax.X - 4; ++x)
        out.insert({x, h.WallMax.Y - 2});
    // Closes a 2 × 2 block in each front corner: x = -9, -8 and x = 9, 8, both in rows -9 and -8.
    // The barrels in HallPicture() stand there.
    for (int j = 0; j <= 1; ++j)
        for (int k = 0; k <= 1; ++k) {
            out.insert({h.WallMin.X + j, h.WallMin.Y + k});
            out.insert({h.WallMax.X - j, h.WallMin.Y + k});
        }
    return out;
}

// Counts the distinct rows that hold a table or a chair, then adds one. Side chairs share their
// table's row, so the two table rows -3 and 4 give -5, -3, -1, 2, 4 and 6, and the result is 7.
int LayerCount(const HallLayout& h) {
    std::set<int> rows;
    for (Cell c : ChairCells(h))
        rows.insert(c.Y);
    for (Cell t : h.Tables)
        rows.insert(t.Y);
    return int(rows.size()) + 1;
}

namespace {

// Picture pixel of a cell's top-left corner.
struct Grid {
    // A reference, not a copy, so the layout has to outlive the Grid.
    const HallLayout& h;
    int px(int cellX) const { return (cellX - h.PictureMin.X) * 32; }
    // Cells count upwards but pixels count downwards, hence the subtraction from PictureMax.Y.
    // With the top row at 13, row 10 starts at pixel 96 and row -10 at 736.
    int py(int cellY) const { return (h.PictureMax.Y - cellY) * 32; }
};

void table(Canvas& c, int cx, int cy) {
    // A round table three tiles wide around the cell centre (cx, cy).
    c.Ellipse(cx - 38, cy - 22, 76, 52, WithAlpha(pal::Night, 70));
    // The ink ellipse is one pixel larger than the brown one on the left, right and bottom, which
    // leaves an outline. The wood top is shorter than the brown, so about seven pixels of brown
    // remain below it as the table's edge.
    c.Ellipse(cx - 40, cy - 30, 80, 54, pal::Ink);
    c.Ellipse(cx - 39, cy - 29, 78, 52, pal::Brown);
    c.Ellipse(cx - 38, cy - 30, 76, 46, pal::Wood);
    c.Ring(cx - 30, cy - 24, 60, 34, pal::Straw);
    DrawSymbol(c, Sym::cup, cx - 26, cy - 22, tone::Gold);
    c.Ellipse(cx + 2, cy - 12, 22, 12, pal::White);  // a plate with bread
    c.Ellipse(cx + 6, cy - 14, 14, 8, pal::Straw);
}

// Here (cx, cy) is a point on the seat, not the foot of the stool. The legs go first so that the
// seat hides their upper ends.
void stool(Canvas& c, int cx, int cy) {
    c.Ellipse(cx - 10, cy + 4, 20, 8, WithAlpha(pal::Night, 70));
    c.Rect(cx - 8, cy, 2, 10, pal::Umber);
    c.Rect(cx + 6, cy, 2, 10, pal::Umber);
    c.Ellipse(cx - 11, cy - 6, 22, 10, pal::Ink);
    c.Ellipse(cx - 10, cy - 6, 20, 9, pal::Brown);
    c.Ellipse(cx - 9, cy - 7, 18, 7, pal::Wood);
}

// Unlike table() and stool(), barrel() and plant() take the top-left corner, not the centre.
void barrel(Canvas& c, int x, int y) {
    c.RoundRect(x, y, 26, 30, 6, pal::Ink);
    c.RoundRect(x + 1, y + 1, 24, 28, 5, pal::Wood);
    c.Rect(x + 1, y + 7, 24, 2, pal::Slate);
    c.Rect(x + 1, y + 21, 24, 2, pal::Slate);
    c.Ellipse(x + 3, y + 1, 20, 8, pal::Brown);
}

void plant(Canvas& c, int x, int y) {
    c.Rect(x + 6, y + 16, 14, 12, pal::Rust);
    c.Rect(x + 5, y + 15, 16, 3, pal::Orange);
    // Drawn after the pot so that the leaves hang over its rim: they reach y + 20, while the rim
    // starts at y + 15.
    c.Ellipse(x, y, 26, 20, pal::Pine);
    c.Ellipse(x + 3, y + 1, 20, 15, pal::Green);
    c.Rect(x + 9, y + 4, 3, 3, pal::Leaf);
}

}  // namespace

Canvas HallPicture(const HallLayout& h) {
    Grid g{h};
    // Both corner cells belong to the picture, hence the + 1: 21 columns and 24 rows make 672 ×
    // 768 pixels. HallJson() repeats this sum for the width and height it writes.
    int cols = h.PictureMax.X - h.PictureMin.X + 1, rows = h.PictureMax.Y - h.PictureMin.Y + 1;
    Canvas c(cols * 32, rows * 32, pal::Night);
    int wallY = h.WallMax.Y - 2;

    // Floor of the hall (everything below the wall row) in planks, a rug in the aisle.
    Planks(c, 0, g.py(wallY - 1), c.Width(), g.py(h.PictureMin.Y) - g.py(wallY - 1) + 32, 16,
           pal::Wood, pal::Brown, pal::Straw);
    c.Rect(g.px(-1) + 4, g.py(1) + 4, 96 - 8, g.py(-7) - g.py(1) + 24, pal::Wine);
    c.Rect(g.px(-1) + 8, g.py(1) + 8, 96 - 16, g.py(-7) - g.py(1) + 16, pal::Red);
    // Gold diamonds or squares would drift if the rug moved alone, so the row of squares is
    // measured from the same cells, 1 down to -7, with one square every 24 pixels.
    for (int y = g.py(1) + 16; y < g.py(-7) + 24; y += 24)
        c.Rect(g.px(0) + 12, y, 8, 8, pal::Gold);

    // Backyard: grass with a stone path from the passage, a hedge along the top.
    int yardTop = g.py(h.WallMax.Y + 1), yardBottom = g.py(wallY + 1) + 32;
    Gradient(c, 0, yardTop, c.Width(), yardBottom, pal::Green, pal::Leaf);
    for (int k = 0; k < 90; ++k) {
        unsigned hs = Hash(k, 77);
        // Position comes from the hash of k, so the scatter needs no random state. The division by
        // 997 takes y from another part of the number than x, which keeps the two from moving in
        // step. The yard must be more than 40 pixels high, or the remainder has no valid divisor;
        // at 96 pixels y falls between 34 and 89.
        int x = int(hs % unsigned(c.Width())),
            y = yardTop + 34 + int(hs / 997 % unsigned(yardBottom - yardTop - 40));
        c.Rect(x, y, 1, 3, pal::Pine);
        if (hs % 7 == 0)
            c.Rect(x + 2, y, 2, 2, hs % 2 ? pal::Pink : pal::White);
    }
    for (int x = g.px(h.WallMax.X - 3); x < g.px(h.WallMax.X + 1); x += 24)
        for (int row = wallY + 1; row <= h.WallMax.Y; ++row)
            c.Ellipse(x + 4, g.py(row) + 10, 18, 12, pal::Grey);
    for (int x = -8; x < c.Width(); x += 28) {
        PineTree(c, x + 14, yardTop + 30, 40, pal::Pine, pal::Night);
    }
    // The miko's little shrine behind her, beyond the walkable yard.
    {
        int sx = g.px(h.Miko.X) + 16, sy = g.py(h.WallMax.Y + 1);
        c.Rect(sx - 14, sy + 4, 28, 24, pal::Hakama);
        c.Polygon({{sx - 20, sy + 6}, {sx + 20, sy + 6}, {sx, sy - 8}}, pal::Night);
        c.Rect(sx - 8, sy + 12, 16, 16, pal::Wood);
        c.Rect(sx - 2, sy + 14, 4, 10, pal::White);
    }

    // The back wall with its passage at the right end, floored like the hall.
    int wy = g.py(wallY);
    Planks(c, g.px(h.WallMax.X - 3), wy, g.px(h.WallMax.X + 1) - g.px(h.WallMax.X - 3), 32, 16,
           pal::Wood, pal::Brown, pal::Straw);
    // The wall is painted after the yard and starts eight pixels above its row, so it overlaps the
    // lower edge of the grass. It stops where the passage planks begin.
    c.Rect(0, wy - 8, g.px(h.WallMax.X - 3), 40, pal::Umber);
    Planks(c, 0, wy - 6, g.px(h.WallMax.X - 3), 30, 10, pal::Brown, pal::Umber, pal::Wood);
    c.Rect(0, wy - 8, g.px(h.WallMax.X - 3), 3, pal::Ink);
    c.Rect(0, wy + 28, g.px(h.WallMax.X - 3), 4, pal::Ink);
    c.Rect(g.px(h.WallMax.X - 3) - 6, wy - 16, 8, 48, pal::Umber);  // door post
    for (int x : {-7, -6})
        BookShelf(c, g.px(x) + 1, wy - 20, 30, 50, 31 + x);
    for (int x : {-1, 3})
        Window(c, g.px(x) + 4, wy - 2, 24, 18, pal::Umber, pal::Sky, pal::Azure);
    // A fireplace in the middle of the wall, its glow on the floor.
    {
        int fx = g.px(1) + 16;
        // The glow comes before the chimney, which then covers its middle. It reaches down to wy +
        // 68, well past the wall's lower edge at wy + 32, and so shows on the floor.
        c.Ellipse(fx - 60, wy + 8, 120, 60, WithAlpha(pal::Gold, 45));
        c.Rect(fx - 26, wy - 14, 52, 46, pal::Ink);
        c.Rect(fx - 25, wy - 13, 50, 44, pal::Stone);
        Bricks(c, fx - 25, wy - 13, 50, 44, 12, 8, pal::Grey, pal::Stone);
        c.Rect(fx - 28, wy - 16, 56, 5, pal::Umber);
        c.RoundRect(fx - 15, wy - 2, 30, 33, 6, pal::Night);
        c.Polygon({{fx - 10, wy + 30},
                   {fx - 6, wy + 12},
                   {fx - 1, wy + 20},
                   {fx + 4, wy + 6},
                   {fx + 10, wy + 30}},
                  pal::Orange);
        c.Polygon({{fx - 5, wy + 30}, {fx - 2, wy + 20}, {fx + 2, wy + 24}, {fx + 5, wy + 30}},
                  pal::Lemon);
        c.Rect(fx - 12, wy + 28, 24, 3, pal::Brown);
    }
    // A dresser of bottles beside it.
    c.Rect(g.px(-1) - 20, wy - 4, 40, 34, pal::Ink);
    c.Rect(g.px(-1) - 19, wy - 3, 38, 32, pal::Wood);
    for (int k = 0; k < 4; ++k)
        c.Rect(g.px(-1) - 16 + k * 9, wy, 5, 10, k % 2 ? pal::Green : pal::Wine);

    // Side walls and the front wall with the door the player comes in by.
    for (int side = 0; side < 2; ++side) {
        // The side walls fill the picture columns -10 and 10, just outside the walkable cells, and
        // start at the back wall's row, so the yard has none.
        int x = side ? g.px(h.PictureMax.X) : 0;
        c.Rect(x, g.py(wallY) - 8, 32, c.Height() - g.py(wallY) + 8, pal::Umber);
        Bricks(c, x + 4, g.py(wallY), 24, c.Height() - g.py(wallY), 24, 12, pal::Brown, pal::Umber);
    }
    int fy = g.py(h.PictureMin.Y);
    Bricks(c, 0, fy, c.Width(), 32, 32, 16, pal::Brown, pal::Umber);
    c.Rect(0, fy, c.Width(), 4, pal::Ink);
    // Centred on the entry cell: for x = 0 the cell spans pixels 320 to 352, the frame 308 to 364
    // and the planks 312 to 360, leaving a four-pixel post on each side.
    c.Rect(g.px(h.PlayerEntry.X) - 16 + 4, fy, 56, 32, pal::Umber);  // the open doorway
    Planks(c, g.px(h.PlayerEntry.X) - 8, fy, 48, 32, 16, pal::Wood, pal::Brown, pal::Straw);

    // Library corner: a reading lamp; chapel corner: candles by the sister.
    {
        int lx = g.px(h.Lib.X), ly = g.py(h.Lib.Y);
        c.Ellipse(lx - 20, ly + 8, 72, 40, pal::Pine);
        c.Ellipse(lx - 16, ly + 10, 64, 34, pal::Green);
        DrawSymbol(c, Sym::book, lx + 36, ly + 14, tone::Red);
        int sx = g.px(h.Sister.X), sy = g.py(h.Sister.Y);
        c.Ellipse(sx - 20, sy + 8, 72, 40, pal::Navy);
        c.Ellipse(sx - 16, sy + 10, 64, 34, pal::Ice);
        for (int k = 0; k < 3; ++k) {
            int x = g.px(h.PictureMax.X) - 4 + 0 * k, y = sy - 20 + k * 18;
            c.Rect(x - 4, y, 6, 12, pal::White);
            c.Rect(x - 2, y - 5, 2, 4, pal::Gold);
        }
    }

    // Lamps on the side walls.
    for (int y = h.WallMin.Y + 3; y < wallY - 1; y += 5)
        for (int side = 0; side < 2; ++side) {
            int x = side ? g.px(h.PictureMax.X) + 8 : 14, py = g.py(y);
            c.Ellipse(x - 20, py - 14, 44, 40, WithAlpha(pal::Lemon, 35));
            c.Rect(x, py, 8, 12, pal::Ink);
            c.Rect(x + 1, py + 1, 6, 10, pal::Gold);
            c.Rect(x + 3, py + 4, 2, 4, pal::Shine);
        }

    // Round rugs under the tables, then the tables with their stools, barrels and
    // plants in the front corners.
    for (Cell t : h.Tables) {
        int cx = g.px(t.X) + 16, cy = g.py(t.Y) + 16;
        // Wide enough to lie under the side stools, whose centres are 64 pixels out. In this
        // layout the rug of the table at x = -4 ends at pixel 292, exactly where the red aisle rug
        // begins.
        c.Ellipse(cx - 84, cy - 66, 168, 136, pal::Pine);
        c.Ellipse(cx - 80, cy - 62, 160, 128, pal::Green);
        c.Ring(cx - 72, cy - 54, 144, 112, pal::Straw);
    }
    // A second loop, so that no table's rug can cover a neighbour's furniture if the tables are
    // moved closer.
    for (Cell t : h.Tables) {
        for (Cell o : h.ChairOffsets)
            stool(c, g.px(t.X + o.X) + 16, g.py(t.Y + o.Y) + 22);
        table(c, g.px(t.X) + 16, g.py(t.Y) + 16);
    }
    barrel(c, g.px(h.WallMin.X) + 3, g.py(h.WallMin.Y + 1) + 2);
    barrel(c, g.px(h.WallMin.X + 1) + 3, g.py(h.WallMin.Y + 1) + 2);
    plant(c, g.px(h.WallMin.X) + 16, g.py(h.WallMin.Y) + 2);
    barrel(c, g.px(h.WallMax.X) + 3, g.py(h.WallMin.Y + 1) + 2);
    barrel(c, g.px(h.WallMax.X - 1) + 3, g.py(h.WallMin.Y + 1) + 2);
    plant(c, g.px(h.WallMax.X - 1) - 8, g.py(h.WallMin.Y) + 2);
    return c;
}

// Builds the text by hand, with nothing escaped, so any string added here must already be valid
// inside JSON quotes. Keys starting with an underscore carry explanations for a reader.
std::string HallJson(const HallLayout& h) {
    auto pos = [](Cell c) {
        return "[" + std::to_string(c.X * 32) + ", " + std::to_string(c.Y * 32) + "]";
    };
    auto cell = [](Cell c) { return "[" + std::to_string(c.X) + ", " + std::to_string(c.Y) + "]"; };
    std::string s = "{\n";
    s += "  \"_about\": \"Tavern hall layout. Positions are anchored units in the scroll content, "
         "x right and y up; "
         "a cell is position / 32 floored and its position is cell * 32.\",\n";
    s += "  \"tile_size\": 32,\n";
    // A position marks the centre of its cell, so the picture's edge lies half a cell, 16 units,
    // further out: -10 * 32 - 16 = -336 on both axes.
    int left = h.PictureMin.X * 32 - 16, bottom = h.PictureMin.Y * 32 - 16;
    int width = (h.PictureMax.X - h.PictureMin.X + 1) * 32,
        height = (h.PictureMax.Y - h.PictureMin.Y + 1) * 32;
    s += "  \"_picture\": \"x, y: the picture's lower-left corner; each cell is drawn centred on "
         "its position.\",\n";
    s += "  \"picture\": {\"path\": \"Tavern/hall\", \"x\": " + std::to_string(left) +
         ", \"y\": " + std::to_string(bottom) + ", \"width\": " + std::to_string(width) +
         ", \"height\": " + std::to_string(height) + "},\n";
    s += "  \"tables\": [";
    for (std::size_t i = 0; i < h.Tables.size(); ++i)
        s += (i ? ", " : "") + pos(h.Tables[i]);
    s += "],\n  \"_chairs\": \"offsets from each table: behind (faces down), right (faces left), "
         "in front (faces up), left (faces right)\",\n";
    s += "  \"chairs\": [";
    for (std::size_t i = 0; i < h.ChairOffsets.size(); ++i)
        s += (i ? ", " : "") + pos(h.ChairOffsets[i]);
    s += "],\n";
    s += "  \"wall_min\": " + cell(h.WallMin) + ",\n  \"wall_max\": " + cell(h.WallMax) + ",\n";
    s += "  \"staff\": {\"lib\": " + pos(h.Lib) + ", \"sister\": " + pos(h.Sister) +
         ", \"miko\": " + pos(h.Miko) + "},\n";
    s += "  \"_player\": \"where the player's figure is placed; it walks up two tiles when the "
         "hall opens\",\n";
    s += "  \"player\": " + pos(h.PlayerEntry) + ",\n";
    // The content moves opposite to the cell that should be in view: ViewStart (0, -8) gives [0,
    // 256].
    s += "  \"content_position\": [" + std::to_string(-h.ViewStart.X * 32) + ", " +
         std::to_string(-h.ViewStart.Y * 32) + "],\n";
    s += "  \"layer_count\": " + std::to_string(LayerCount(h)) + ",\n";

    std::set<Cell> fixed = FixedBlocked(h);
    std::vector<Cell> chairs = ChairCells(h);
    std::set<Cell> tables, staff = {h.Lib, h.Sister, h.Miko};
    for (Cell t : h.Tables)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                tables.insert(t + Cell{dx, dy});
    s += "  \"_grid\": \"rows from wall_max.y down to wall_min.y, columns from wall_min.x; '.' "
         "open, 't' table, "
         "'s' staff, 'w' wall, 'k' corner, 'c' chair (open until someone sits there)\",\n";
    s += "  \"grid\": [\n";
    // Runs from the top row down so that the text reads like the picture. The tests below go by
    // priority: a chair wins over everything, and a blocked cell that is neither table nor staff
    // becomes 'w' in the wall row and 'k' elsewhere. Row 10 thus reads fifteen 'w' and four '.'.
    for (int y = h.WallMax.Y; y >= h.WallMin.Y; --y) {
        s += "    \"";
        for (int x = h.WallMin.X; x <= h.WallMax.X; ++x) {
            Cell c{x, y};
            char ch = '.';
            if (std::find(chairs.begin(), chairs.end(), c) != chairs.end())
                ch = 'c';
            else if (tables.count(c))
                ch = 't';
            else if (staff.count(c))
                ch = 's';
            else if (y == h.WallMax.Y - 2 && fixed.count(c))
                ch = 'w';
            else if (fixed.count(c))
                ch = 'k';
            s += ch;
        }
        // The bottom row is written last and gets no comma, since JSON allows none after the final
        // element.
        s += y == h.WallMin.Y ? "\"\n" : "\",\n";
    }
    s += "  ]\n}\n";
    return s;
}

std::vector<Picture> HallPictures() {
    return {{"Tavern/hall", HallPicture(Hall()), {}}};
}

}  // namespace hd::art
