#pragma once

#include <cstdint>

#include "platform/sys/TimeSpan.h"

// The machine's time zone, read through the C library's zone data (the TZ variable or
// /etc/localtime). Offsets are local time minus UTC; an instant the C library cannot convert
// gets offset zero.
namespace sys::detail {

TimeSpan UtcOffsetAtUtc(std::int64_t utcTicks) noexcept;
TimeSpan UtcOffsetAtLocal(std::int64_t localTicks) noexcept;

}  // namespace sys::detail
