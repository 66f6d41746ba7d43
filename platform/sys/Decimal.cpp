/*
 * Converts base-ten numbers between text and an integer with a count of decimals, so that parsing
 * and printing involve no binary rounding. Parse builds the pair, InvariantText writes it back
 * with '.' and '-', and the other conversions start from that text.
 */
#include "platform/sys/Decimal.h"

#include <charconv>

#include "platform/sys/Culture.h"

namespace sys {
namespace {

// Eighteen nines fit in a 64-bit integer, so unscaled cannot overflow in Parse. Leading zeros
// count as digits too.
constexpr int kMaxDigits = 18;

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t unscaled = 0;
    int digits = 0;
    int scale = 0;
    bool seenPoint = false;
    for (const char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > kMaxDigits) {
            return std::nullopt;
        }
        unscaled = unscaled * 10 + (c - '0');
        // Each digit after the point adds one to the scale: "-2.50" becomes -250 with scale 2.
        scale += seenPoint ? 1 : 0;
    }
    // Refuses "", "-", "." and "5.", while ".5" passes.
    if (digits == 0 || (seenPoint && scale == 0)) {
        return std::nullopt;
    }
    return Decimal(negative ? -unscaled : unscaled, scale);
}

std::string Decimal::InvariantText() const {
    std::string digits = std::to_string(unscaled_ < 0 ? -unscaled_ : unscaled_);
    if (scale_ > 0) {
        // Pads so that a digit stands before the point: 5 with scale 3 becomes "0005", then
        // "0.005".
        if (static_cast<int>(digits.size()) <= scale_) {
            digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
    }
    return unscaled_ < 0 ? "-" + digits : digits;
}

std::string Decimal::ToString() const {
    std::string text = InvariantText();
    const NumberFormatInfo& format = Culture::Current().numberFormat;
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, format.decimalSeparator);
    }
    if (unscaled_ < 0) {
        text.replace(0, 1, format.negativeSign);
    }
    return text;
}

// from_chars rounds the exact decimal text to the nearest representable value, as the language's
// conversions do.
float Decimal::ToSingle() const {
    // from_chars expects '.' whatever the culture, hence the invariant text.
    const std::string text = InvariantText();
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double Decimal::ToDouble() const {
    const std::string text = InvariantText();
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace sys
