/*
 * Converts a tick count to text and text back to a tick count. Both directions meet in SpanParts,
 * an unsigned breakdown with the sign held apart: Split fills it for ToString, while TryParse runs
 * Tokenize and then Interpret to fill it from text, and multiplies it back into ticks. Interpret
 * indexes its numbers unchecked, so it may run only after Tokenize has succeeded. Parse is
 * TryParse with an exception in place of the empty result.
 */
#include <stdexcept>
#include <vector>

#include "platform/sys/TimeSpan.h"
#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

using detail::AppendDecimal;

constexpr std::uint64_t MaxDays = 10'675'199;  // the last whole day inside the 64-bit tick range

struct SpanParts {
    bool negative = false;
    std::uint64_t days = 0;
    std::uint64_t hours = 0;
    std::uint64_t minutes = 0;
    std::uint64_t seconds = 0;
    std::uint64_t fraction = 0;  // in ticks
};

SpanParts Split(std::int64_t ticks) {
    SpanParts parts;
    parts.negative = ticks < 0;
    // Negating in unsigned arithmetic covers the lowest int64 value, whose magnitude of 2^63 has
    // no signed counterpart.
    const std::uint64_t magnitude =
        parts.negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    parts.days = magnitude / TimeSpan::TicksPerDay;
    std::uint64_t rest = magnitude % TimeSpan::TicksPerDay;
    parts.hours = rest / TimeSpan::TicksPerHour;
    rest %= TimeSpan::TicksPerHour;
    parts.minutes = rest / TimeSpan::TicksPerMinute;
    rest %= TimeSpan::TicksPerMinute;
    parts.seconds = rest / TimeSpan::TicksPerSecond;
    parts.fraction = rest % TimeSpan::TicksPerSecond;
    return parts;
}

void AppendFraction(std::string& out, std::uint64_t fraction, bool trimZeros) {
    if (fraction == 0) {
        return;
    }
    std::string digits;
    AppendDecimal(digits, fraction, 7);
    if (trimZeros) {
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    out.push_back('.');
    out += digits;
}

struct NumberToken {
    std::uint64_t value = 0;
    // Digits as written, leading zeros included; this is what tells .5 from .05.
    int digits = 0;
};

// Reads numbers separated by '.' or ':'; no other character may appear.
bool Tokenize(std::string_view text, std::vector<NumberToken>& numbers, std::string& separators) {
    std::size_t i = 0;
    while (true) {
        NumberToken token;
        while (i < text.size() && detail::IsDigit(text[i])) {
            // Eighteen digits stay below 10^18, so the sum cannot overflow 64 bits; a nineteenth
            // digit fails the parse.
            if (token.digits >= 18) {
                return false;
            }
            token.value = token.value * 10 + static_cast<std::uint64_t>(text[i] - '0');
            ++token.digits;
            ++i;
        }
        // Every turn must start with a digit, which turns away empty text, a leading or trailing
        // separator and two separators in a row. On success there is therefore exactly one more
        // number than there are separators.
        if (token.digits == 0) {
            return false;
        }
        numbers.push_back(token);
        if (i == text.size()) {
            return true;
        }
        if (text[i] != '.' && text[i] != ':') {
            return false;
        }
        separators.push_back(text[i++]);
    }
}

// Decides what each number means from the separators alone: 1:2 is hours and minutes, 1.2:3 is
// days, hours and minutes, and 1:2:3:4 runs from days to seconds. A shape that is not listed, such
// as 1.2, gives none.
std::optional<SpanParts> Interpret(const std::vector<NumberToken>& n, std::string_view separators) {
    SpanParts parts;
    bool hasFraction = false;
    NumberToken fraction;
    if (separators.empty()) {
        parts.days = n[0].value;
    } else if (separators == ":") {
        parts.hours = n[0].value;
        parts.minutes = n[1].value;
    } else if (separators == "::") {
        parts.hours = n[0].value;
        parts.minutes = n[1].value;
        parts.seconds = n[2].value;
    } else if (separators == ".:" || separators == ".::" || separators == ":::") {
        parts.days = n[0].value;
        parts.hours = n[1].value;
        parts.minutes = n[2].value;
        parts.seconds = separators.size() == 3 ? n[3].value : 0;
    } else if (separators == "::.") {
        parts.hours = n[0].value;
        parts.minutes = n[1].value;
        parts.seconds = n[2].value;
        hasFraction = true;
        fraction = n[3];
    } else if (separators == ".::." || separators == ":::.") {
        parts.days = n[0].value;
        parts.hours = n[1].value;
        parts.minutes = n[2].value;
        parts.seconds = n[3].value;
        hasFraction = true;
        fraction = n[4];
    } else {
        return std::nullopt;
    }
    if (hasFraction) {
        if (fraction.digits > 7) {
            return std::nullopt;
        }
        parts.fraction = fraction.value;
        // Scales the written digits to ticks: 5 is one digit and grows by six tens to 5,000,000,
        // while 05 is two digits and ends at 500,000.
        for (int i = fraction.digits; i < 7; ++i) {
            parts.fraction *= 10;
        }
    }
    // Fields do not carry into each other, so 24:00 is refused, not read as one day. The cap on
    // days also keeps the later multiplication into ticks within unsigned 64 bits.
    if (parts.days > MaxDays || parts.hours > 23 || parts.minutes > 59 || parts.seconds > 59) {
        return std::nullopt;
    }
    return parts;
}

}  // namespace

// For 1 day, 2 hours, 3 minutes and 4.5 seconds, "g" gives 1:2:03:04.5, "G" gives
// 1:02:03:04.5000000 and any other format gives 1.02:03:04.5000000.
std::string TimeSpan::ToString(std::string_view format) const {
    const SpanParts parts = Split(ticks_);
    std::string out;
    if (parts.negative) {
        out.push_back('-');
    }
    if (format == "g") {
        if (parts.days != 0) {
            AppendDecimal(out, parts.days);
            out.push_back(':');
        }
        AppendDecimal(out, parts.hours);
    } else if (format == "G") {
        AppendDecimal(out, parts.days);
        out.push_back(':');
        AppendDecimal(out, parts.hours, 2);
    } else {
        if (parts.days != 0) {
            AppendDecimal(out, parts.days);
            out.push_back('.');
        }
        AppendDecimal(out, parts.hours, 2);
    }
    out.push_back(':');
    AppendDecimal(out, parts.minutes, 2);
    out.push_back(':');
    AppendDecimal(out, parts.seconds, 2);
    if (format == "G") {
        out.push_back('.');
        AppendDecimal(out, parts.fraction, 7);
    } else {
        AppendFraction(out, parts.fraction, format == "g");
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    text = detail::TrimBlanks(text);
    // The sign is taken off here because Tokenize accepts digits and separators alone; a blank
    // after the minus, or a plus sign, fails the parse.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::vector<NumberToken> numbers;
    std::string separators;
    if (!Tokenize(text, numbers, separators)) {
        return std::nullopt;
    }
    const std::optional<SpanParts> parts = Interpret(numbers, separators);
    if (!parts) {
        return std::nullopt;
    }
    const std::uint64_t magnitude = parts->days * TicksPerDay + parts->hours * TicksPerHour +
                                    parts->minutes * TicksPerMinute + parts->seconds * TicksPerSecond +
                                    parts->fraction;
    // The negative side reaches one tick further, so the lowest int64 value can be read back. The
    // check is needed despite the cap on days, because the last allowed day runs past the end of
    // the signed range.
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(INT64_MAX) + 1 : INT64_MAX;
    if (magnitude > limit) {
        return std::nullopt;
    }
    return TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude)
                             : static_cast<std::int64_t>(magnitude));
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (auto span = TryParse(text)) {
        return *span;
    }
    throw std::invalid_argument("TimeSpan: the text is not a time span: " + std::string(text));
}

}  // namespace sys
