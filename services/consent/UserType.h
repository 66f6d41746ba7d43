#pragma once

#include <string_view>

#include "platform/sys/TimeSpan.h"

// Whether the player counts as a European user, by the device's offset from UTC in force now: its whole
// hours, truncated toward zero, between -2 and 3.
namespace UserType {

inline constexpr std::string_view European = "EU";
inline constexpr std::string_view Worldwide = "WW";

[[nodiscard]] std::string_view FromUtcOffset(sys::TimeSpan offset);

}  // namespace UserType
