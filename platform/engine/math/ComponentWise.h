#pragma once

#include "platform/engine/math/Mathf.h"

namespace engine {

// Arithmetic shared by the engine's float tuples (vectors and colours). Each type names its fields once,
// in a static Fields() list of member pointers, and every operation here walks that list, so the rules
// (the approximate equality above all) live in one place.
template <class Derived>
class ComponentWise {
public:
    // Two values closer than this compare equal, as the engine compares them.
    static constexpr float kEpsilon = 0.00001f;

    friend constexpr Derived operator+(const Derived& a, const Derived& b) {
        return Zip(a, b, [](float l, float r) { return l + r; });
    }
    friend constexpr Derived operator-(const Derived& a, const Derived& b) {
        return Zip(a, b, [](float l, float r) { return l - r; });
    }
    friend constexpr Derived operator-(const Derived& value) {
        return Map(value, [](float f) { return -f; });
    }
    friend constexpr Derived operator*(const Derived& value, float scale) {
        return Map(value, [scale](float f) { return f * scale; });
    }
    friend constexpr Derived operator*(float scale, const Derived& value) { return value * scale; }
    friend constexpr Derived operator/(const Derived& value, float divisor) {
        return Map(value, [divisor](float f) { return f / divisor; });
    }
    friend constexpr Derived& operator+=(Derived& a, const Derived& b) { return a = a + b; }
    friend constexpr Derived& operator-=(Derived& a, const Derived& b) { return a = a - b; }
    friend constexpr Derived& operator*=(Derived& a, float scale) { return a = a * scale; }
    friend constexpr Derived& operator/=(Derived& a, float divisor) { return a = a / divisor; }

    // Approximate: true when the difference is shorter than kEpsilon.
    friend constexpr bool operator==(const Derived& a, const Derived& b) {
        return SumOfProducts(a - b, a - b) < kEpsilon * kEpsilon;
    }

    // Exact equality of every field, for the rare caller that needs it.
    [[nodiscard]] constexpr bool Equals(const Derived& other) const {
        for (const auto field : Derived::Fields()) {
            if (Self().*field != other.*field) {
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] static constexpr Derived Scale(const Derived& a, const Derived& b) {
        return Zip(a, b, [](float l, float r) { return l * r; });
    }
    [[nodiscard]] static constexpr Derived Min(const Derived& a, const Derived& b) {
        return Zip(a, b, [](float l, float r) { return Mathf::Min(l, r); });
    }
    [[nodiscard]] static constexpr Derived Max(const Derived& a, const Derived& b) {
        return Zip(a, b, [](float l, float r) { return Mathf::Max(l, r); });
    }
    [[nodiscard]] static constexpr Derived LerpUnclamped(const Derived& a, const Derived& b, float t) {
        return Zip(a, b, [t](float l, float r) { return Mathf::LerpUnclamped(l, r, t); });
    }
    [[nodiscard]] static constexpr Derived Lerp(const Derived& a, const Derived& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }

protected:
    [[nodiscard]] constexpr const Derived& Self() const { return static_cast<const Derived&>(*this); }

    template <class Operation>
    static constexpr Derived Map(const Derived& value, Operation operation) {
        Derived result;
        for (const auto field : Derived::Fields()) {
            result.*field = operation(value.*field);
        }
        return result;
    }

    template <class Operation>
    static constexpr Derived Zip(const Derived& a, const Derived& b, Operation operation) {
        Derived result;
        for (const auto field : Derived::Fields()) {
            result.*field = operation(a.*field, b.*field);
        }
        return result;
    }

    static constexpr float SumOfProducts(const Derived& a, const Derived& b) {
        float sum = 0.0f;
        for (const auto field : Derived::Fields()) {
            sum += a.*field * b.*field;
        }
        return sum;
    }
};

}  // namespace engine
