/*
 * Builds rotations from angles, axes and directions, then measures, inverts and blends them.
 * Angles are degrees at the interface and half-angle radians inside. Because q and -q are one
 * rotation, Angle and the interpolators use the dot product to pick the shorter way round. A zero
 * axis, direction or quaternion falls back to the identity.
 */
#include "platform/engine/math/Quaternion.h"

#include "platform/engine/math/Mathf.h"

namespace engine {
namespace {

// Below this the pitch is treated as straight up or down, where yaw and roll share one axis.
constexpr float kGimbalLimit = 0.99999f;
// Above this dot product two rotations are close enough that interpolating linearly is exact enough.
constexpr float kNearlyParallel = 0.9995f;

float WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    // Repeat may return 360 itself, as a tiny negative angle plus 360 rounds to it; folding that
    // to 0 keeps the range half-open.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Quaternion Scaled(const Quaternion& q, float factor) {
    return {q.x * factor, q.y * factor, q.z * factor, q.w * factor};
}

Quaternion Blend(const Quaternion& a, float weightA, const Quaternion& b, float weightB) {
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float trace = right.x + up.y + forward.z;
    // The trace is 4w^2 - 1, so a positive one means w is above 0.5 in size and s = 4w is a solid
    // divisor. The identity has trace 3, giving s = 4 and w = 1.
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        return {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, s * 0.25f};
    }
    // With w small, the largest diagonal entry marks the largest of x, y and z, and dividing by
    // that one keeps precision. A half turn about x has diagonal (1, -1, -1): s is 4 and x is 1.
    if (right.x > up.y && right.x > forward.z) {
        const float s = Mathf::Sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        return {s * 0.25f, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    }
    if (up.y > forward.z) {
        const float s = Mathf::Sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        return {(up.x + right.y) / s, s * 0.25f, (forward.y + up.z) / s, (forward.x - right.z) / s};
    }
    const float s = Mathf::Sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
    return {(forward.x + right.z) / s, (forward.y + up.z) / s, s * 0.25f, (right.y - up.x) / s};
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float half = Mathf::Deg2Rad * 0.5f;
    const float sx = Mathf::Sin(xDegrees * half);
    const float cx = Mathf::Cos(xDegrees * half);
    const float sy = Mathf::Sin(yDegrees * half);
    const float cy = Mathf::Cos(yDegrees * half);
    const float sz = Mathf::Sin(zDegrees * half);
    const float cz = Mathf::Cos(zDegrees * half);
    // Equals AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

// Pitch comes from an arcsine, so a triple may return in another form: Euler(120, 0, 0) reads back
// as about (60, 180, 180).
Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Entries of the rotation matrix, named by row and column.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the value just past 1, where the arcsine would be NaN.
    const float pitch = Mathf::Asin(Mathf::Clamp(-m12, -1.0f, 1.0f));
    float yaw = 0.0f;
    float roll = 0.0f;
    if (Mathf::Abs(m12) < kGimbalLimit) {
        yaw = Mathf::Atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = Mathf::Atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // The cosine of the pitch, which scales both Atan2 arguments above, is nearly 0 here. Roll
        // stays 0 and yaw takes the combined turn: Euler(90, 30, 10) reads back as about (90, 20,
        // 0).
        yaw = Mathf::Atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
            WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero) {
        return identity;
    }
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 front = forward.Normalized();
    if (front == Vector3::zero) {
        return identity;
    }
    Vector3 side = Vector3::Cross(upwards, front).Normalized();
    if (side == Vector3::zero) {
        // `upwards` is parallel to the view: any perpendicular top will do.
        const Vector3 fallbackUp = Mathf::Abs(front.y) < kGimbalLimit ? Vector3::up : Vector3::forward;
        side = Vector3::Cross(fallbackUp, front).Normalized();
    }
    // `upwards` need not be perpendicular to the view, so the top is derived again from front and
    // side; FromBasis needs orthonormal columns.
    return FromBasis(side, Vector3::Cross(front, side), front);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero || b == Vector3::zero) {
        return identity;
    }
    const float cosine = Vector3::Dot(a, b);
    if (cosine >= 1.0f - kEpsilon) {
        return identity;
    }
    // For opposite directions the cross product and 1 + cosine both vanish, so the half turn needs
    // an axis picked separately: x cross a, or y cross a when a lies along x.
    if (cosine <= -1.0f + kEpsilon) {
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.SqrMagnitude() < kEpsilon) {
            axis = Vector3::Cross(Vector3::up, a);
        }
        return AngleAxis(180.0f, axis);
    }
    // Half-way between the identity and the full turn: (a x b, 1 + a.b) normalised.
    const Vector3 axis = Vector3::Cross(a, b);
    // From x to y this is (0, 0, 1, 1) before normalising, a quarter turn about z.
    return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, so this cut-off reports rotations closer
    // than about 0.16 degrees as 0. The Min above keeps the arccosine within its domain.
    return cosine > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    const float lengthSquared = Dot(rotation, rotation);
    if (lengthSquared < Mathf::Epsilon) {
        return identity;
    }
    // The conjugate divided by the squared length, which inverts a non-unit quaternion as well.
    return Scaled({-rotation.x, -rotation.y, -rotation.z, rotation.w}, 1.0f / lengthSquared);
}

Quaternion Quaternion::Normalize(const Quaternion& rotation) {
    const float length = Mathf::Sqrt(Dot(rotation, rotation));
    if (length < Mathf::Epsilon) {
        return identity;
    }
    return Scaled(rotation, 1.0f / length);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    // q and -q are the same rotation; take the shorter way round.
    const Quaternion end = cosine < 0.0f ? Scaled(b, -1.0f) : b;
    cosine = Mathf::Abs(cosine);
    // Near-parallel inputs would divide by a sine close to 0 below. For unit quaternions the limit
    // is a half-angle of about 1.8 degrees, so rotations less than about 3.6 degrees apart.
    if (cosine > kNearlyParallel) {
        return Normalize(Blend(a, 1.0f - t, end, t));
    }
    const float theta = Mathf::Acos(cosine);
    const float sinTheta = Mathf::Sin(theta);
    return Normalize(
        Blend(a, Mathf::Sin((1.0f - t) * theta) / sinTheta, end, Mathf::Sin(t * theta) / sinTheta));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion end = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    // Follows the chord rather than the arc, so unlike Slerp the turning speed varies with t.
    return Normalize(Blend(a, 1.0f - t, end, t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // At 90 degrees apart with a step of 30, t is 1/3. The cap at 1 prevents overshoot, a negative
    // step turns away from `to`, and the early return above keeps the divisor non-zero.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
