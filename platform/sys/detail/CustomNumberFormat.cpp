/*
 * Formats a number by a picture such as "#,##0.00;(0)". FormatCustom picks the section for the
 * number's sign, Analyze counts what that section asks for, the digits are scaled and rounded to
 * fit, and PictureWriter walks the same section again to produce the text. Both walks pass over
 * literals with SkipLiteral and test exponents with StartsExponent, so they agree on which
 * characters are placeholders. That agreement is what keeps the writer's position count right.
 */
#include <climits>
#include <vector>

#include "platform/sys/detail/NumberFormatting.h"
#include "platform/sys/detail/Text.h"

namespace sys::detail {
namespace {

constexpr std::string_view PerMille = "\u2030";

// Where section `index` (0 positive, 1 negative, 2 zero) of a picture starts; 0 (the first
// section) when the picture has no such section or it is empty.
std::size_t FindSection(std::string_view format, int index) {
    if (index == 0) {
        return 0;
    }
    // Semicolons inside quotes or after a backslash do not count. In "0;;z" index 1 meets an empty
    // section and falls back to 0, while index 2 returns 3, the start of z. A quote left open
    // swallows the rest of the picture.
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';' && --index == 0) {
            return i + 1 < format.size() && format[i + 1] != ';' ? i + 1 : 0;
        }
    }
    return 0;
}

// Moves past a quoted run or an escaped character that starts at i; returns the literal text.
std::string_view SkipLiteral(std::string_view format, std::size_t& i) {
    const char c = format[i];
    if (c == '\\') {
        if (i + 1 >= format.size()) {
            ++i;
            return {};
        }
        // Takes the whole UTF-8 sequence, so an escaped character of several bytes is not cut
        // apart.
        const std::size_t length = Utf8SequenceLength(format[i + 1]);
        const std::string_view text = format.substr(i + 1, length);
        i += 1 + length;
        return text;
    }
    const std::size_t close = format.find(c, i + 1);
    const std::size_t end = close == std::string_view::npos ? format.size() : close;
    const std::string_view text = format.substr(i + 1, end - i - 1);
    i = close == std::string_view::npos ? end : end + 1;
    return text;
}

// An E counts as an exponent only when a zero follows, directly or after one sign: E0, E+0 and E-0
// do, while a bare E or E+ is plain text.
bool StartsExponent(std::string_view format, std::size_t afterLetter) {
    const auto at = [&](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
    return at(afterLetter) == '0' ||
           ((at(afterLetter) == '+' || at(afterLetter) == '-') && at(afterLetter + 1) == '0');
}

// What the placeholders of one section ask for.
struct Picture {
    int digitCount = 0;       // '#' and '0' placeholders
    int decimalPos = -1;      // placeholders before the decimal point
    int firstZero = INT_MAX;  // index of the first '0' placeholder
    int lastZero = 0;         // index after the last '0' placeholder
    bool scientific = false;
    bool grouping = false;
    int scaleAdjust = 0;  // powers of ten from '%', per mille and scaling commas
};

// Reads one section up to its semicolon or the end and writes nothing. It has to finish before any
// output, because rounding and the first digits depend on counts known only at the end of the
// section.
Picture Analyze(std::string_view format, std::size_t start) {
    Picture picture;
    int thousandPos = -1;
    int thousandCount = 0;
    std::size_t i = start;
    while (i < format.size() && format[i] != ';') {
        const char c = format[i];
        if (c == '\'' || c == '"' || c == '\\') {
            SkipLiteral(format, i);
            continue;
        }
        if (format.substr(i, PerMille.size()) == PerMille) {
            picture.scaleAdjust += 3;
            i += PerMille.size();
            continue;
        }
        ++i;
        switch (c) {
            case '#':
                ++picture.digitCount;
                break;
            case '0':
                picture.firstZero = std::min(picture.firstZero, picture.digitCount);
                picture.lastZero = ++picture.digitCount;
                break;
            case '.':
                if (picture.decimalPos < 0) {
                    picture.decimalPos = picture.digitCount;
                }
                break;
            case ',':
                // A comma before the first placeholder or after the point has no effect.
                if (picture.digitCount > 0 && picture.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        // Commas with no placeholder between them form one run. When a new run
                        // starts further on, the earlier one had digits after it and so asked for
                        // grouping.
                        if (thousandPos == picture.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        picture.grouping = true;
                    }
                    thousandPos = picture.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                picture.scaleAdjust += 2;
                break;
            case 'E':
            case 'e':
                if (StartsExponent(format, i)) {
                    // Passes over the exponent's zeros, which would otherwise be counted as digit
                    // placeholders.
                    ++i;  // the sign or first zero
                    while (i < format.size() && format[i] == '0') {
                        ++i;
                    }
                    picture.scientific = true;
                }
                break;
            default:
                break;
        }
    }
    if (picture.decimalPos < 0) {
        picture.decimalPos = picture.digitCount;
    }
    if (thousandPos >= 0) {
        // Only now is it known whether the last run touches the decimal point. "0,," has two
        // commas at position 1, the same as decimalPos, so the scale drops by 6 and 1234567 shows
        // as 1; in "#,##0" the run sits at 1 and the point at 4, so it means grouping.
        if (thousandPos == picture.decimalPos) {
            picture.scaleAdjust -= thousandCount * 3;  // commas before the point divide by 1000 each
        } else {
            picture.grouping = true;
        }
    }
    return picture;
}

// Writes one section, walking its placeholders from left to right. `position` counts down the
// integer digits still to come (0 at the decimal point, negative in the fraction).
class PictureWriter {
public:
    // Keeps references to all three arguments, so they must outlive the writer.
    PictureWriter(const NumberBuffer& number, const Picture& picture, const NumberFormatInfo& info)
        : number_(number), picture_(picture), info_(info) {
        // "#,##0.00" gives 4 - 3 = 1 integer digit that must appear and 4 - 6 = -2 as the position
        // where forced fraction zeros stop.
        minIntegerDigits_ =
            picture.firstZero < picture.decimalPos ? picture.decimalPos - picture.firstZero : 0;
        forcedFractionEnd_ =
            picture.lastZero > picture.decimalPos ? picture.decimalPos - picture.lastZero : 0;
        // With an exponent, the digits start at the first placeholder whatever the size of the
        // number, so there is neither a surplus nor a shortage of integer digits.
        if (picture.scientific) {
            position_ = picture.decimalPos;
            surplus_ = 0;
        } else {
            position_ = std::max(number.scale, picture.decimalPos);
            // Positive when the number has more integer digits than the picture has places for,
            // negative when places are left over. 12345 in "000" gives 2, and 5 in "000" gives -2.
            surplus_ = number.scale - picture.decimalPos;
        }
        if (picture.grouping) {
            PlanGroupSeparators();
        }
        scientific_ = picture.scientific;
    }

    std::string Write(std::string_view format, std::size_t start) {
        std::size_t i = start;
        while (i < format.size() && format[i] != ';') {
            const char c = format[i];
            if (c == '\'' || c == '"' || c == '\\') {
                out_ += SkipLiteral(format, i);
                continue;
            }
            if (format.substr(i, PerMille.size()) == PerMille) {
                out_ += info_.perMilleSymbol;
                i += PerMille.size();
                continue;
            }
            // The extra leading digits go out just before the first placeholder or point, after
            // any literal in front of it: 12345 in "0-00" becomes 123-45.
            if (surplus_ > 0 && (c == '#' || c == '0' || c == '.')) {
                WriteSurplusDigits();
            }
            ++i;
            switch (c) {
                case '#':
                case '0':
                    WritePlaceholder();
                    break;
                case '.':
                    WritePoint();
                    break;
                case '%':
                    out_ += info_.percentSymbol;
                    break;
                case ',':
                    break;
                case 'E':
                case 'e':
                    WriteExponent(format, i, c);
                    break;
                default:
                    out_.push_back(c);
                    break;
            }
        }
        // Moves the text out, so a writer is good for one call.
        return std::move(out_);
    }

private:
    // Lists the places of the group separators, counted in digits from the decimal point. The last
    // size repeats and a size of 0 ends the grouping. Sizes 3 and 2 with eight integer digits give
    // 3, 5 and 7, as in 1,23,45,678.
    void PlanGroupSeparators() {
        const int shown = position_ + std::min(surplus_, 0);
        const int integerDigits = std::max(minIntegerDigits_, shown);
        std::size_t group = 0;
        int total = info_.groupSizes.empty() ? 0 : info_.groupSizes[0];
        int size = total;
        while (integerDigits > total && size != 0) {
            separatorsAt_.push_back(total);
            if (group + 1 < info_.groupSizes.size()) {
                size = info_.groupSizes[++group];
            }
            total += size;
        }
    }

    bool HasDigit() const noexcept { return next_ < number_.digits.size(); }

    // Must run before position_ is lowered, since it compares the place of the digit just written.
    // The back of the list is the leftmost separator: with seven digits and places 3 and 6, the
    // first digit has position 7 and a separator follows it.
    void Emit(char digit) {
        out_.push_back(digit);
        if (picture_.grouping && position_ > 1 && !separatorsAt_.empty() &&
            position_ == separatorsAt_.back() + 1) {
            out_ += info_.groupSeparator;
            separatorsAt_.pop_back();
        }
    }

    void WriteSurplusDigits() {
        while (surplus_ > 0) {
            Emit(HasDigit() ? number_.digits[next_++] : '0');
            --position_;
            --surplus_;
        }
    }

    void WritePlaceholder() {
        char digit = 0;
        // There are more places than digits, so this one comes before the number's first digit. It
        // shows a zero within the forced integer digits, and also anywhere in the fraction, where
        // position_ is 0 or less: 0.05 in "#.##" gives .05.
        if (surplus_ < 0) {
            ++surplus_;
            digit = position_ <= minIntegerDigits_ ? '0' : 0;
        } else if (HasDigit()) {
            digit = number_.digits[next_++];
        } else {
            // The digits have run out. Integer places still get their zeros, but fraction places
            // only up to the last '0' of the picture, so 1.5 in "0.00#" ends as 1.50.
            digit = position_ > forcedFractionEnd_ ? '0' : 0;
        }
        if (digit != 0) {
            Emit(digit);
        }
        --position_;
    }

    void WritePoint() {
        if (position_ != 0 || pointWritten_) {
            return;  // a second point is dropped
        }
        // The point appears only if a fraction digit will follow, so 5 in "0.##" stays 5 with no
        // point behind it.
        if (forcedFractionEnd_ < 0 || (picture_.decimalPos < picture_.digitCount && HasDigit())) {
            out_ += info_.decimalSeparator;
            pointWritten_ = true;
        }
    }

    // Advances i past the sign and zeros it uses, so that Write does not take those zeros for
    // digit placeholders.
    void WriteExponent(std::string_view format, std::size_t& i, char letter) {
        const auto at = [&](std::size_t k) { return k < format.size() ? format[k] : '\0'; };
        if (!scientific_) {
            // Only the first exponent counts; later ones are copied as they stand.
            out_.push_back(letter);
            if (at(i) == '+' || at(i) == '-') {
                out_.push_back(format[i++]);
            }
            while (at(i) == '0') {
                out_.push_back(format[i++]);
            }
            return;
        }
        if (!StartsExponent(format, i)) {
            out_.push_back(letter);
            return;
        }
        const bool alwaysSign = at(i) == '+';
        if (at(i) == '+' || at(i) == '-') {
            ++i;
        }
        int minDigits = 0;
        while (at(i) == '0') {
            ++minDigits;
            ++i;
        }
        // Ten digits are enough for any int exponent.
        minDigits = std::min(minDigits, 10);
        // The exponent makes up for the integer places of the picture: 1234 has scale 4, and
        // "0.00E+00" has one integer place, so the result is 3, written E+03.
        const int exponent = number_.IsZero() ? 0 : number_.scale - picture_.decimalPos;
        out_.push_back(letter);
        if (exponent < 0) {
            out_ += info_.negativeSign;
        } else if (alwaysSign) {
            out_ += info_.positiveSign;
        }
        AppendDecimal(out_, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), minDigits);
        scientific_ = false;
    }

    const NumberBuffer& number_;
    const Picture& picture_;
    const NumberFormatInfo& info_;
    int minIntegerDigits_ = 0;
    int forcedFractionEnd_ = 0;
    int position_ = 0;
    int surplus_ = 0;
    std::size_t next_ = 0;
    bool pointWritten_ = false;
    bool scientific_ = false;
    std::vector<int> separatorsAt_;
    std::string out_;
};

}  // namespace

// Takes the number by value because scaling and rounding change it.
std::string FormatCustom(NumberBuffer number, std::string_view format, const NumberFormatInfo& info) {
    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    Picture picture;
    while (true) {
        picture = Analyze(format, section);
        if (!number.IsZero()) {
            // Scaling comes before rounding so that the digits kept are those shown: 0.126 in "0%"
            // moves to scale 2, keeps two digits and reads 13.
            number.scale += picture.scaleAdjust;
            RoundDigits(number, picture.scientific ? picture.digitCount
                                                   : number.scale + picture.digitCount - picture.decimalPos);
            if (number.IsZero()) {
                const std::size_t zeroSection = FindSection(format, 2);
                // A number that rounds to zero is shown by the zero section, which needs an
                // analysis of its own: -0.004 in "0.00;(0.00);none" ends in the third section. The
                // second turn skips scaling and rounding, so the loop runs twice at most.
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        break;
    }
    std::string out;
    if (number.negative && section == 0) {
        out = info.negativeSign;  // other sections spell their own sign
    }
    return out + PictureWriter(number, picture, info).Write(format, section);
}

}  // namespace sys::detail
