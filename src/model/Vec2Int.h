#pragma once
// A whole-number pair: a cell of the tavern's tile grid, or a direction to face or walk.
namespace hd {

struct Vec2Int {
    int x = 0;
    int y = 0;
    friend bool operator==(const Vec2Int&, const Vec2Int&) = default;
    friend auto operator<=>(const Vec2Int&, const Vec2Int&) = default;
    friend Vec2Int operator+(Vec2Int a, Vec2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2Int operator-(Vec2Int a, Vec2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2Int operator*(Vec2Int a, int k) { return {a.x * k, a.y * k}; }

    static constexpr Vec2Int Up() { return {0, 1}; }
    static constexpr Vec2Int Right() { return {1, 0}; }
    static constexpr Vec2Int Down() { return {0, -1}; }
    static constexpr Vec2Int Left() { return {-1, 0}; }
};

}  // namespace hd
