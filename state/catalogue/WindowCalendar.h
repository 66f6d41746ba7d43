#pragma once

#include <cstdint>

#include "platform/sys/DateTime.h"

// Calendar steps of the price windows. Results that would leave the calendar's range stop at its ends, so a
// window authored near year 9999 cannot throw.
namespace Quillmoss::Inventory::WindowCalendar {

// The day of the year numbered as in a leap year: 60 is 29 February, 61 is 1 March and 366 is 31 December
// in every year, so a year without 29 February has no day 60.
[[nodiscard]] int LeapYearDayNumber(sys::DateTime date);

// 23:59:59 on the day that carries the number in that year; a number the year lacks (60 outside leap years)
// gives the day before it, and numbers are kept within 1 to 366.
[[nodiscard]] sys::DateTime LastSecondOfLeapYearDay(int year, int number);

// Minute 59, second 59 of the hour `hoursAhead` hours after the date's hour.
[[nodiscard]] sys::DateTime LastSecondOfHour(sys::DateTime date, std::int64_t hoursAhead);
// 23:59:59 of the day `daysAhead` days after the date's day.
[[nodiscard]] sys::DateTime LastSecondOfDay(sys::DateTime date, std::int64_t daysAhead);
// 23:59:59 on 31 December of the year.
[[nodiscard]] sys::DateTime LastSecondOfYear(int year);
// The start of the hour after the date's hour.
[[nodiscard]] sys::DateTime StartOfNextHour(sys::DateTime date);

}  // namespace Quillmoss::Inventory::WindowCalendar
