#pragma once

#include "platform/sys/DateTime.h"

namespace Railwick {

class TimeUtils {
public:
    TimeUtils() = delete;

    // True when the target is at or before the game clock's now.
    [[nodiscard]] static bool TimeHasPassed(sys::DateTime targetTime);
};

}  // namespace Railwick
