#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/sys/Culture.h"

// Number texts as the original class library writes them, in the process culture unless one
// is given. Formats: the standard letters G, D and X (integers only), F, N, E, P and R (reals
// only), each with an optional precision ("D3", "N0", "G9"), or a custom picture ("###,##0",
// "0.0#", "0%", "0.00E+00", sections split by ';'). A real keeps 15 significant digits
// (a float 7) before any format applies, so 1.005 shows as "1.01" with "0.00". Shown digits
// that are all zero never carry a sign. A letter that does not apply to the type gives "G".
namespace sys {

template <typename T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

namespace detail {
std::string FormatInteger(std::uint64_t magnitude, bool negative, int byteWidth, std::string_view format,
                          const Culture& culture);
}  // namespace detail

template <FormattableInteger T>
std::string ToString(T value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
    if constexpr (std::is_signed_v<T>) {
        const bool negative = value < 0;
        const auto magnitude = static_cast<std::uint64_t>(negative ? 0 - static_cast<std::uint64_t>(value)
                                                                   : static_cast<std::uint64_t>(value));
        return detail::FormatInteger(magnitude, negative, sizeof(T), format, culture);
    } else {
        return detail::FormatInteger(static_cast<std::uint64_t>(value), false, sizeof(T), format, culture);
    }
}

// Default "G": 15 significant digits ("0.1", "1E+15", "1.5E-05", "NaN", "Infinity").
std::string ToString(double value, std::string_view format = {}, const Culture& culture = Culture::Current());

// Default "G": 7 significant digits ("1E+07", "0.1", "3.141593").
std::string ToString(float value, std::string_view format = {}, const Culture& culture = Culture::Current());

// "True" or "False". A template so that a string literal cannot turn into a bool here.
template <std::same_as<bool> T>
std::string ToString(T value) {
    return value ? "True" : "False";
}

}  // namespace sys
