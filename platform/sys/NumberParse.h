#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/sys/Culture.h"

// Number and bool parsing with the original class library's leniency. Each parse gives none
// for text that does not fit the styles or overflows the type.
namespace sys {

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1 << 0,
    AllowTrailingWhite = 1 << 1,
    AllowLeadingSign = 1 << 2,
    AllowTrailingSign = 1 << 3,
    AllowParentheses = 1 << 4,
    AllowDecimalPoint = 1 << 5,
    AllowThousands = 1 << 6,
    AllowExponent = 1 << 7,
    AllowHexSpecifier = 1 << 9,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    FloatWithThousands = Float | AllowThousands,  // the default of the real parses
    Any = Number | AllowParentheses | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) noexcept {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) noexcept {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

// Integers: blanks around, a leading sign; no point, group separator or exponent by default.
std::optional<std::int32_t> TryParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                                          const Culture& culture = Culture::Current());
std::optional<std::int64_t> TryParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                                          const Culture& culture = Culture::Current());

// Reals: blanks, sign, point, exponent and group separators in the integer part; also the
// culture's "NaN", "Infinity" and "-Infinity". A value beyond the type's range is refused.
std::optional<double> TryParseDouble(std::string_view text,
                                     NumberStyles styles = NumberStyles::FloatWithThousands,
                                     const Culture& culture = Culture::Current());
std::optional<float> TryParseSingle(std::string_view text,
                                    NumberStyles styles = NumberStyles::FloatWithThousands,
                                    const Culture& culture = Culture::Current());

// "True" or "False" in any letter case, blanks around allowed.
std::optional<bool> TryParseBoolean(std::string_view text);

}  // namespace sys
