/*
 * Supplies the vector maths that the round wire shapes are built on. SphericalTurn rotates one
 * vector toward another, and FrameAround uses it to turn an axis a quarter circle and complete a
 * perpendicular frame. The functions keep no state, so equal input gives equal frames.
 */
#include "util/debug/WireGeometry.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace Tessel_Framework::WireGeometry {
namespace {

using engine::Vector3;

constexpr float kNoLength = 1e-6f;

// A unit vector perpendicular to `unit`, the same for every call with the same input.
Vector3 FixedPerpendicular(const Vector3& unit) {
    // Crossing twice leaves the part of z that lies across `unit`: x gives z, and z itself falls
    // back to y.
    Vector3 pivot = Vector3::Cross(unit, Vector3::forward);
    if (pivot.Magnitude() < kNoLength) {
        pivot = Vector3::Cross(unit, Vector3::up);
    }
    return Vector3::Cross(pivot.Normalized(), unit).Normalized();
}

}  // namespace

Vector3 SphericalTurn(const Vector3& from, const Vector3& to, float t) {
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    if (fromLength < kNoLength || toLength < kNoLength) {
        return Vector3::LerpUnclamped(from, to, t);
    }
    const Vector3 fromUnit = from / fromLength;
    const Vector3 toUnit = to / toLength;
    // Rounding can push the dot product just past 1 or -1, where acos returns NaN.
    const float cosine = engine::Mathf::Clamp(Vector3::Dot(fromUnit, toUnit), -1.0f, 1.0f);
    const float angle = std::acos(cosine);

    // The part of `to` across `from` gives the plane of the turn.
    const Vector3 across = toUnit - fromUnit * cosine;
    const float acrossLength = across.Magnitude();
    // For parallel vectors the choice hardly matters, as the angle is near 0; for opposite ones it
    // decides the plane.
    const Vector3 sideways = acrossLength < kNoLength ? FixedPerpendicular(fromUnit) : across / acrossLength;

    const Vector3 direction = fromUnit * std::cos(angle * t) + sideways * std::sin(angle * t);
    return direction * (fromLength + (toLength - fromLength) * t);
}

AxisFrame FrameAround(const Vector3& axis, float length) {
    AxisFrame frame;
    frame.up = axis.Normalized() * length;
    // Half of the 180 degrees to the opposite vector is a right angle. Axis (0,5,0) with length 2
    // gives up (0,2,0), forward (0,0,2) and right (2,0,0).
    frame.forward = SphericalTurn(frame.up, -frame.up, 0.5f);
    frame.right = Vector3::Cross(frame.up, frame.forward).Normalized() * length;
    return frame;
}

}  // namespace Tessel_Framework::WireGeometry
