#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// A signed interval in 100 ns ticks. Components (Days, Hours, ...) truncate toward zero, so a
// negative span has negative components: -(1 day 5 hours) has Days -1 and Hours -5.
// Results that leave the 64-bit tick range throw std::out_of_range.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Real-valued factories round to the nearest whole millisecond (halves away from zero).
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }

    [[nodiscard]] constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    [[nodiscard]] constexpr int Days() const noexcept { return static_cast<int>(ticks_ / TicksPerDay); }
    [[nodiscard]] constexpr int Hours() const noexcept {
        return static_cast<int>(ticks_ / TicksPerHour % 24);
    }
    [[nodiscard]] constexpr int Minutes() const noexcept {
        return static_cast<int>(ticks_ / TicksPerMinute % 60);
    }
    [[nodiscard]] constexpr int Seconds() const noexcept {
        return static_cast<int>(ticks_ / TicksPerSecond % 60);
    }
    [[nodiscard]] constexpr int Milliseconds() const noexcept {
        return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
    }

    [[nodiscard]] double TotalDays() const noexcept;
    [[nodiscard]] double TotalHours() const noexcept;
    [[nodiscard]] double TotalMinutes() const noexcept;
    [[nodiscard]] double TotalSeconds() const noexcept;
    [[nodiscard]] double TotalMilliseconds() const noexcept;

    [[nodiscard]] TimeSpan Add(TimeSpan other) const;
    [[nodiscard]] TimeSpan Subtract(TimeSpan other) const;
    [[nodiscard]] TimeSpan Negate() const;
    [[nodiscard]] TimeSpan Duration() const;

    // "c" (the default): [-][d.]hh:mm:ss[.fffffff]; "g": [-][d:]h:mm:ss[.FFFFFFF];
    // "G": [-]d:hh:mm:ss.fffffff. Any other format gives the default text.
    [[nodiscard]] std::string ToString(std::string_view format = {}) const;

    // [ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] | d:hh:mm:ss[.fffffff] }[ws], fields in range.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    static TimeSpan Parse(std::string_view text);  // throws std::invalid_argument

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) noexcept = default;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace sys
