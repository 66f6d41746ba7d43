/*
 * Renders a DateTime as text by walking a compiled date pattern. The ToString overloads fill in
 * the process culture and the general format where none is given, then hand over to TryFormat,
 * which compiles the format, moves the value to UTC if the pattern asks for it, and joins literals
 * and fields in token order. DateWriter turns one field token at a time into text, with names and
 * separators from the format info the compiled pattern points to. A format that does not compile
 * falls back to "G".
 */
#include <cstdlib>

#include "platform/sys/Culture.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/detail/DatePattern.h"
#include "platform/sys/detail/LocalTimeZone.h"
#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

using detail::AppendDecimal;
using detail::DatePatternToken;

// The sign is read from the offset itself, since the digits come from its absolute minutes: -5:30
// is -330 minutes, then 330, giving 5 and 30. A count of 1 asks for one hour digit, 2 for two, and
// 3 or more adds the minutes. A zero offset gets a plus.
void AppendOffset(std::string& out, TimeSpan offset, int count) {
    out.push_back(offset < TimeSpan::Zero ? '-' : '+');
    const std::int64_t minutes = std::llabs(offset.Ticks() / TimeSpan::TicksPerMinute);
    AppendDecimal(out, static_cast<std::uint64_t>(minutes / 60), count >= 2 ? 2 : 1);
    if (count >= 3) {
        out.push_back(':');
        AppendDecimal(out, static_cast<std::uint64_t>(minutes % 60), 2);
    }
}

void AppendFraction(std::string& out, std::int64_t ticks, int count, bool trimZeros) {
    std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    // Each division drops one of the seven tick digits, so the fraction is cut, not rounded:
    // 1234567 with a count of 3 is divided four times and leaves 123.
    for (int i = count; i < 7; ++i) {
        fraction /= 10;
    }
    std::string digits;
    AppendDecimal(digits, static_cast<std::uint64_t>(fraction), count);
    if (trimZeros) {
        // With nothing but zeros, find_last_not_of gives npos and npos + 1 wraps to 0, so the
        // whole text is erased; "500" keeps "5".
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) {
            // An empty optional fraction takes its decimal point with it.
            if (!out.empty() && out.back() == '.') {
                out.pop_back();
            }
            return;
        }
    }
    out += digits;
}

// Takes the whole UTF-8 sequence, so that a designator starting with a multibyte character is not
// cut in the middle. The view points into text and must not outlive it.
std::string_view FirstCodePoint(const std::string& text) {
    return std::string_view(text).substr(0, text.empty() ? 0 : detail::Utf8SequenceLength(text[0]));
}

class DateWriter {
public:
    DateWriter(DateTime value, const DateTimeFormatInfo& info) : value_(value), info_(info) {}

    void Write(const DatePatternToken& token, std::string& out) const {
        const int count = token.count;
        const int two = count >= 2 ? 2 : 1;
        switch (token.field) {
            case 'd':
                if (count <= 2) {
                    AppendDecimal(out, static_cast<std::uint64_t>(value_.Day()), two);
                } else {
                    // The weekday is used as an index, so the name arrays must start with Sunday,
                    // which is 0.
                    const auto weekday = static_cast<std::size_t>(value_.DayOfWeek());
                    out += count == 3 ? info_.abbreviatedDayNames[weekday] : info_.dayNames[weekday];
                }
                break;
            case 'M':
                if (count <= 2) {
                    AppendDecimal(out, static_cast<std::uint64_t>(value_.Month()), two);
                } else {
                    const auto month = static_cast<std::size_t>(value_.Month() - 1);
                    out += count == 3 ? info_.abbreviatedMonthNames[month] : info_.monthNames[month];
                }
                break;
            case 'y':
                // Up to two letters show the year within its century: 2005 gives 5 for "y" and 05
                // for "yy".
                if (count <= 2) {
                    AppendDecimal(out, static_cast<std::uint64_t>(value_.Year() % 100), count);
                } else {
                    AppendDecimal(out, static_cast<std::uint64_t>(value_.Year()), count);
                }
                break;
            case 'h': {
                // Midnight and noon both leave 0 here and are shown as 12; 13 becomes 1.
                const int hour = value_.Hour() % 12;
                AppendDecimal(out, static_cast<std::uint64_t>(hour == 0 ? 12 : hour), two);
                break;
            }
            case 'H':
                AppendDecimal(out, static_cast<std::uint64_t>(value_.Hour()), two);
                break;
            case 'm':
                AppendDecimal(out, static_cast<std::uint64_t>(value_.Minute()), two);
                break;
            case 's':
                AppendDecimal(out, static_cast<std::uint64_t>(value_.Second()), two);
                break;
            case 'f':
                AppendFraction(out, value_.Ticks(), count, false);
                break;
            case 'F':
                AppendFraction(out, value_.Ticks(), count, true);
                break;
            case 't': {
                const std::string& designator = value_.Hour() < 12 ? info_.amDesignator : info_.pmDesignator;
                out += count == 1 ? FirstCodePoint(designator) : std::string_view(designator);
                break;
            }
            case 'g':
                out += info_.eraName;
                break;
            case 'z':
                // Every kind reports the machine's offset at that wall-clock time, as the original does.
                AppendOffset(out, detail::UtcOffsetAtLocal(value_.Ticks()), count);
                break;
            case 'K':
                // An unspecified kind writes nothing.
                if (value_.Kind() == DateTimeKind::Utc) {
                    out.push_back('Z');
                } else if (value_.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, detail::UtcOffsetAtLocal(value_.Ticks()), 3);
                }
                break;
            case ':':
                out += info_.timeSeparator;
                break;
            case '/':
                out += info_.dateSeparator;
                break;
            default:
                break;
        }
    }

private:
    DateTime value_;
    // Held by reference, so the format info must outlive the writer.
    const DateTimeFormatInfo& info_;
};

std::optional<std::string> TryFormat(DateTime value, std::string_view format, const Culture& culture) {
    const auto compiled = detail::CompileDatePattern(format, culture);
    if (!compiled) {
        return std::nullopt;
    }
    // Has to come before the writer is built, because the writer copies the value.
    if (compiled->toUniversal) {
        value = value.ToUniversalTime();
    }
    const DateWriter writer(value, *compiled->info);
    std::string out;
    for (const DatePatternToken& token : compiled->tokens) {
        if (token.IsField()) {
            writer.Write(token, out);
        } else {
            out += token.literal;
        }
    }
    return out;
}

}  // namespace

std::string DateTime::ToString() const {
    return ToString("G", Culture::Current());
}

std::string DateTime::ToString(std::string_view format) const {
    return ToString(format, Culture::Current());
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    if (auto text = TryFormat(*this, format, culture)) {
        return std::move(*text);
    }
    // Dereferenced without a test, so "G" has to compile for every culture passed in.
    return *TryFormat(*this, "G", culture);
}

}  // namespace sys
