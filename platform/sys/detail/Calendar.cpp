/*
 * Converts between calendar dates and day counts in which 0001-01-01 is day 0, and turns a time of
 * day into ticks. Both date directions share the two cumulative month tables, chosen by leap year
 * through DaysToMonth. DaysFromCivil checks its input and may return none, while CivilFromDays
 * does no checks and expects a count that is not negative.
 */
#include "platform/sys/detail/Calendar.h"

#include <array>

#include "platform/sys/TimeSpan.h"

namespace sys::detail {
namespace {

// Entry m holds the days before month m + 1, and entry 12 the length of the year, so neighbouring
// entries differ by the length of a month.
constexpr std::array<int, 13> DaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr int DaysPerYear = 365;
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;

const std::array<int, 13>& DaysToMonth(int year) noexcept {
    return IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

}  // namespace

int DaysInMonth(int year, int month) noexcept {
    if (month < 1 || month > 12) {
        return 0;
    }
    const auto& table = DaysToMonth(year);
    return table[static_cast<std::size_t>(month)] - table[static_cast<std::size_t>(month - 1)];
}

std::optional<std::int64_t> DaysFromCivil(int year, int month, int day) noexcept {
    // A month outside 1 to 12 has 0 days, so the day test rejects it before the tables are
    // indexed.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    // Counts the full years before this one, with their leap days. For 2000-03-01, y is 1999:
    // 729635 + 499 - 19 + 4 + 60 gives day 730179.
    const std::int64_t y = year - 1;
    return y * DaysPerYear + y / 4 - y / 100 + y / 400 +
           DaysToMonth(year)[static_cast<std::size_t>(month - 1)] + day - 1;
}

std::optional<std::int64_t> TimeOfDayTicks(int hour, int minute, int second, int millisecond) noexcept {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

CivilDate CivilFromDays(std::int64_t days) noexcept {
    auto n = static_cast<int>(days);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    if (y100 == 4) {
        y100 = 3;  // the last day of a 400-year cycle
    }
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    if (y1 == 4) {
        y1 = 3;  // the last day of a leap year
    }
    n -= y1 * DaysPerYear;

    CivilDate date;
    date.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    date.dayOfYear = n + 1;
    const auto& table = DaysToMonth(date.year);
    // n / 32 + 1 never passes the true month, since no month is longer than 31 days, so the loop
    // only has to step forward. Day index 59 of a common year starts at month 2 and moves on to
    // March 1.
    int month = (n >> 5) + 1;
    while (n >= table[static_cast<std::size_t>(month)]) {
        ++month;
    }
    date.month = month;
    date.day = n - table[static_cast<std::size_t>(month - 1)] + 1;
    return date;
}

}  // namespace sys::detail
