#pragma once
// Small value types the interface engine shares: a 2D vector for positions and sizes,
// and an RGBA colour in floats. Both interpolate linearly, which is what tweens need.
#include <cmath>

namespace hd {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Colour channels in 0..1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(Color x, Color y) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0..255 channels, as colours are written in data ("#E0603A").
    static constexpr Color Rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

inline float Lerp(float a, float b, double t) {
    return static_cast<float>(a + (b - a) * t);
}

// Rounded to the nearest integer, so that t = 1 always lands exactly on b.
inline int Lerp(int a, int b, double t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}

inline Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

inline Color Lerp(Color a, Color b, double t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace hd
