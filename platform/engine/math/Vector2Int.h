/*
 * Does whole-number vector arithmetic for grids and converts to and from Vector2. Going to Vector2
 * is implicit, while coming back needs a named rounding, so the caller has to choose how fractions
 * are lost. Sums, products and squared lengths are computed in int, and a float appears only when
 * a length is taken.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// A grid position or size; compares exactly.
class Vector2Int {
public:
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}
    // Exact for components up to 2^24 in size; beyond that a float cannot hold every integer, so
    // neighbouring grid points may convert to the same value.
    constexpr operator Vector2() const {  // NOLINT(google-explicit-constructor): every grid point is a point
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& v) { return {-v.x, -v.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    friend constexpr Vector2Int operator*(const Vector2Int& v, int scale) {
        return {v.x * scale, v.y * scale};
    }
    friend constexpr Vector2Int operator*(int scale, const Vector2Int& v) { return v * scale; }
    // Integer division, truncating toward zero.
    friend constexpr Vector2Int operator/(const Vector2Int& v, int divisor) {
        // (-3, 3) / 2 gives (-1, 1), so cells on either side of zero are not grouped evenly as a
        // floor would do. The divisor must not be zero.
        return {v.x / divisor, v.y / divisor};
    }
    friend constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b) { return a = a + b; }
    friend constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b) { return a = a - b; }

    // Computed in int, so the sum of squares must stay below 2^31: (30000, 30000) gives
    // 1,800,000,000 and fits, while a single component of 46341 already exceeds the range.
    [[nodiscard]] constexpr int SqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }

    [[nodiscard]] static float Distance(const Vector2Int& a, const Vector2Int& b) {
        // The difference is taken in int and then squared, so the range limit of SqrMagnitude
        // applies to the gap between the points, not to their positions.
        return (a - b).Magnitude();
    }
    [[nodiscard]] static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    [[nodiscard]] static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    [[nodiscard]] constexpr Vector2Int Clamped(const Vector2Int& min, const Vector2Int& max) const {
        // Each axis is held to its own bounds: (7, -2) between (0, 0) and (5, 5) gives (5, 0).
        return {Mathf::Clamp(x, min.x, max.x), Mathf::Clamp(y, min.y, max.y)};
    }

    [[nodiscard]] static Vector2Int FloorToInt(const Vector2& v) {
        // Rounds down on both sides of zero, unlike a cast: (-0.5, 1.5) gives (-1, 1).
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    [[nodiscard]] static Vector2Int CeilToInt(const Vector2& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
    }
    [[nodiscard]] static Vector2Int RoundToInt(const Vector2& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace engine
