/*
 * Implements a date and time as one tick count from the start of 0001-01-01 plus a kind.
 * Constructors check their parts and turn them into ticks; the getters work calendar and clock
 * fields out of the ticks again on each call. The Add methods funnel into AddTicks, except for
 * months and years, which need the calendar. Results that are already known to be in range use the
 * Unchecked constructor, so every path to it has to do its own check first.
 */
#include "platform/sys/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "platform/sys/detail/Calendar.h"
#include "platform/sys/detail/LocalTimeZone.h"

namespace sys {
namespace {

// 3,652,059 days of 86,400,000 ms each.
constexpr double MaxMilliseconds = 315'537'897'600'000.0;  // days from year 1 to year 10000, in ms

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
        throw std::out_of_range("DateTime: the result is outside 0001-01-01 to 9999-12-31");
    }
    return ticks;
}

std::int64_t DateTicks(int year, int month, int day) {
    const auto days = detail::DaysFromCivil(year, month, day);
    if (!days) {
        throw std::out_of_range("DateTime: the year, month and day do not form a date");
    }
    // Days are counted from 0001-01-01 as day 0, so the product is the tick of that day's
    // midnight.
    return *days * TimeSpan::TicksPerDay;
}

std::int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    const auto ticks = detail::TimeOfDayTicks(hour, minute, second, millisecond);
    if (!ticks) {
        throw std::out_of_range("DateTime: the hour, minute, second or millisecond is out of range");
    }
    return *ticks;
}

detail::CivilDate Civil(std::int64_t ticks) noexcept {
    return detail::CivilFromDays(ticks / TimeSpan::TicksPerDay);
}

// Pulls a tick count that falls outside the range to the nearest end instead of throwing. The time
// zone conversions need this, as an offset can push a time near either end over it.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < DateTime::MinTicks) {
        return DateTime(DateTime::MinTicks, kind);
    }
    if (ticks > DateTime::MaxTicks) {
        return DateTime(DateTime::MaxTicks, kind);
    }
    return DateTime(ticks, kind);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day) + TimeTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)), kind_(kind) {}

// The counterpart of the throwing constructors: parts that form no date or time give none. Both
// parts are checked before they are added, hence the Unchecked constructor.
std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) noexcept {
    const auto days = detail::DaysFromCivil(year, month, day);
    const auto time = detail::TimeOfDayTicks(hour, minute, second, millisecond);
    if (!days || !time) {
        return std::nullopt;
    }
    return DateTime(*days * TimeSpan::TicksPerDay + *time, kind, Unchecked{});
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw std::out_of_range("DateTime: the year is outside 1 to 9999");
    }
    return detail::IsLeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("DateTime: the year or month is out of range");
    }
    return detail::DaysInMonth(year, month);
}

// Year, Month, Day and DayOfYear each redo the whole calendar calculation.
int DateTime::Year() const noexcept {
    return Civil(ticks_).year;
}
int DateTime::Month() const noexcept {
    return Civil(ticks_).month;
}
int DateTime::Day() const noexcept {
    return Civil(ticks_).day;
}
int DateTime::DayOfYear() const noexcept {
    return Civil(ticks_).dayOfYear;
}

::sys::DayOfWeek DateTime::DayOfWeek() const noexcept {
    // 0001-01-01 was a Monday.
    return static_cast<::sys::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::Hour() const noexcept {
    // Whole hours since the start, reduced to those of the current day: 49 hours in, this is 49 %
    // 24 = 1. The smaller units below work the same way.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const noexcept {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const noexcept {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const noexcept {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

DateTime DateTime::Date() const noexcept {
    // Removes the part of the day that has passed, which leaves midnight of the same day; the kind
    // is kept.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

TimeSpan DateTime::TimeOfDay() const noexcept {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares with the room left on either side instead of adding first, because the sum itself
    // could overflow for a large argument.
    if (ticks > MaxTicks - ticks_ || ticks < MinTicks - ticks_) {
        throw std::out_of_range("DateTime: the result is outside 0001-01-01 to 9999-12-31");
    }
    return DateTime(ticks_ + ticks, kind_, Unchecked{});
}

// Adds a whole number of milliseconds, rounding halves away from zero: the 0.5 is added in the
// direction of the sign and the cast then cuts off the fraction. 0.0006 seconds become 0.6 + 0.5 =
// 1.1, so 1 ms; 0.0004 become 0.9, so nothing; -0.0006 become -1.1, so -1 ms.
DateTime DateTime::AddRounded(double value, double millisecondsPerUnit) const {
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // It also keeps the cast below within the range of the integer.
    if (!(millis > -MaxMilliseconds && millis < MaxMilliseconds)) {
        throw std::out_of_range("DateTime: the added value is too large");
    }
    return AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddRounded(milliseconds, 1.0);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddRounded(seconds, 1000.0);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddRounded(minutes, 60'000.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddRounded(hours, 3'600'000.0);
}
DateTime DateTime::AddDays(double days) const {
    return AddRounded(days, 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) {
        throw std::out_of_range("DateTime: the number of months is out of range");
    }
    const detail::CivilDate date = Civil(ticks_);
    // Counts months from January of the date's own year as 0, so November plus 3 is 13: month 13 %
    // 12 + 1 = 2 of the next year.
    const int index = date.month - 1 + months;
    int year = date.year;
    int month = 0;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // Division truncates toward zero, so negative indexes need their own formula. January
        // minus 1 is -1: month 12 + 0 = 12, year -12 / 12 = -1. January minus 12 is -12: month 12
        // - 11 = 1, year -23 / 12 = -1.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999) {
        throw std::out_of_range("DateTime: the result is outside 0001-01-01 to 9999-12-31");
    }
    // A day the target month lacks becomes its last day: January 31 plus one month is February 28,
    // or 29 in a leap year.
    const int day = std::min(date.day, detail::DaysInMonth(year, month));
    return DateTime(DateTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    // 10,000 years are the 120,000 months that AddMonths accepts, and the check keeps the
    // multiplication from overflowing. February 29 plus one year gives February 28.
    if (years < -10'000 || years > 10'000) {
        throw std::out_of_range("DateTime: the number of years is out of range");
    }
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // The smallest 64-bit value has no positive counterpart, so negating it below would overflow.
    if (span.Ticks() == INT64_MIN) {
        throw std::out_of_range("DateTime: the result is outside 0001-01-01 to 9999-12-31");
    }
    return AddTicks(-span.Ticks());
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    // Any kind other than Local is read as UTC here, and the offset is the one in force at that
    // UTC moment.
    return Clamped(ticks_ + detail::UtcOffsetAtUtc(ticks_).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // The reverse case: any kind other than Utc is read as local time. The offset is looked up by
    // local ticks, since the UTC moment is what is being worked out.
    return Clamped(ticks_ - detail::UtcOffsetAtLocal(ticks_).Ticks(), DateTimeKind::Utc);
}

}  // namespace sys
