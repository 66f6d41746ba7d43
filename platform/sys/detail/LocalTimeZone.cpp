/*
 * Converts tick counts to offsets from UTC through the C library. One function starts from a UTC
 * instant and asks localtime_r, the other from a wall-clock reading and asks mktime; both take the
 * answer from tm_gmtoff, in seconds, and scale it to ticks.
 */
#include "platform/sys/detail/LocalTimeZone.h"

#include <ctime>

#include "platform/sys/DateTime.h"
#include "platform/sys/detail/Calendar.h"

namespace sys::detail {
namespace {

// Rounds down for a positive divisor, where plain division truncates toward zero: -1 tick gives
// second -1, not 0, so instants before 1970 fall in the right second.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) noexcept {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

}  // namespace

TimeSpan UtcOffsetAtUtc(std::int64_t utcTicks) noexcept {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan::Zero;
    }
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

TimeSpan UtcOffsetAtLocal(std::int64_t localTicks) noexcept {
    const std::int64_t days = localTicks / TimeSpan::TicksPerDay;
    const CivilDate date = CivilFromDays(days);
    const std::int64_t secondOfDay = localTicks % TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond;
    std::tm fields{};
    fields.tm_year = date.year - 1900;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = static_cast<int>(secondOfDay / 3600);
    fields.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    fields.tm_sec = static_cast<int>(secondOfDay % 60);
    // A negative value leaves it to mktime to decide whether daylight saving applies to this
    // reading.
    fields.tm_isdst = -1;
    // On failure mktime leaves the zeroed offset in place.
    std::mktime(&fields);
    return TimeSpan(fields.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace sys::detail
