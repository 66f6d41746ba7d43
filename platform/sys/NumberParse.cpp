#include "platform/sys/NumberParse.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/sys/detail/NumberBuffer.h"
#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

using detail::NumberBuffer;

constexpr std::int64_t ExponentLimit = 100'000;  // far past any double; keeps the sum in range

// Reads a number into digits and a decimal point position under the given styles, walking the
// text the way the original does: leading blanks and sign, digits with separators, an
// exponent, trailing blanks and sign. Trailing NUL characters are ignored.
class NumberReader {
public:
    // The reader keeps a view of the text and a reference to the culture data, so both must
    // outlive it.
    NumberReader(std::string_view text, NumberStyles styles, const NumberFormatInfo& info)
        : text_(text), styles_(styles), info_(info) {
        while (!text_.empty() && text_.back() == '\0') {
            text_.remove_suffix(1);
        }
    }

    // Good for one call per reader, since position, digits and sign build up in the members. The
    // phases run in text order, and each leaves what it cannot use for the next.
    std::optional<NumberBuffer> Read() {
        ReadLeading();
        if (!ReadDigits()) {
            return std::nullopt;
        }
        if (Allows(NumberStyles::AllowExponent)) {
            ReadExponent();
        }
        ReadTrailing();
        // Success needs the whole text consumed and an opened parenthesis closed; this is where
        // leftovers such as the "x" in "5x" are refused.
        if (parenthesis_ || position_ != text_.size()) {
            return std::nullopt;
        }
        // Done last because a trailing sign can still set the flag. Zero loses its sign, so "-0"
        // reads as plain zero.
        number_.negative = number_.negative && !number_.IsZero();
        return number_;
    }

private:
    bool Allows(NumberStyles flag) const noexcept { return HasStyle(styles_, flag); }

    bool Match(std::string_view token) {
        // An empty token must not match: an empty group separator would otherwise keep ReadDigits
        // looping without moving forward.
        if (token.empty() || text_.substr(position_, token.size()) != token) {
            return false;
        }
        position_ += token.size();
        return true;
    }

    bool AtBlank() const noexcept { return position_ < text_.size() && detail::IsBlank(text_[position_]); }

    bool MatchSign() {
        if (Match(info_.negativeSign)) {
            number_.negative = true;
            return true;
        }
        return Match(info_.positiveSign);
    }

    // Accepts blanks, then at most one sign or "(". Once either is taken, no branch applies and
    // the loop ends, so "-(5)" fails later at the parenthesis.
    void ReadLeading() {
        bool signed_ = false;
        while (true) {
            // Blanks may not follow the sign: "- 5" is no number.
            if (!signed_ && AtBlank() && Allows(NumberStyles::AllowLeadingWhite)) {
                ++position_;
            } else if (!signed_ && Allows(NumberStyles::AllowLeadingSign) && MatchSign()) {
                signed_ = true;
            } else if (!signed_ && Allows(NumberStyles::AllowParentheses) && Match("(")) {
                signed_ = true;
                parenthesis_ = true;
                number_.negative = true;
            } else {
                break;
            }
        }
        // An opening parenthesis counts as a sign too, which keeps ReadTrailing from taking a
        // second one, as in "-5-".
        leadingSign_ = signed_;
    }

    // Builds the value as 0.digits times ten to the scale: "0012.50" gives digits "125" and scale
    // 2, and "0.0025" gives "25" and scale -2. Returns whether any digit was seen, so "0" succeeds
    // with an empty digit list while "." fails.
    bool ReadDigits() {
        bool anyDigit = false;
        bool pointSeen = false;
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (detail::IsDigit(c)) {
                anyDigit = true;
                ++position_;
                // Zeros ahead of the first significant digit are not stored; those before the
                // point do not affect the scale either.
                if (c != '0' || !number_.digits.empty()) {
                    number_.digits.push_back(c);
                    if (!pointSeen) {
                        ++number_.scale;
                    }
                } else if (pointSeen) {
                    --number_.scale;  // a zero between the point and the first significant digit
                }
            } else if (!pointSeen && Allows(NumberStyles::AllowDecimalPoint) &&
                       Match(info_.decimalSeparator)) {
                pointSeen = true;
            } else if (!pointSeen && anyDigit && Allows(NumberStyles::AllowThousands) &&
                       Match(info_.groupSeparator)) {
                continue;
            } else {
                break;
            }
        }
        // Trailing zeros go but the scale stays, so "1200" becomes "12" with scale 4.
        const std::size_t last = number_.digits.find_last_not_of('0');
        number_.digits.erase(last == std::string::npos ? 0 : last + 1);
        if (number_.digits.empty()) {
            // Zero has one form: "0.000" has counted the scale down to -3, which is reset here.
            number_.scale = 0;
        }
        return anyDigit;
    }

    void ReadExponent() {
        if (position_ >= text_.size() || (text_[position_] != 'e' && text_[position_] != 'E')) {
            return;
        }
        const std::size_t start = position_++;
        bool negative = false;
        if (Match(info_.negativeSign)) {
            negative = true;
        } else {
            Match(info_.positiveSign);
        }
        if (position_ >= text_.size() || !detail::IsDigit(text_[position_])) {
            position_ = start;  // not an exponent after all; the 'e' stays unread
            return;
        }
        std::int64_t exponent = 0;
        while (position_ < text_.size() && detail::IsDigit(text_[position_])) {
            // Clamping at every digit, not after the loop, keeps a very long exponent from
            // overflowing the sum.
            exponent = std::min(exponent * 10 + (text_[position_++] - '0'), ExponentLimit);
        }
        // The exponent moves the point: "1.5E3" goes from scale 1 to 4, which is 1500. Zero keeps
        // scale 0, so "0E30" is not refused by ParseInteger's scale limit.
        if (!number_.IsZero()) {
            number_.scale = static_cast<int>(number_.scale + (negative ? -exponent : exponent));
        }
    }

    // Blanks and a sign may come in either order here, so "5 -" and "5- " both fit when the styles
    // allow them. A ")" is taken only while a parenthesis is open; a second one stays unread and
    // fails the parse.
    void ReadTrailing() {
        bool signed_ = leadingSign_;
        while (position_ < text_.size()) {
            if (AtBlank() && Allows(NumberStyles::AllowTrailingWhite)) {
                ++position_;
            } else if (!signed_ && Allows(NumberStyles::AllowTrailingSign) && MatchSign()) {
                signed_ = true;
            } else if (parenthesis_ && Match(")")) {
                parenthesis_ = false;
            } else {
                break;
            }
        }
    }

    std::string_view text_;
    NumberStyles styles_;
    const NumberFormatInfo& info_;
    std::size_t position_ = 0;
    NumberBuffer number_;
    bool leadingSign_ = false;
    bool parenthesis_ = false;
};

// Takes bare digits only: a sign or a "0x" prefix is refused as a non-digit.
std::optional<std::uint64_t> ParseHex(std::string_view text, NumberStyles styles, int maxDigits) {
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
        while (!text.empty() && detail::IsBlank(text.front())) {
            text.remove_prefix(1);
        }
    }
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
        while (!text.empty() && detail::IsBlank(text.back())) {
            text.remove_suffix(1);
        }
    }
    // Leading zeros go before the length check, so "00000000FF" still fits a 32-bit type. The last
    // character stays, so that "0" is not mistaken for empty text.
    while (!text.empty() && text.front() == '0' && text.size() > 1) {
        text.remove_prefix(1);
    }
    // With at most two digits per byte of the target type, the shifts below cannot push bits out
    // of the 64-bit value.
    if (text.empty() || static_cast<int>(text.size()) > maxDigits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = detail::HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text, NumberStyles styles, const Culture& culture) {
    using Unsigned = std::make_unsigned_t<Integer>;
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
        const auto bits = ParseHex(text, styles, static_cast<int>(sizeof(Integer) * 2));
        if (!bits) {
            return std::nullopt;
        }
        // The digits are the bit pattern, not a magnitude: "FFFFFFFF" as a 32-bit integer gives
        // -1.
        return static_cast<Integer>(static_cast<Unsigned>(*bits));
    }
    const std::optional<NumberBuffer> number = NumberReader(text, styles, culture.numberFormat).Read();
    // A scale below the digit count means digits after the point: "1.5" has two digits and scale
    // 1. Where the styles allow a point, "1.0" passes, as its zero was trimmed. The limit of 20 is
    // the digit count of the largest 64-bit value and also bounds the loop below.
    if (!number || number->scale < static_cast<int>(number->digits.size()) || number->scale > 20) {
        return std::nullopt;  // a fraction, or far too many digits
    }
    std::uint64_t magnitude = 0;
    for (int i = 0; i < number->scale; ++i) {
        // Positions past the stored digits are the zeros ReadDigits trimmed, so "12" with scale 4
        // becomes 1200 again.
        const std::uint64_t digit = i < static_cast<int>(number->digits.size())
                                        ? static_cast<std::uint64_t>(number->digits[i] - '0')
                                        : 0;
        // Tested before multiplying, because unsigned overflow would wrap silently.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    // The negative range reaches one further: for 32 bits the limit is 2147483647, or 2147483648
    // with a minus sign.
    const auto limit =
        static_cast<std::uint64_t>(std::numeric_limits<Integer>::max()) + (number->negative ? 1 : 0);
    if (magnitude > limit) {
        return std::nullopt;
    }
    // Subtracting in unsigned arithmetic wraps by definition, so the lowest value converts without
    // a signed overflow.
    return number->negative ? static_cast<Integer>(0 - magnitude) : static_cast<Integer>(magnitude);
}

std::optional<double> SpecialValue(std::string_view text, const NumberFormatInfo& info) {
    // Blanks are trimmed whatever the styles say, but the symbols must match in exact letter case.
    text = detail::TrimBlanks(text);
    if (text == info.positiveInfinitySymbol) {
        return std::numeric_limits<double>::infinity();
    }
    if (text == info.negativeInfinitySymbol) {
        return -std::numeric_limits<double>::infinity();
    }
    if (text == info.nanSymbol) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text, NumberStyles styles,
                                          const Culture& culture) {
    return ParseInteger<std::int32_t>(text, styles, culture);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text, NumberStyles styles,
                                          const Culture& culture) {
    return ParseInteger<std::int64_t>(text, styles, culture);
}

std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles, const Culture& culture) {
    const std::optional<NumberBuffer> number = NumberReader(text, styles, culture.numberFormat).Read();
    if (!number) {
        // The culture's symbols are tried only after the number reading fails. Returning here also
        // keeps a written infinity clear of the range check below.
        return SpecialValue(text, culture.numberFormat);
    }
    const double value = detail::ToDouble(*number);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> TryParseSingle(std::string_view text, NumberStyles styles, const Culture& culture) {
    const std::optional<double> value = TryParseDouble(text, styles, culture);
    if (!value) {
        return std::nullopt;
    }
    const auto single = static_cast<float>(*value);
    // Refuses a finite double too large for a float, such as 1e39, but lets an infinity that was
    // written as such through.
    if (std::isinf(single) && !std::isinf(*value)) {
        return std::nullopt;
    }
    return single;
}

std::optional<bool> TryParseBoolean(std::string_view text) {
    // Blanks and NULs are stripped in any mix at both ends, whereas NumberReader drops NULs only
    // at the end.
    while (!text.empty() && (detail::IsBlank(text.front()) || text.front() == '\0')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (detail::IsBlank(text.back()) || text.back() == '\0')) {
        text.remove_suffix(1);
    }
    if (detail::EqualsIgnoreCase(text, "True")) {
        return true;
    }
    if (detail::EqualsIgnoreCase(text, "False")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace sys
