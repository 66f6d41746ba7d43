#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/sys/TimeSpan.h"

namespace sys {

class Culture;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// An instant in 100 ns ticks from 0001-01-01 00:00 in the proleptic Gregorian calendar, with
// the kind of clock it was read from. Comparisons and differences look at the ticks only.
// Constructors and additions whose result leaves 0001-01-01 to 9999-12-31 23:59:59.9999999
// throw std::out_of_range; code that handles outside data uses the Try forms.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() noexcept = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // None when a field is out of range or the day does not exist in that month.
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified) noexcept;

    // The device clock (see DeviceClock.h): local now, local midnight today, UTC now.
    static DateTime Now();
    static DateTime Today();
    static DateTime UtcNow();

    static bool IsLeapYear(int year);             // throws std::out_of_range outside 1 to 9999
    static int DaysInMonth(int year, int month);  // throws std::out_of_range on a bad year or month
    static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind) noexcept {
        return DateTime(value.ticks_, kind, Unchecked{});
    }

    [[nodiscard]] constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    [[nodiscard]] constexpr DateTimeKind Kind() const noexcept { return kind_; }
    [[nodiscard]] int Year() const noexcept;
    [[nodiscard]] int Month() const noexcept;
    [[nodiscard]] int Day() const noexcept;
    [[nodiscard]] int DayOfYear() const noexcept;
    [[nodiscard]] ::sys::DayOfWeek DayOfWeek() const noexcept;
    [[nodiscard]] int Hour() const noexcept;
    [[nodiscard]] int Minute() const noexcept;
    [[nodiscard]] int Second() const noexcept;
    [[nodiscard]] int Millisecond() const noexcept;
    [[nodiscard]] DateTime Date() const noexcept;
    [[nodiscard]] TimeSpan TimeOfDay() const noexcept;

    [[nodiscard]] DateTime AddTicks(std::int64_t ticks) const;
    // Real-valued additions round to the nearest whole millisecond (halves away from zero).
    [[nodiscard]] DateTime AddMilliseconds(double milliseconds) const;
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const;
    [[nodiscard]] DateTime AddHours(double hours) const;
    [[nodiscard]] DateTime AddDays(double days) const;
    // Calendar additions keep the time of day and clamp the day to the length of the new month.
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const;
    [[nodiscard]] DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    [[nodiscard]] DateTime Subtract(TimeSpan span) const;
    [[nodiscard]] TimeSpan Subtract(DateTime other) const noexcept { return TimeSpan(ticks_ - other.ticks_); }

    // Conversions through the machine's time zone; an unspecified kind counts as the other
    // side (UTC for ToLocalTime, local for ToUniversalTime). Results clamp to the valid range.
    [[nodiscard]] DateTime ToLocalTime() const;
    [[nodiscard]] DateTime ToUniversalTime() const;

    // Texts in the process culture unless one is given. The default is the general form
    // "yyyy-MM-dd HH:mm:ss.fffffff"; a format that is not valid also gives the general form.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::string ToString(std::string_view format) const;
    [[nodiscard]] std::string ToString(std::string_view format, const Culture& culture) const;

    // The general parse: dates in the culture's order or year first, month names, times with
    // one to three fields, a fraction, AM/PM, a "T" between date and time and a closing "Z" or
    // offset (which yield a local time). Missing date parts come from today.
    static std::optional<DateTime> TryParse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture);
    static DateTime Parse(std::string_view text);  // throws std::invalid_argument

    // The text must match the custom (or standard) format exactly, with no extra blanks.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const Culture& culture);
    static std::optional<DateTime> TryParseExact(std::string_view text,
                                                 std::span<const std::string_view> formats,
                                                 const Culture& culture);
    static DateTime ParseExact(std::string_view text,
                               std::string_view format);  // throws std::invalid_argument

    friend constexpr bool operator==(DateTime a, DateTime b) noexcept { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) noexcept {
        return a.ticks_ <=> b.ticks_;
    }
    friend DateTime operator+(DateTime value, TimeSpan span) { return value.Add(span); }
    friend DateTime operator-(DateTime value, TimeSpan span) { return value.Subtract(span); }
    friend TimeSpan operator-(DateTime a, DateTime b) noexcept { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) noexcept
        : ticks_(ticks), kind_(kind) {}
    [[nodiscard]] DateTime AddRounded(double value, double millisecondsPerUnit) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified,
                                             DateTime::Unchecked{}};

}  // namespace sys

template <>
struct std::hash<sys::DateTime> {
    std::size_t operator()(sys::DateTime value) const noexcept {
        return std::hash<std::int64_t>{}(value.Ticks());
    }
};
