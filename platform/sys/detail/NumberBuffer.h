#pragma once

#include <cstdint>
#include <string>

// A number as the formatters see it: significant decimal digits and the position of the
// decimal point. value = 0.d1d2d3... x 10^scale; zero has no digits and never a sign.
namespace sys::detail {

struct NumberBuffer {
    enum class Special { None, NaN, PositiveInfinity, NegativeInfinity };

    std::string digits;  // no leading or trailing zeros
    int scale = 0;
    bool negative = false;
    Special special = Special::None;

    [[nodiscard]] bool IsZero() const noexcept { return digits.empty(); }
};

NumberBuffer FromInteger(std::uint64_t magnitude, bool negative);

// The value rounded to `precision` significant digits, halves away from zero (as the original
// class library keeps 15 digits of a double and 7 of a float before any format applies).
NumberBuffer FromDouble(double value, int precision);

// Keeps the digits before index `position` (which may be negative or past the end), rounding
// halves away from zero; a result with no digits left is an unsigned zero.
void RoundDigits(NumberBuffer& number, int position);

// The nearest double to the digits (infinite when they overflow).
double ToDouble(const NumberBuffer& number);

}  // namespace sys::detail
