/*
 * Turns a text into a DateTime by reading it strictly against a date pattern. TryParseExact
 * compiles the pattern for a culture into tokens, and a one-use ExactReader walks them from left
 * to right, moving position_ through the text and storing what it reads in fields_ and in the
 * hour, minute and second slots. Once the whole text is used up, the collected fields go to
 * ResolveDate, which gives the date or none. Callers of TryParseExact see a failed reading as
 * none; ParseExact turns it into an exception.
 */
#include <array>
#include <stdexcept>

#include "platform/sys/Culture.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/detail/DateFields.h"
#include "platform/sys/detail/DatePattern.h"
#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

using detail::DatePatternToken;

// Reads a text against the tokens of one pattern, field by field, with no slack: numbers of
// a doubled letter ("dd") need exactly two digits, a single letter takes one or two.
class ExactReader {
public:
    // An exact pattern without a 12-hour field reads its hour as the hour of the day.
    ExactReader(std::string_view text, const DateTimeFormatInfo& info) : text_(text), info_(info) {
        fields_.hourClock = detail::HourClock::TwentyFourHour;
    }

    std::optional<DateTime> Read(const std::vector<DatePatternToken>& tokens) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const DatePatternToken& token = tokens[i];
            if (!token.IsField()) {
                // Only a literal that ends in '.' right before an 'F' field may lose its point.
                // back() needs a literal of at least one character.
                const bool optionalFraction =
                    i + 1 < tokens.size() && tokens[i + 1].field == 'F' && token.literal.back() == '.';
                if (Match(token.literal)) {
                    continue;
                }
                // "ss.FFF" also reads a text without the point and the fraction.
                const std::string_view withoutPoint =
                    std::string_view(token.literal).substr(0, token.literal.size() - 1);
                if (!optionalFraction || !Match(withoutPoint)) {
                    return std::nullopt;
                }
                // Steps over the 'F' token too, as without a point there is no fraction to read.
                // For "ss.FFF" and the text "07", the literal "." shrinks to "", which matches,
                // and the reading ends after the seconds.
                ++i;
                continue;
            }
            if (!ReadField(token)) {
                return std::nullopt;
            }
        }
        // Text left over after the last token is a mismatch: "yyyy" does not read "2024 " with its
        // trailing space.
        if (position_ != text_.size()) {
            return std::nullopt;
        }
        // Time fields missing from the pattern count as 0, so "HH" with "09" means 9:00:00. Day,
        // month and year go on as read or unset, for ResolveDate to settle.
        fields_.hour = hour_.value_or(0);
        fields_.minute = minute_.value_or(0);
        fields_.second = second_.value_or(0);
        return detail::ResolveDate(fields_);
    }

private:
    // Reads one field by its letter and repeat count. On failure position_ and fields_ may already
    // have changed, which does no harm because Read gives up at once.
    bool ReadField(const DatePatternToken& token) {
        const int count = token.count;
        int value = 0;
        switch (token.field) {
            case 'd':
                if (count >= 3) {
                    return ReadName(count == 3 ? info_.abbreviatedDayNames : info_.dayNames,
                                    fields_.dayOfWeek, 0);
                }
                return ReadNumber(count, value) && Assign(fields_.day, value);
            case 'M':
                if (count >= 3) {
                    return ReadName(count == 3 ? info_.abbreviatedMonthNames : info_.monthNames,
                                    fields_.month, 1);
                }
                return ReadNumber(count, value) && Assign(fields_.month, value);
            case 'y':
                // One 'y' reads one or two digits, a longer run exactly as many digits as letters.
                // Values from "y" and "yy" are completed to a full year, while "yyyy" takes 2024
                // as it stands.
                if (!ReadDigits(count == 1 ? 1 : count, count == 1 ? 2 : count, value)) {
                    return false;
                }
                return Assign(fields_.year, count <= 2 ? detail::FourDigitYear(value, info_) : value);
            case 'h':
                // Holds for the whole reading, as 'H' does not switch it back. Both letters fill
                // hour_, so a pattern with both needs the same number twice: "HH hh" refuses "14
                // 02".
                fields_.hourClock = detail::HourClock::TwelveHour;
                return ReadNumber(count, value) && Assign(hour_, value);
            case 'H':
                return ReadNumber(count, value) && Assign(hour_, value);
            case 'm':
                return ReadNumber(count, value) && Assign(minute_, value);
            case 's':
                return ReadNumber(count, value) && Assign(second_, value);
            case 'f':
            case 'F':
                return ReadFraction(count, token.field == 'f');
            case 't':
                return ReadTimeMark(count);
            case 'g':
                return MatchIgnoreCase(info_.eraName);
            case 'z':
                return ReadOffset(count);
            case 'K':
                return ReadZone();
            // Both separator fields stand for the culture's own separator, so ':' in a pattern may
            // match something other than a colon.
            case ':':
                return Match(info_.timeSeparator);
            case '/':
                return Match(info_.dateSeparator);
            default:
                return false;
        }
    }

    bool Match(std::string_view literal) {
        // substr accepts a position at the very end and then gives an empty view, so a literal
        // past the end of the text simply fails, while an empty literal matches without moving.
        if (text_.substr(position_, literal.size()) != literal) {
            return false;
        }
        position_ += literal.size();
        return true;
    }

    bool MatchIgnoreCase(std::string_view word) {
        // An empty word would match anywhere and use up nothing, so a culture without an era name
        // or AM/PM text fails here instead.
        if (word.empty() || !detail::StartsWithIgnoreCase(text_.substr(position_), word)) {
            return false;
        }
        position_ += word.size();
        return true;
    }

    // Takes as many digits as it may and leaves the rest to the next token: with one or two
    // allowed, "123" gives 12 and leaves "3". When the result is false, value may hold a partial
    // number.
    bool ReadDigits(int minDigits, int maxDigits, int& value) {
        int digits = 0;
        value = 0;
        while (digits < maxDigits && position_ < text_.size() && detail::IsDigit(text_[position_])) {
            value = value * 10 + (text_[position_++] - '0');
            ++digits;
        }
        return digits >= minDigits;
    }

    // A single letter reads one or two digits; a doubled one exactly two.
    bool ReadNumber(int count, int& value) { return ReadDigits(count == 1 ? 1 : 2, 2, value); }

    // Picks the longest name the text starts with, not the first, so that a name which begins
    // another does not cut it short: with "Jun" and "June" in the list, "June" leaves no stray
    // "e". Empty entries are skipped, and best == N means that none matched. firstIndex shifts the
    // result, so the third month is 2 + 1 = 3.
    template <std::size_t N>
    bool ReadName(const std::array<std::string, N>& names, std::optional<int>& slot, int firstIndex) {
        std::size_t best = N;
        for (std::size_t i = 0; i < N; ++i) {
            if (!names[i].empty() && detail::StartsWithIgnoreCase(text_.substr(position_), names[i]) &&
                (best == N || names[i].size() > names[best].size())) {
                best = i;
            }
        }
        if (best == N) {
            return false;
        }
        position_ += names[best].size();
        return Assign(slot, static_cast<int>(best) + firstIndex);
    }

    // Seven digits make a full second of ticks, so shorter fractions are filled up with zeros:
    // "25" is multiplied by 10 five times and gives 2,500,000 ticks, a quarter of a second. 'f'
    // needs exactly count digits; 'F' takes up to count, or none, which gives 0.
    bool ReadFraction(int count, bool required) {
        int value = 0;
        const std::size_t start = position_;
        if (!ReadDigits(required ? count : 0, count, value)) {
            return false;
        }
        std::int64_t ticks = value;
        for (auto digits = static_cast<int>(position_ - start); digits < 7; ++digits) {
            ticks *= 10;
        }
        fields_.fractionTicks = ticks;
        return true;
    }

    bool ReadTimeMark(int count) {
        // A single 't' compares only the first char of each designator. AM is tried first, so it
        // wins when both begin alike.
        for (const auto& [designator, mark] : {std::pair{&info_.amDesignator, detail::TimeMark::AM},
                                               std::pair{&info_.pmDesignator, detail::TimeMark::PM}}) {
            const std::string_view word =
                count == 1 ? std::string_view(*designator).substr(0, 1) : std::string_view(*designator);
            if (MatchIgnoreCase(word)) {
                fields_.timeMark = mark;
                return true;
            }
        }
        return false;
    }

    // The sign covers hours and minutes together: "-03:30" becomes minus three and a half hours.
    // The colon is fixed here, unlike the ':' field, which follows the culture.
    bool ReadSignedOffset(bool withMinutes, int hourDigits) {
        if (position_ == text_.size() || (text_[position_] != '+' && text_[position_] != '-')) {
            return false;
        }
        const bool negative = text_[position_++] == '-';
        int hours = 0;
        int minutes = 0;
        if (!ReadDigits(hourDigits, 2, hours) || hours > 14) {
            return false;
        }
        if (withMinutes && (!Match(":") || !ReadDigits(2, 2, minutes) || minutes > 59)) {
            return false;
        }
        const TimeSpan offset(hours, minutes, 0);
        fields_.utcOffset = negative ? -offset : offset;
        return true;
    }

    // "z" takes "+5" or "+05", "zz" needs "+05", and "zzz" needs "+05:30".
    bool ReadOffset(int count) { return ReadSignedOffset(count >= 3, count == 1 ? 1 : 2); }

    // Accepts a capital "Z", a signed offset with minutes, or nothing. In the last case position_
    // stays put, so a stray character is left for the next token or the end check in Read.
    bool ReadZone() {
        if (Match("Z")) {
            fields_.utcOffset = TimeSpan::Zero;
            return true;
        }
        if (position_ < text_.size() && (text_[position_] == '+' || text_[position_] == '-')) {
            return ReadSignedOffset(true, 2);
        }
        return true;  // an unspecified time has no zone
    }

    // Lets a field occur twice only if both readings agree: for "dd dd", "05 05" passes and "05
    // 06" fails.
    static bool Assign(std::optional<int>& slot, int value) {
        if (slot && *slot != value) {
            return false;  // the same field twice with different values
        }
        slot = value;
        return true;
    }

    std::string_view text_;
    const DateTimeFormatInfo& info_;
    std::size_t position_ = 0;
    detail::DateFields fields_;
    // Optional until Read copies them, so that Assign can tell an unread field from one read as 0.
    std::optional<int> hour_;
    std::optional<int> minute_;
    std::optional<int> second_;
};

}  // namespace

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    return TryParseExact(text, format, Culture::Current());
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const Culture& culture) {
    if (format.empty()) {
        return std::nullopt;
    }
    const auto compiled = detail::CompileDatePattern(format, culture);
    if (!compiled) {
        return std::nullopt;
    }
    // The reader keeps a reference to the culture data reached through compiled, which therefore
    // has to outlive the reading. Each reading needs a fresh reader, as position_ and the fields
    // are not reset.
    std::optional<DateTime> result = ExactReader(text, *compiled->info).Read(compiled->tokens);
    // Such a pattern's fields are a UTC time, so the result is marked as UTC first and then
    // converted; the caller gets local time.
    if (result && compiled->toUniversal) {
        return DateTime::SpecifyKind(*result, DateTimeKind::Utc).ToLocalTime();
    }
    return result;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text,
                                                std::span<const std::string_view> formats,
                                                const Culture& culture) {
    // The first pattern that reads the text wins, so order decides for ambiguous texts: where '/'
    // is the separator, "03/04/2024" is 3 April if "dd/MM/yyyy" comes before "MM/dd/yyyy". A
    // pattern that does not compile is passed over.
    for (const std::string_view format : formats) {
        if (auto result = TryParseExact(text, format, culture)) {
            return result;
        }
    }
    return std::nullopt;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    if (auto result = TryParseExact(text, format)) {
        return *result;
    }
    throw std::invalid_argument("DateTime: \"" + std::string(text) + "\" does not match \"" +
                                std::string(format) + "\"");
}

}  // namespace sys
