/*
 * Builds, combines, inverts and applies 4x4 transforms. Access with a caller's index goes through
 * the checked operator() and Set, while code with fixed indices reaches the array through At. A
 * product sends the right-hand matrix's columns through the left-hand one, which fixes the order
 * in TRS. Determinant and Inverse share one set of 2x2 minors.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 result = identity;
    result.SetColumn(3, {offset.x, offset.y, offset.z, 1.0f});
    return result;
}

// Expects a unit quaternion; other lengths distort the result. Each braced group is a column, so
// the text reads transposed. For a quarter turn about z, zz and wz are both 0.5 and the first
// column becomes (0, 1, 0, 0): x turns to y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float xx = q.x * q.x;
    const float yy = q.y * q.y;
    const float zz = q.z * q.z;
    const float xy = q.x * q.y;
    const float xz = q.x * q.z;
    const float yz = q.y * q.z;
    const float wx = q.w * q.x;
    const float wy = q.w * q.y;
    const float wz = q.w * q.z;
    return {{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f},
            {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f},
            {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Scale(const Vector3& factors) {
    Matrix4x4 result = identity;
    result.At(0, 0) = factors.x;
    result.At(1, 1) = factors.y;
    result.At(2, 2) = factors.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The rightmost factor acts first. With scale 2, a quarter turn about z and position (5, 0,
    // 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
    return Translate(position) * Rotate(rotation) * Scale(scale);
}

float Matrix4x4::operator()(int row, int column) const {
    // Both indices need their own check: row 4 of column 0 would map to array index 4, which is
    // really row 0 of column 1.
    return InRange(row) && InRange(column) ? At(row, column) : 0.0f;
}

void Matrix4x4::Set(int row, int column, float value) {
    if (InRange(row) && InRange(column)) {
        At(row, column) = value;
    }
}

Vector4 Matrix4x4::GetColumn(int column) const {
    return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

void Matrix4x4::SetColumn(int column, const Vector4& value) {
    Set(0, column, value.x);
    Set(1, column, value.y);
    Set(2, column, value.z);
    Set(3, column, value.w);
}

void Matrix4x4::SetRow(int row, const Vector4& value) {
    Set(row, 0, value.x);
    Set(row, 1, value.y);
    Set(row, 2, value.z);
    Set(row, 3, value.w);
}

namespace {

// The 2x2 minors of the top two rows (s) and the bottom two rows (c), from which both the determinant
// and the adjugate follow (Laplace expansion along row pairs).
struct Minors {
    // The numbers 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23. MinorsOf fills the
    // fields by position, so their order must not change.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    [[nodiscard]] float Determinant() const {
        // Pairs each top minor with the bottom minor on the other two columns, signed by the
        // column permutation. For Scale(2, 3, 4), s0 is 6 and c5 is 4, and the other products
        // vanish, giving 24.
        return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    }
};

template <class Get>
Minors MinorsOf(Get a) {
    return {a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2),
            a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2),
            a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3),
            a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1), a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2),
            a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3), a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2),
            a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3), a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)};
}

}  // namespace

float Matrix4x4::Determinant() const {
    return MinorsOf([this](int r, int c) { return At(r, c); }).Determinant();
}

Matrix4x4 Matrix4x4::Inverse() const {
    const auto a = [this](int r, int c) { return At(r, c); };
    const Minors m = MinorsOf(a);
    const float determinant = m.Determinant();
    // The test is for exactly 0, not a tolerance, so a uniform scale of 0.001 with determinant
    // 1e-9 still inverts. An overflowed or NaN determinant ends here too.
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        return zero;
    }
    const float k = 1.0f / determinant;
    Matrix4x4 inverse;
    // The adjugate divided by the determinant: entry (r, c) is the signed cofactor of (c, r). The
    // first two columns use the bottom minors c, the last two the top minors s. For Scale(2, 3, 4)
    // this entry is 3 * 4 / 24 = 0.5.
    inverse.At(0, 0) = (a(1, 1) * m.c5 - a(1, 2) * m.c4 + a(1, 3) * m.c3) * k;
    inverse.At(0, 1) = (-a(0, 1) * m.c5 + a(0, 2) * m.c4 - a(0, 3) * m.c3) * k;
    inverse.At(0, 2) = (a(3, 1) * m.s5 - a(3, 2) * m.s4 + a(3, 3) * m.s3) * k;
    inverse.At(0, 3) = (-a(2, 1) * m.s5 + a(2, 2) * m.s4 - a(2, 3) * m.s3) * k;
    inverse.At(1, 0) = (-a(1, 0) * m.c5 + a(1, 2) * m.c2 - a(1, 3) * m.c1) * k;
    inverse.At(1, 1) = (a(0, 0) * m.c5 - a(0, 2) * m.c2 + a(0, 3) * m.c1) * k;
    inverse.At(1, 2) = (-a(3, 0) * m.s5 + a(3, 2) * m.s2 - a(3, 3) * m.s1) * k;
    inverse.At(1, 3) = (a(2, 0) * m.s5 - a(2, 2) * m.s2 + a(2, 3) * m.s1) * k;
    inverse.At(2, 0) = (a(1, 0) * m.c4 - a(1, 1) * m.c2 + a(1, 3) * m.c0) * k;
    inverse.At(2, 1) = (-a(0, 0) * m.c4 + a(0, 1) * m.c2 - a(0, 3) * m.c0) * k;
    inverse.At(2, 2) = (a(3, 0) * m.s4 - a(3, 1) * m.s2 + a(3, 3) * m.s0) * k;
    inverse.At(2, 3) = (-a(2, 0) * m.s4 + a(2, 1) * m.s2 - a(2, 3) * m.s0) * k;
    inverse.At(3, 0) = (-a(1, 0) * m.c3 + a(1, 1) * m.c1 - a(1, 2) * m.c0) * k;
    inverse.At(3, 1) = (a(0, 0) * m.c3 - a(0, 1) * m.c1 + a(0, 2) * m.c0) * k;
    inverse.At(3, 2) = (-a(3, 0) * m.s3 + a(3, 1) * m.s1 - a(3, 2) * m.s0) * k;
    inverse.At(3, 3) = (a(2, 0) * m.s3 - a(2, 1) * m.s1 + a(2, 2) * m.s0) * k;
    return inverse;
}

Matrix4x4 Matrix4x4::Transpose() const {
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector4 projected = *this * Vector4{point.x, point.y, point.z, 1.0f};
    // An affine matrix gives w = 1. A w of 0 has no finite point, so the coordinates are returned
    // undivided.
    if (projected.w == 0.0f) {
        return static_cast<Vector3>(projected);
    }
    return static_cast<Vector3>(projected) / projected.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    // Ignores the bottom row, so it agrees with MultiplyPoint when that row is (0, 0, 0, 1).
    return MultiplyVector(point) + GetPosition();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& d) const {
    return {At(0, 0) * d.x + At(0, 1) * d.y + At(0, 2) * d.z,
            At(1, 0) * d.x + At(1, 1) * d.y + At(1, 2) * d.z,
            At(2, 0) * d.x + At(2, 1) * d.y + At(2, 2) * d.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 product;
    for (int column = 0; column < 4; ++column) {
        const Vector4 transformed = a * b.GetColumn(column);
        product.SetColumn(column, transformed);
    }
    return product;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return m.GetColumn(0) * v.x + m.GetColumn(1) * v.y + m.GetColumn(2) * v.z + m.GetColumn(3) * v.w;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        // The tolerance applies per column, so small differences in several columns do not add up.
        if (a.GetColumn(column) != b.GetColumn(column)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
