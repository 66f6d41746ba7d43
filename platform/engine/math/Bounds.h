#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// An axis-aligned box held as its centre and half-size. Compares approximately, like its vectors.
class Bounds {
public:
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& centerValue, const Vector3& size)
        : center(centerValue), extents(size * 0.5f) {}

    [[nodiscard]] constexpr Vector3 Size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 Min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 Max() const { return center + extents; }

    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // The faces belong to the box.
    [[nodiscard]] constexpr bool Contains(const Vector3& point) const {
        const Vector3 min = Min();
        const Vector3 max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }

    [[nodiscard]] constexpr bool Intersects(const Bounds& other) const {
        const Vector3 min = Min();
        const Vector3 max = Max();
        const Vector3 otherMin = other.Min();
        const Vector3 otherMax = other.Max();
        return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
               min.z <= otherMax.z && max.z >= otherMin.z;
    }

    // Grows the box just enough to hold the point (or the other box).
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }

    // Grows the size by `amount` on every axis (half of it on each side).
    constexpr void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
