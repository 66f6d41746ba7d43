/*
 * Provides the four-float vector and its conversions from and to the smaller vectors. Widening is
 * implicit and fills the new components with zero; narrowing must be written out because it drops
 * components.
 */
#pragma once

#include <array>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/VectorGeometry.h"

namespace engine {

class Vector4 : public VectorGeometry<Vector4> {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue = 0.0f, float wValue = 0.0f)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // w keeps its default of 0, so a position that needs w = 1 must set it itself.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT(google-explicit-constructor)
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // NOLINT(google-explicit-constructor)
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;

    // The order x, y, z, w matches the constructor's parameters.
    static constexpr std::array<float Vector4::*, 4> Fields() {
        return {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
