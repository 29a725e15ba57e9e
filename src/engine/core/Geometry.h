// Points, sizes, rectangles, transforms and colours. The origin is at the bottom left and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;  // In this form, t = 1 lands exactly on `to`.
}

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// The point of a node that its position refers to, as a fraction of its size.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomLeft{0, 0};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at(anchor::kCentre); }

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool touches(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    constexpr Rect overlap(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
                std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An affine map: where the two unit axes point, and where the origin lands.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns clockwise, both about `pivot`, and puts the pivot on `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 p) const { return direction(p) + origin; }

    // The upright box around a mapped rectangle.
    Rect bounds(const Rect& rect) const;
    // A map that flattens the plane has no inverse: every point then maps to "not a number", inside nothing.
    Transform inverse() const;

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer(inner.origin)};
    }
};

// Not premultiplied.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Colour withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kGrey{166, 166, 166};

}  // namespace engine
