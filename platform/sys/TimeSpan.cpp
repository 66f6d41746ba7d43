/*
 * Builds time spans from components or real numbers, converts them to totals in a unit, and does
 * arithmetic on them with range checks. Everything rests on one signed 64-bit tick count. The
 * constructors and factories first work in seconds or milliseconds, compare with limits derived
 * from the tick range, and only then multiply up to ticks, so that last step cannot overflow.
 */
#include "platform/sys/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace sys {
namespace {

// Integer division drops the remainder, giving 922337203685477, so a value within these limits can
// be multiplied back without leaving 64 bits.
constexpr std::int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr std::int64_t MinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;

// Real-valued spans are kept to whole milliseconds, rounding halves away from zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    // Comparisons with NaN are false, so it would pass the range check below and reach the integer
    // cast, where the result is undefined.
    if (std::isnan(value)) {
        throw std::invalid_argument("TimeSpan: the value is not a number");
    }
    // The cast below truncates toward zero, so adding half a unit away from zero first makes it
    // round: 1000.6 becomes 1001.1 and then 1001, and -2.5 becomes -3.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    if (millis > static_cast<double>(MaxMilliseconds) || millis < static_cast<double>(MinMilliseconds)) {
        throw std::out_of_range("TimeSpan: the value is too large or too small for a time span");
    }
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Components need not be in their usual range and may differ in sign: 1 hour and -30 minutes
    // give 1800 seconds. Widening before multiplying keeps large hour counts from overflowing int.
    const std::int64_t totalSeconds =
        static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
    if (totalSeconds > MaxSeconds || totalSeconds < MinSeconds) {
        throw std::out_of_range("TimeSpan: too long or too short");
    }
    ticks_ = totalSeconds * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t totalSeconds = static_cast<std::int64_t>(days) * 86400 +
                                      static_cast<std::int64_t>(hours) * 3600 +
                                      static_cast<std::int64_t>(minutes) * 60 + seconds;
    // For 1 day, 2 hours, 3 minutes, 4 seconds and 5 milliseconds this is 93784 * 1000 + 5 =
    // 93784005. Even the largest int arguments fit in 64 bits here.
    const std::int64_t totalMilliseconds = totalSeconds * 1000 + milliseconds;
    if (totalMilliseconds > MaxMilliseconds || totalMilliseconds < MinMilliseconds) {
        throw std::out_of_range("TimeSpan: too long or too short");
    }
    ticks_ = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

// The totals multiply by the reciprocal of the unit, as the original does, so the last bit of
// a total matches texts and comparisons made there.
double TimeSpan::TotalDays() const noexcept {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerDay));
}
double TimeSpan::TotalHours() const noexcept {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerHour));
}
double TimeSpan::TotalMinutes() const noexcept {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMinute));
}
double TimeSpan::TotalSeconds() const noexcept {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerSecond));
}
double TimeSpan::TotalMilliseconds() const noexcept {
    const double millis = static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMillisecond));
    // The longest span comes to about 922337203685477.58, so the result is held to the
    // whole-millisecond limit.
    if (millis > static_cast<double>(MaxMilliseconds)) {
        return static_cast<double>(MaxMilliseconds);
    }
    if (millis < static_cast<double>(MinMilliseconds)) {
        return static_cast<double>(MinMilliseconds);
    }
    return millis;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // The builtin reports overflow instead of performing it, since plain signed overflow is
    // undefined.
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
        throw std::out_of_range("TimeSpan: the sum is too long");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    // Subtracting directly, rather than adding the negation, lets -1 tick minus the minimum span
    // give the maximum span, although the minimum itself cannot be negated.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
        throw std::out_of_range("TimeSpan: the difference is too long");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) {
        throw std::out_of_range("TimeSpan: the negation of the minimum span does not fit");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    // The minimum has no positive counterpart in 64 bits, so it is refused before the sign is
    // changed.
    if (ticks_ == INT64_MIN) {
        throw std::out_of_range("TimeSpan: the duration of the minimum span does not fit");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

}  // namespace sys
