/*
 * Reads one-letter number formats and renders a digit buffer with them. FormatStandard works on
 * its own copy: it settles the precision, rounds, writes the sign and then passes the digits to
 * the fixed, general or scientific writer. That order matters, since rounding can raise the scale
 * or turn the number into an unsigned zero. The writers never round; they fill missing places
 * through DigitAt. NaN and the infinities get their text from SpecialSymbol, which FormatStandard
 * does not consult.
 */
#include "platform/sys/detail/NumberFormatting.h"
#include "platform/sys/detail/Text.h"

namespace sys::detail {
namespace {

// Digit i of the number, '0' past its last significant digit.
char DigitAt(const NumberBuffer& number, int i) noexcept {
    return i >= 0 && i < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(i)]
                                                                : '0';
}

// The sign is written for positive exponents too: 5 with three digits gives "E+005".
void AppendExponent(std::string& out, int exponent, char letter, int minDigits,
                    const NumberFormatInfo& info) {
    out.push_back(letter);
    if (exponent < 0) {
        out += info.negativeSign;
    } else {
        out += info.positiveSign;
    }
    AppendDecimal(out, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), minDigits);
}

// The integer part with the culture's group separators.
void AppendGrouped(std::string& out, std::string_view integerDigits, const NumberFormatInfo& info) {
    // Group sizes apply from the right and the last one repeats: 1234567 with sizes {3} breaks at
    // 3 and 6, with {3, 2} at 3 and 5, giving 12,34,567. A size of zero or less ends the grouping.
    std::vector<std::size_t> breaks;  // counted from the right
    std::size_t total = 0;
    for (std::size_t g = 0;; g = std::min(g + 1, info.groupSizes.size() - 1)) {
        const int size = info.groupSizes.empty() ? 0 : info.groupSizes[g];
        // The >= keeps a separator from landing in front of the first digit, as in "123". An empty
        // size list leaves here on the first pass, before the loop step could wrap size() - 1.
        if (size <= 0 || total + static_cast<std::size_t>(size) >= integerDigits.size()) {
            break;
        }
        total += static_cast<std::size_t>(size);
        breaks.push_back(total);
    }
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        const std::size_t fromRight = integerDigits.size() - i;
        // The breaks were stored in rising order, so the last one is the leftmost and is met first
        // when writing from the left.
        if (i > 0 && !breaks.empty() && fromRight == breaks.back()) {
            out += info.groupSeparator;
            breaks.pop_back();
        }
        out.push_back(integerDigits[i]);
    }
}

void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, bool grouped,
                 const NumberFormatInfo& info) {
    std::string integerDigits;
    // The scale is the number of integer places: "12" with scale 4 writes 1200. A scale of zero or
    // less yields no digits, hence the single "0" below.
    for (int i = 0; i < number.scale; ++i) {
        integerDigits.push_back(DigitAt(number, i));
    }
    if (integerDigits.empty()) {
        integerDigits = "0";
    }
    if (grouped) {
        AppendGrouped(out, integerDigits, info);
    } else {
        out += integerDigits;
    }
    if (decimals > 0) {
        out += info.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            // The index is negative for small numbers, and DigitAt then supplies the zeros after
            // the point: 0.05 has scale -1, so two decimals read indexes -1 and 0.
            out.push_back(DigitAt(number, number.scale + i));
        }
    }
}

void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char exponentLetter,
                   const NumberFormatInfo& info) {
    // The lower limit keeps 0.0001 (scale -3) in plain notation, while 0.00001 (scale -4) becomes
    // 1E-05.
    const bool scientific = number.scale > maxDigits || number.scale < -3;
    const int pointAt = scientific ? 1 : number.scale;
    const int digitCount = static_cast<int>(number.digits.size());
    if (pointAt > 0) {
        for (int i = 0; i < pointAt; ++i) {
            out.push_back(DigitAt(number, i));
        }
    } else {
        out.push_back('0');
    }
    const int firstFraction = std::max(pointAt, 0);
    // Also guards the append below, which would throw if its start lay past the end of the digits;
    // 1200, stored as "12", stops here without a separator.
    if (digitCount > firstFraction || pointAt < 0) {
        out += info.decimalSeparator;
        for (int i = pointAt; i < 0; ++i) {
            out.push_back('0');
        }
        out.append(number.digits, static_cast<std::size_t>(firstFraction), std::string::npos);
    }
    if (scientific) {
        AppendExponent(out, number.scale - 1, exponentLetter, 2, info);
    }
}

// The digit count includes the one before the point, so "E2" arrives as 3 and 1234.5 gives
// 1.23E+003.
void AppendScientific(std::string& out, const NumberBuffer& number, int digits, char exponentLetter,
                      const NumberFormatInfo& info) {
    out.push_back(DigitAt(number, 0));
    if (digits != 1) {
        out += info.decimalSeparator;
    }
    for (int i = 1; i < digits; ++i) {
        out.push_back(DigitAt(number, i));
    }
    // Zero has scale 0, which would otherwise print an exponent of -1.
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, exponentLetter, 3, info);
}

}  // namespace

std::optional<StandardFormat> ParseStandardFormat(std::string_view format) noexcept {
    if (format.empty()) {
        return StandardFormat{};
    }
    // Any letter is accepted here, even one that FormatStandard later refuses. "N12" passes, while
    // "N123" is too long and counts as a picture.
    if (!IsAsciiLetter(format[0]) || format.size() > 3) {
        return std::nullopt;
    }
    StandardFormat result{format[0], -1};
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (!IsDigit(format[i])) {
            return std::nullopt;
        }
        result.precision = (result.precision < 0 ? 0 : result.precision * 10) + (format[i] - '0');
    }
    return result;
}

std::optional<std::string> FormatStandard(NumberBuffer number, StandardFormat format, int generalDigits,
                                          const NumberFormatInfo& info) {
    std::string out;
    int digits = format.precision;
    const auto appendSign = [&] {
        if (number.negative) {
            out += info.negativeSign;
        }
    };
    switch (format.letter) {
        case 'G':
        case 'g': {
            // "G0" means the same as a bare "G".
            if (digits < 1) {
                digits = generalDigits;
            }
            RoundDigits(number, digits);
            appendSign();
            AppendGeneral(out, number, digits, format.letter == 'G' ? 'E' : 'e', info);
            return out;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (digits < 0) {
                digits = info.numberDecimalDigits;
            }
            // The cut lies `digits` places after the point: 1234.567 has scale 4, so "F2" keeps
            // six digits and gives 1234.57.
            RoundDigits(number, number.scale + digits);
            // The sign follows the rounding, so -0.004 with two decimals prints 0.00 without a
            // minus.
            appendSign();
            AppendFixed(out, number, digits, format.letter == 'N' || format.letter == 'n', info);
            return out;
        }
        case 'E':
        case 'e': {
            if (digits < 0) {
                digits = 6;
            }
            RoundDigits(number, digits + 1);
            appendSign();
            AppendScientific(out, number, digits + 1, format.letter, info);
            return out;
        }
        case 'P':
        case 'p': {
            if (digits < 0) {
                digits = info.percentDecimalDigits;
            }
            if (!number.IsZero()) {
                // Moving the point two places multiplies by 100 without arithmetic on the digits:
                // 0.125 goes from scale 0 to 2 and prints 12.50 with two decimals.
                number.scale += 2;
            }
            RoundDigits(number, number.scale + digits);
            appendSign();
            AppendFixed(out, number, digits, true, info);
            out += " ";
            out += info.percentSymbol;
            return out;
        }
        default:
            return std::nullopt;
    }
}

// Check the special field before calling, because an ordinary number also gets the NaN symbol. The
// returned reference points into info and is valid only as long as that is.
const std::string& SpecialSymbol(const NumberBuffer& number, const NumberFormatInfo& info) {
    switch (number.special) {
        case NumberBuffer::Special::PositiveInfinity:
            return info.positiveInfinitySymbol;
        case NumberBuffer::Special::NegativeInfinity:
            return info.negativeInfinitySymbol;
        default:
            return info.nanSymbol;
    }
}

}  // namespace sys::detail
