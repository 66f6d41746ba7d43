/*
 * Gives GoogleTest PrintTo overloads for DateTime and TimeSpan, which must stay in namespace sys
 * for argument-dependent lookup to find them.
 */
#pragma once

#include <ostream>

#include "platform/sys/DateTime.h"
#include "platform/sys/Guid.h"
#include "platform/sys/TimeSpan.h"

// Readable values in failure messages.
namespace sys {

inline void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.ToString("o");
}
inline void PrintTo(const TimeSpan& value, std::ostream* out) {
    *out << value.ToString();
}

}  // namespace sys
