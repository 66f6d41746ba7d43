/*
 * Turns integers and doubles into decimal digit buffers, rounds such buffers, and turns them back
 * into a double. The producers store digits without trailing zeros, and the scale alone keeps the
 * magnitude, so 1200 is "12" with scale 4. NaN and the infinities are only flagged in the special
 * field and carry no digits. Rounding works on the characters, which keeps halves exact in
 * decimal.
 */
#include "platform/sys/detail/NumberBuffer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/sys/detail/Text.h"

namespace sys::detail {
namespace {

// Digits of |value| in scientific form with the given count of digits after the first.
// Returns the digits and sets the decimal exponent of the first digit.
std::string ScientificDigits(double magnitude, int fractionDigits, int& exponent) {
    // Room for the longest request: 780 fraction digits, the leading digit, the point and an
    // exponent such as "e-308".
    std::array<char, 800> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, fractionDigits);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    std::string digits;
    digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            digits.push_back(text[i]);
        }
    }
    // from_chars reads a minus sign but refuses a plus, so "e+05" is entered after the plus and
    // "e-05" at the minus.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    return digits;
}

void TrimTrailingZeros(std::string& digits) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

NumberBuffer FromInteger(std::uint64_t magnitude, bool negative) {
    NumberBuffer number;
    if (magnitude == 0) {
        return number;
    }
    AppendDecimal(number.digits, magnitude);
    // Taken before trimming, because the zeros about to be dropped still count as integer places.
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    TrimTrailingZeros(number.digits);
    return number;
}

NumberBuffer FromDouble(double value, int precision) {
    NumberBuffer number;
    if (std::isnan(value)) {
        number.special = NumberBuffer::Special::NaN;
        return number;
    }
    if (std::isinf(value)) {
        number.special =
            value < 0 ? NumberBuffer::Special::NegativeInfinity : NumberBuffer::Special::PositiveInfinity;
        return number;
    }
    if (value == 0) {
        return number;
    }
    // Twenty guard digits decide the rounding; only a tail that reads exactly "5000..." needs
    // the exact expansion to tell a true half from a value just below it.
    constexpr int GuardDigits = 20;
    const double magnitude = std::fabs(value);
    int exponent = 0;
    std::string digits = ScientificDigits(magnitude, precision - 1 + GuardDigits, exponent);
    // The index is that of the first digit to be dropped, so the precision must be at least 1.
    bool roundUp = digits[static_cast<std::size_t>(precision)] >= '5';
    if (digits[static_cast<std::size_t>(precision)] == '5' &&
        digits.find_first_not_of('0', static_cast<std::size_t>(precision) + 1) == std::string::npos) {
        int exactExponent = 0;  // equal to exponent: a carry would have left a zero, not a five
        // No double has more than 767 significant digits, so this text is the exact value: a true
        // half still shows a five here, while a value just below it shows a four followed by
        // nines.
        const std::string exact = ScientificDigits(magnitude, 780, exactExponent);
        roundUp = exact[static_cast<std::size_t>(precision)] >= '5';
    }
    digits.resize(static_cast<std::size_t>(precision));
    number.scale = exponent + 1;
    number.negative = value < 0;
    number.digits = std::move(digits);
    if (roundUp) {
        std::size_t i = number.digits.size();
        // A carry turns trailing nines into zeros, which are dropped at once. With precision 2,
        // 9.99 gives "99" and rounds up past the front, so it becomes "1" with the scale raised
        // from 1 to 2, which is 10.
        while (i > 0 && number.digits[i - 1] == '9') {
            --i;
        }
        if (i == 0) {
            number.digits = "1";
            ++number.scale;
        } else {
            ++number.digits[i - 1];
            number.digits.resize(i);
        }
    }
    TrimTrailingZeros(number.digits);
    return number;
}

void RoundDigits(NumberBuffer& number, int position) {
    std::string& digits = number.digits;
    const int size = static_cast<int>(digits.size());
    int i = position < 0 ? 0 : std::min(position, size);
    // Rounding up needs a real digit at the position. A negative position fails the first test and
    // leaves zero, a position at or past the end drops nothing. Position 0 can still round up:
    // 0.06 to one decimal ("6", scale -1) becomes "1" with scale 0, which is 0.1.
    if (i == position && i < size && digits[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            ++digits[static_cast<std::size_t>(i - 1)];
        } else {
            ++number.scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        // Cutting can expose zeros inside the number: "1204" cut to three digits is "120" and must
        // be stored as "12".
        while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '0') {
            --i;
        }
    }
    digits.resize(static_cast<std::size_t>(i));
    if (digits.empty()) {
        number.scale = 0;
        number.negative = false;
    }
}

double ToDouble(const NumberBuffer& number) {
    if (number.IsZero()) {
        return 0.0;
    }
    // The text mirrors the buffer's own definition, so "12" with scale 4 reads as 0.12e4.
    std::string text = "0." + number.digits + "e" + std::to_string(number.scale);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value untouched when out of range, so the sign of the scale has to
    // tell overflow from underflow.
    if (result.ec == std::errc::result_out_of_range) {
        value = number.scale > 0 ? HUGE_VAL : 0.0;
    }
    return number.negative ? -value : value;
}

}  // namespace sys::detail
