#pragma once

#include <array>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/VectorGeometry.h"

namespace engine {

// A position or direction in the engine's left-handed space: +y up, +z forward, +x right.
class Vector3 : public VectorGeometry<Vector3> {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Widening from the plane keeps working code that mixes the two, as the engine allows.
    constexpr Vector3(const Vector2& planar)
        : x(planar.x), y(planar.y) {}  // NOLINT(google-explicit-constructor)
    // Dropping z loses information, so it is spelled out.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    static constexpr std::array<float Vector3::*, 3> Fields() {
        return {&Vector3::x, &Vector3::y, &Vector3::z};
    }

    [[nodiscard]] static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    [[nodiscard]] static Vector3 ProjectOnPlane(const Vector3& value, const Vector3& planeNormal) {
        return value - Project(value, planeNormal);
    }

    // Positive when the turn from `from` to `to` is clockwise seen along `axis`.
    [[nodiscard]] static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace engine
