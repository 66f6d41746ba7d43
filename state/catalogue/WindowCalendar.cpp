/*
 * Turns a date or a year into the last second of an hour, day or year, or into the start of the
 * next hour. Each sum starts from the ticks at the beginning of the period, adds whole hours or
 * days and then, for an end, the offset of the last second. The sums go through AtTicks, which
 * stops them at the calendar's ends.
 */
#include "state/catalogue/WindowCalendar.h"

#include <algorithm>

#include "platform/sys/TimeSpan.h"

namespace Quillmoss::Inventory::WindowCalendar {

namespace {

constexpr std::int64_t kLastSecondOfHour =
    59 * sys::TimeSpan::TicksPerMinute + 59 * sys::TimeSpan::TicksPerSecond;
constexpr std::int64_t kLastSecondOfDay = 23 * sys::TimeSpan::TicksPerHour + kLastSecondOfHour;
constexpr int kLastYear = 9999;

// The date at these ticks, kept within the calendar. The steps here are at most a few years, so the sum
// itself cannot overflow.
sys::DateTime AtTicks(std::int64_t ticks) {
    return sys::DateTime(std::clamp(ticks, sys::DateTime::MinTicks, sys::DateTime::MaxTicks));
}

std::int64_t StartOfHourTicks(sys::DateTime date) {
    return date.Ticks() - date.Ticks() % sys::TimeSpan::TicksPerHour;
}

}  // namespace

int LeapYearDayNumber(sys::DateTime date) {
    const int dayOfYear = date.DayOfYear();
    // Day 60 of a common year is 1 March, so it becomes 61, and 365 becomes 366.
    const bool skipsLeapDay = !sys::DateTime::IsLeapYear(date.Year()) && dayOfYear >= 60;
    return skipsLeapDay ? dayOfYear + 1 : dayOfYear;
}

sys::DateTime LastSecondOfLeapYearDay(int year, int number) {
    // Checked before the date is built below, since 1 January exists only for years 1 to 9999.
    if (year < 1) {
        return sys::DateTime::MinValue;
    }
    if (year > kLastYear) {
        return sys::DateTime::MaxValue;
    }
    const int day = std::clamp(number, 1, 366);
    const bool skipsLeapDay = !sys::DateTime::IsLeapYear(year) && day >= 60;
    // In 2023, number 61 gives 61 - 1 - 1 = 59 days after 1 January, which is 1 March; number 60
    // gives 58, which is 28 February.
    const int daysAfterNewYear = day - 1 - (skipsLeapDay ? 1 : 0);
    return AtTicks(sys::DateTime(year, 1, 1).Ticks() + daysAfterNewYear * sys::TimeSpan::TicksPerDay +
                   kLastSecondOfDay);
}

sys::DateTime LastSecondOfHour(sys::DateTime date, std::int64_t hoursAhead) {
    return AtTicks(StartOfHourTicks(date) + hoursAhead * sys::TimeSpan::TicksPerHour + kLastSecondOfHour);
}

sys::DateTime LastSecondOfDay(sys::DateTime date, std::int64_t daysAhead) {
    return AtTicks(date.Date().Ticks() + daysAhead * sys::TimeSpan::TicksPerDay + kLastSecondOfDay);
}

sys::DateTime LastSecondOfYear(int year) {
    return LastSecondOfLeapYearDay(year, 366);
}

sys::DateTime StartOfNextHour(sys::DateTime date) {
    return AtTicks(StartOfHourTicks(date) + sys::TimeSpan::TicksPerHour);
}

}  // namespace Quillmoss::Inventory::WindowCalendar
