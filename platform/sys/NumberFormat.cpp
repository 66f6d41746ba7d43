/*
 * Writes integers and reals as text under a standard letter or a custom picture. Integers arrive
 * in FormatInteger as magnitude and sign, and the plain decimal and hexadecimal forms are built
 * there directly. Reals go through FormatReal, which rounds to a number of significant digits
 * first. What remains on both paths becomes a NumberBuffer for FormatStandard or FormatCustom.
 */
#include "platform/sys/NumberFormat.h"

#include "platform/sys/detail/NumberBuffer.h"
#include "platform/sys/detail/NumberFormatting.h"
#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

using detail::NumberBuffer;
using detail::StandardFormat;

constexpr int DoubleDigits = 15;
constexpr int DoubleRoundTripDigits = 17;
constexpr int FloatDigits = 7;
constexpr int FloatRoundTripDigits = 9;

std::string Hexadecimal(std::uint64_t bits, int minDigits, bool upper) {
    constexpr std::string_view Lower = "0123456789abcdef";
    constexpr std::string_view Upper = "0123456789ABCDEF";
    std::string reversed;
    // Digits come out lowest first, so padding is added at the end and the whole is reversed: 0x1F
    // with four digits goes "f1", "f100", "001f". The loop runs at least once, so zero gives "0".
    do {
        reversed.push_back((upper ? Upper : Lower)[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    while (static_cast<int>(reversed.size()) < minDigits) {
        reversed.push_back('0');
    }
    return {reversed.rbegin(), reversed.rend()};
}

// Shared by double and float: `digits` significant digits are kept, more for round trips and
// for "E"/"G" precisions beyond them.
template <typename Real>
std::string FormatReal(Real value, std::string_view format, const Culture& culture, int digits,
                       int roundTripDigits) {
    const NumberFormatInfo& info = culture.numberFormat;
    std::optional<StandardFormat> standard = detail::ParseStandardFormat(format);
    int precision = digits;
    if (standard) {
        const char letter = detail::ToLowerAscii(standard->letter);
        if (letter == 'r') {
            NumberBuffer number = detail::FromDouble(value, digits);
            // Tested before the round-trip comparison, since NaN is unequal even to itself.
            if (number.special != NumberBuffer::Special::None) {
                return detail::SpecialSymbol(number, info);
            }
            // Tries the short form first and widens only if it does not read back: 0.1 stays
            // "0.1", while 0.1 + 0.2 needs 17 digits. The cast to Real matters for float, as 0.1f
            // widened to double is not equal to the double 0.1.
            if (static_cast<Real>(detail::ToDouble(number)) != value) {
                number = detail::FromDouble(value, roundTripDigits);
                digits = roundTripDigits;
            }
            return *detail::FormatStandard(number, StandardFormat{'G', digits}, digits, info);
        }
        // "E" counts digits after the point, one fewer than the significant ones. For a double,
        // "E14" and "G15" keep 15 digits; "E15" and "G16" switch to 17.
        if ((letter == 'e' && standard->precision > digits - 1) ||
            (letter == 'g' && standard->precision > digits)) {
            precision = roundTripDigits;
        }
    }
    const NumberBuffer number = detail::FromDouble(value, precision);
    if (number.special != NumberBuffer::Special::None) {
        return detail::SpecialSymbol(number, info);
    }
    if (!standard) {
        return detail::FormatCustom(number, format, info);
    }
    if (auto text = detail::FormatStandard(number, *standard, digits, info)) {
        return std::move(*text);
    }
    // Reached when FormatStandard has no text for the letter; the default format takes its place.
    return *detail::FormatStandard(number, StandardFormat{}, digits, info);
}

}  // namespace

namespace detail {

// The magnitude is separate from the sign so that the lowest 64-bit value, whose magnitude exceeds
// the signed maximum, still fits.
std::string FormatInteger(std::uint64_t magnitude, bool negative, int byteWidth, std::string_view format,
                          const Culture& culture) {
    const NumberFormatInfo& info = culture.numberFormat;
    const std::optional<StandardFormat> standard = ParseStandardFormat(format);
    if (standard) {
        const char letter = ToLowerAscii(standard->letter);
        if (letter == 'd' || (letter == 'g' && standard->precision < 1) || letter == 'r') {
            std::string out = negative ? info.negativeSign : std::string();
            AppendDecimal(out, magnitude, letter == 'd' ? standard->precision : 1);
            return out;
        }
        if (letter == 'x') {
            // Hexadecimal shows two's complement cut to the type's own width: -1 in four bytes
            // gives eight f digits, not sixteen. Eight bytes need their own case because shifting
            // a 64-bit value by 64 is undefined.
            const std::uint64_t mask =
                byteWidth >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (byteWidth * 8)) - 1;
            const std::uint64_t bits = (negative ? 0 - magnitude : magnitude) & mask;
            return Hexadecimal(bits, standard->precision, standard->letter == 'X');
        }
    }
    const NumberBuffer number = FromInteger(magnitude, negative);
    if (!standard) {
        return FormatCustom(number, format, info);
    }
    if (auto text = FormatStandard(number, *standard, 19, info)) {
        return std::move(*text);
    }
    std::string out = negative ? info.negativeSign : std::string();
    AppendDecimal(out, magnitude);
    return out;
}

}  // namespace detail

std::string ToString(double value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, culture, DoubleDigits, DoubleRoundTripDigits);
}

std::string ToString(float value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, culture, FloatDigits, FloatRoundTripDigits);
}

}  // namespace sys
