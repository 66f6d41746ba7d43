#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/sys/NumberFormat.h"

namespace engine {

// One value of an analytics event: a whole number (32 or 64 bits), a real (single or double), a flag or a
// text. The constructors are implicit so that event data reads as a literal list, and a text literal stays
// a text (never a flag).
class AnalyticsValue {
public:
    using Variant = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;

    // Integers that fit a signed 32-bit value are stored as one; wider ones (and unsigned 32-bit ones) as
    // 64 bits, where an unsigned value beyond the signed range wraps.
    template <sys::FormattableInteger T>
    AnalyticsValue(T value) noexcept  // NOLINT(google-explicit-constructor): values convert at the call
        : value_(Widened(value)) {}
    AnalyticsValue(float value) noexcept : value_(value) {}   // NOLINT(google-explicit-constructor)
    AnalyticsValue(double value) noexcept : value_(value) {}  // NOLINT(google-explicit-constructor)
    // A template so that no pointer turns into a flag here.
    template <std::same_as<bool> T>
    AnalyticsValue(T value) noexcept : value_(value) {}  // NOLINT(google-explicit-constructor)
    AnalyticsValue(std::string value) noexcept : value_(std::move(value)) {}                   // NOLINT
    AnalyticsValue(std::string_view value) : value_(std::string(value)) {}                     // NOLINT
    AnalyticsValue(const char* value) : value_(std::string(value == nullptr ? "" : value)) {}  // NOLINT

    [[nodiscard]] const Variant& Value() const noexcept { return value_; }
    // The text form in the process culture: "12", "0.5", "True", or the text itself.
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    template <class T>
    static Variant Widened(T value) noexcept {
        constexpr bool fitsInt32 =
            std::is_signed_v<T> ? sizeof(T) <= sizeof(std::int32_t) : sizeof(T) < sizeof(std::int32_t);
        if constexpr (fitsInt32) {
            return static_cast<std::int32_t>(value);
        } else {
            return static_cast<std::int64_t>(value);
        }
    }

    Variant value_;
};

}  // namespace engine
