/*
 * Builds the geometry of a vector type on top of the component arithmetic in ComponentWise. The
 * dot product is the root of it: squared length, length, normalising, angle and projection all
 * reduce to it, so these work for any number of components.
 */
#pragma once

#include "platform/engine/math/ComponentWise.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

// Lengths, directions and angles shared by Vector2, Vector3 and Vector4.
template <class Derived>
class VectorGeometry : public ComponentWise<Derived> {
    using Base = ComponentWise<Derived>;

public:
    [[nodiscard]] static constexpr float Dot(const Derived& a, const Derived& b) {
        return Base::SumOfProducts(a, b);
    }

    [[nodiscard]] constexpr float SqrMagnitude() const { return Dot(Base::Self(), Base::Self()); }
    [[nodiscard]] float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }

    // A vector too short to have a direction normalises to zero rather than to NaNs.
    [[nodiscard]] static Derived Normalize(const Derived& value) {
        const float magnitude = value.Magnitude();
        // Dividing by a zero length would spread NaNs through later arithmetic, hence the
        // threshold.
        return magnitude > Base::kEpsilon ? value / magnitude : Derived{};
    }
    [[nodiscard]] Derived Normalized() const { return Normalize(Base::Self()); }
    void Normalize() { static_cast<Derived&>(*this) = Normalized(); }

    [[nodiscard]] static float Distance(const Derived& a, const Derived& b) { return (a - b).Magnitude(); }

    [[nodiscard]] static Derived MoveTowards(const Derived& current, const Derived& target,
                                             float maxDistanceDelta) {
        const Derived toTarget = target - current;
        const float sqrDistance = toTarget.SqrMagnitude();
        // The first test avoids dividing by a zero distance below. The sign of the step is checked
        // because squaring hides it: a step of -3 must not count as reaching a target 2 away.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // Scales the unit direction by the step: from 0 towards 10, a step of 3 gives 3, and a
        // step of -3 moves away to -3.
        return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
    }

    [[nodiscard]] static Derived ClampMagnitude(const Derived& value, float maxLength) {
        const float sqrMagnitude = value.SqrMagnitude();
        if (sqrMagnitude <= maxLength * maxLength) {
            return value;
        }
        // (3, 4) limited to 2 has 25 > 4, so it becomes (3, 4) / 5 * 2 = (1.2, 1.6).
        return value / Mathf::Sqrt(sqrMagnitude) * maxLength;
    }

    // The unsigned angle in degrees, 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(const Derived& from, const Derived& to) {
        constexpr float kNearlyZeroSqr = 1e-15f;
        const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < kNearlyZeroSqr) {
            return 0.0f;
        }
        // Rounding can push the quotient of parallel vectors slightly past 1, where the arc cosine
        // is undefined, so it is clamped first.
        return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    [[nodiscard]] static Derived Project(const Derived& value, const Derived& onNormal) {
        const float sqrMagnitude = Dot(onNormal, onNormal);
        if (sqrMagnitude < Mathf::Epsilon) {
            return Derived{};
        }
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4) onto (2,
        // 0) is (2, 0) * 6 / 4 = (3, 0).
        return onNormal * (Dot(value, onNormal) / sqrMagnitude);
    }

    [[nodiscard]] static Derived Reflect(const Derived& direction, const Derived& normal) {
        // Expects a unit normal. (1, -1) off (0, 1) has a dot product of -1 and gives (1, 1).
        return direction - normal * (2.0f * Dot(normal, direction));
    }
};

}  // namespace engine
