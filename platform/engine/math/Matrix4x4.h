#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A 4x4 transform acting on column vectors: `m * v`, translation in the last column.
class Matrix4x4 {
public:
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : values_{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                  column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    [[nodiscard]] static Matrix4x4 Translate(const Vector3& offset);
    [[nodiscard]] static Matrix4x4 Rotate(const Quaternion& rotation);
    [[nodiscard]] static Matrix4x4 Scale(const Vector3& factors);
    // Scales, then rotates, then translates.
    [[nodiscard]] static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation,
                                       const Vector3& scale);

    // Rows and columns count from 0 to 3; outside that a read gives 0 and a write does nothing.
    [[nodiscard]] float operator()(int row, int column) const;
    void Set(int row, int column, float value);
    [[nodiscard]] Vector4 GetColumn(int column) const;
    [[nodiscard]] Vector4 GetRow(int row) const;
    void SetColumn(int column, const Vector4& value);
    void SetRow(int row, const Vector4& value);
    [[nodiscard]] Vector3 GetPosition() const { return {At(0, 3), At(1, 3), At(2, 3)}; }

    [[nodiscard]] float Determinant() const;
    // The zero matrix when this one has no inverse.
    [[nodiscard]] Matrix4x4 Inverse() const;
    [[nodiscard]] Matrix4x4 Transpose() const;
    [[nodiscard]] bool IsIdentity() const { return *this == identity; }

    // With the perspective divide; MultiplyPoint3x4 skips it for plain affine transforms.
    [[nodiscard]] Vector3 MultiplyPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only, for directions.
    [[nodiscard]] Vector3 MultiplyVector(const Vector3& direction) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    // Approximate, column by column, like the vectors.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);

private:
    static constexpr bool InRange(int index) { return index >= 0 && index < 4; }
    static constexpr std::size_t IndexOf(int row, int column) {
        return static_cast<std::size_t>(column * 4 + row);
    }
    [[nodiscard]] constexpr float At(int row, int column) const { return values_[IndexOf(row, column)]; }
    constexpr float& At(int row, int column) { return values_[IndexOf(row, column)]; }

    std::array<float, 16> values_{};  // column by column
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

}  // namespace engine
