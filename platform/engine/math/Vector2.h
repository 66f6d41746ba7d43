/*
 * Supplies the plane's vector type, with x and y held as plain floats and +y pointing up. Lengths,
 * angles and projections come from VectorGeometry, which receives this class as its template
 * argument and returns results of that type.
 */
#pragma once

#include <array>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/VectorGeometry.h"

namespace engine {

class Vector2 : public VectorGeometry<Vector2> {
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    // Lists the components as member pointers in x, y order, so generic code can walk them without
    // naming them.
    static constexpr std::array<float Vector2::*, 2> Fields() { return {&Vector2::x, &Vector2::y}; }

    // Component-wise, as the engine allows for two-dimensional vectors only.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return Scale(a, b); }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }

    // The vector turned a quarter turn counter-clockwise.
    [[nodiscard]] static constexpr Vector2 Perpendicular(const Vector2& direction) {
        // Up (0, 1) becomes left (-1, 0); the length is unchanged.
        return {-direction.y, direction.x};
    }
    // Positive when `to` lies counter-clockwise of `from`.
    [[nodiscard]] static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The sign comes from the two-dimensional cross product. From right (1, 0) to up (0, 1) it
        // is 1 * 1 - 0 * 0 = 1, giving +90 degrees.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
