#pragma once

#include <cstdint>
#include <optional>

// Proleptic Gregorian calendar arithmetic on day counts from 0001-01-01. The date and time
// types and the parsers share it; none of these functions throws.
namespace sys::detail {

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
    int dayOfYear = 1;  // 1 to 366
};

constexpr bool IsLeapYear(int year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month) noexcept;

// Days from 0001-01-01 to the date, or none when the date does not exist in years 1 to 9999.
std::optional<std::int64_t> DaysFromCivil(int year, int month, int day) noexcept;

// Ticks of a time of day, or none when a field is out of range (hours 0-23, minutes and
// seconds 0-59, milliseconds 0-999).
std::optional<std::int64_t> TimeOfDayTicks(int hour, int minute, int second, int millisecond = 0) noexcept;

CivilDate CivilFromDays(std::int64_t days) noexcept;

}  // namespace sys::detail
