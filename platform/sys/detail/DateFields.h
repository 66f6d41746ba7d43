#pragma once

#include <cstdint>
#include <optional>

#include "platform/sys/Culture.h"
#include "platform/sys/DateTime.h"

// The pieces a date parser found, and how they become one date: the step both parsers share.
namespace sys::detail {

enum class TimeMark { None, AM, PM };

// What a designator does to the hour. A general parse and a 12-hour field ("h") read the hour on the
// designator's half of the day (no designator: the morning); a 24-hour field ("H") of an exact parse is
// already the hour of the day, and a designator beside it must agree with it.
enum class HourClock { Free, TwelveHour, TwentyFourHour };

struct DateFields {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;  // may reach a whole second after rounding
    TimeMark timeMark = TimeMark::None;
    HourClock hourClock = HourClock::Free;
    std::optional<int> dayOfWeek;       // 0 = Sunday, when the text named the day
    std::optional<TimeSpan> utcOffset;  // when the text named a zone ("Z" is zero)
};

// Missing date parts come from today (the device clock): nothing at all means today, a lone
// year means its January 1, otherwise the current year, month 1 and day 1 fill the gaps.
// None when a field is out of range, the day does not exist or the named weekday is wrong.
std::optional<DateTime> ResolveDate(const DateFields& fields);

// A two-digit year in the culture's century window.
int FourDigitYear(int twoDigitYear, const DateTimeFormatInfo& info) noexcept;

}  // namespace sys::detail
