#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// A half-line from an origin along a direction, which is kept normalised.
class Ray {
public:
    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.Normalized()) {}

    [[nodiscard]] const Vector3& Origin() const noexcept { return origin_; }
    [[nodiscard]] const Vector3& Direction() const noexcept { return direction_; }
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward;
};

}  // namespace engine
