#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply about z, then x, then y, as the engine defines them.
class Quaternion {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // A default rotation is the identity, never the degenerate all-zero value.
    float w = 1.0f;

    // Rotations closer than this (measured by their dot product) compare equal.
    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static const Quaternion identity;

    [[nodiscard]] static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    [[nodiscard]] static Quaternion Euler(const Vector3& degrees) {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    // The same rotation as Euler angles, each in [0, 360).
    [[nodiscard]] Vector3 EulerAngles() const;

    [[nodiscard]] static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Looks along `forward` with the top toward `upwards`; a zero forward gives the identity.
    [[nodiscard]] static Quaternion LookRotation(const Vector3& forward,
                                                 const Vector3& upwards = Vector3::up);
    [[nodiscard]] static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    [[nodiscard]] static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    [[nodiscard]] static float Angle(const Quaternion& a, const Quaternion& b);
    [[nodiscard]] static Quaternion Inverse(const Quaternion& rotation);
    // A quaternion too short to normalise becomes the identity.
    [[nodiscard]] static Quaternion Normalize(const Quaternion& rotation);
    [[nodiscard]] Quaternion Normalized() const { return Normalize(*this); }

    [[nodiscard]] static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    [[nodiscard]] static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    [[nodiscard]] static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    [[nodiscard]] static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                                  float maxDegreesDelta);

    // `a * b` rotates by b first, then by a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }
    friend constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
        // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
        const Vector3 axis{rotation.x, rotation.y, rotation.z};
        const Vector3 twiceCross = Vector3::Cross(axis, point) * 2.0f;
        return point + twiceCross * rotation.w + Vector3::Cross(axis, twiceCross);
    }

    // Approximate: equal when the rotations are within kEpsilon of each other.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 1.0f - kEpsilon;
    }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
