#include "content/HallCheck.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/DataError.h"

namespace hd {
namespace {

const std::string hallFile = std::string(HallLayout::Path) + ".json";

std::string cellName(Vec2Int c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// The hero's whole walk from `from` to the tile a target becomes, step by step with the
// hall's own path search; the tile it ends on.
Vec2Int walk(const HallGrid& grid, Vec2Int from, Vec2Int target) {
    const Vec2Int goal = grid.WalkTarget(target, from);
    Vec2Int at = from;
    const Vec2Int size = grid.Layout().WallMax - grid.Layout().WallMin;
    for (int steps = 0; steps <= (size.x + 1) * (size.y + 1); ++steps) {
        const auto next = grid.CalcPath(at, goal);
        if (!next)
            break;
        at = *next;
    }
    return at;
}

// Calls visit with each way of taking `seated` of the chairs: the seating is shuffled, so
// any chair may hold a seated figure.
void eachFullSeating(size_t chairs, size_t seated,
                     const std::function<void(std::vector<bool>)>& visit) {
    std::vector<bool> taken(chairs, false);
    std::fill(taken.begin(), taken.begin() + long(std::min(chairs, seated)), true);
    do
        visit(taken);
    while (std::prev_permutation(taken.begin(), taken.end()));
}

// The open tiles reachable from start.
std::set<Vec2Int> reach(const HallGrid& grid, Vec2Int start) {
    std::set<Vec2Int> seen{start};
    std::vector<Vec2Int> todo{start};
    while (!todo.empty()) {
        const Vec2Int c = todo.back();
        todo.pop_back();
        for (Vec2Int d : HallGrid::dirs())
            if (grid.Open(c + d) && seen.insert(c + d).second)
                todo.push_back(c + d);
    }
    return seen;
}

size_t openCount(const HallGrid& grid) {
    size_t n = 0;
    const HallLayout& h = grid.Layout();
    for (int y = h.WallMin.y; y <= h.WallMax.y; ++y)
        for (int x = h.WallMin.x; x <= h.WallMax.x; ++x)
            n += grid.Open({x, y}) ? 1 : 0;
    return n;
}

}  // namespace

void CheckHall(const Level& level, const ResourceReader& reader, ContentReport& report) {
    try {
        CheckHallLayout(HallLayout::Load(reader), level.Hero.Num - 1, report);
    } catch (const DataError& e) {
        const std::string what = e.what(), prefix = e.File + ": ";
        report.Add(hallFile, what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what);
    }
}

void CheckHallLayout(const HallLayout& layout, int heroes, ContentReport& report) {
    const HallGrid bare(layout);
    const std::vector<HallChair> chairs = bare.Chairs();
    if (int(chairs.size()) < heroes) {
        report.Add(hallFile, std::to_string(chairs.size()) + " chairs for " +
                                 std::to_string(heroes) + " seated heroes");
        return;
    }
    const size_t guests = std::min<size_t>(8, chairs.size() - size_t(heroes));
    const Vec2Int stand = HallGrid::CellOf(layout.Player + Vec2Int{0, 2 * HallLayout::TileSize});
    HallGrid full = bare;
    for (const HallChair& c : chairs)
        full.Block(HallGrid::CellOf(c.Position));
    if (!full.Open(stand)) {
        report.Add(hallFile, "the player's first place " + cellName(stand) +
                                 " is blocked or may hold a seated figure");
        return;
    }
    // A freed chair joins the floor through a neighbour no one ever sits on.
    for (const HallChair& c : chairs) {
        const Vec2Int cell = HallGrid::CellOf(c.Position);
        const auto& d = HallGrid::dirs();
        if (bare.Open(cell) &&
            std::none_of(d.begin(), d.end(), [&](Vec2Int s) { return full.Open(cell + s); }))
            report.Add(hallFile, "chair " + cellName(cell) + " has no free tile beside it");
    }
    // With every chair taken the floor in one piece, each smaller seating is one too
    // (a freed chair touches it); only when it is cut are the seatings that can really
    // happen tried one by one.
    bool cut = false;
    const size_t seatedMost =
        reach(full, stand).size() == openCount(full) ? chairs.size() : guests + size_t(heroes);
    eachFullSeating(chairs.size(), seatedMost, [&](const std::vector<bool>& taken) {
        if (cut)
            return;
        HallGrid seated = bare;
        for (size_t i = 0; i < chairs.size(); ++i)
            if (taken[i])
                seated.Block(HallGrid::CellOf(chairs[i].Position));
        const std::set<Vec2Int> reached = reach(seated, stand);
        for (int y = layout.WallMin.y; y <= layout.WallMax.y && !cut; ++y)
            for (int x = layout.WallMin.x; x <= layout.WallMax.x && !cut; ++x)
                if (seated.Open({x, y}) && !reached.count({x, y})) {
                    report.Add(hallFile, "cell " + cellName({x, y}) + " cannot be reached from " +
                                             cellName(stand));
                    cut = true;
                }
    });
    if (cut)
        return;

    // The hall's own steps agree: every scroll target, and the talk places next to the
    // staff (from both sides) and next to every chair (below, and both sideways).
    std::vector<Vec2Int> targets;
    for (int y = layout.WallMin.y; y <= layout.WallMax.y; ++y)
        for (int x = layout.WallMin.x; x <= layout.WallMax.x; ++x)
            targets.push_back({x, y});
    for (Vec2Int staff : {layout.Lib, layout.Sister, layout.Miko})
        for (bool backyard : {false, true})
            targets.push_back(HallGrid::StaffTalkTarget(HallGrid::CellOf(staff), backyard));
    const Vec2Int aside{2 * HallLayout::TileSize, 0};
    for (const HallChair& c : chairs) {
        targets.push_back(HallGrid::CellOf(c.Position) - Vec2Int{0, 1});
        targets.push_back(HallGrid::CellOf(c.Position - aside));
        targets.push_back(HallGrid::CellOf(c.Position + aside));
    }
    for (Vec2Int t : targets) {
        const Vec2Int goal = full.WalkTarget(t, stand), end = walk(full, stand, t);
        if (end != goal || !full.Open(goal))
            report.Add(hallFile, "cell " + cellName(t) + " is sent to " + cellName(goal) +
                                     " but the hero stops at " + cellName(end));
    }
}

}  // namespace hd
