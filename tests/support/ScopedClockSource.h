#pragma once

#include <memory>

#include "platform/sys/DeviceClock.h"

// Installs a fixed device clock for its lifetime and puts the clock before it back afterwards.
class ScopedClockSource {
public:
    explicit ScopedClockSource(sys::DateTime localNow);

    [[nodiscard]] sys::FixedClock& Clock() const noexcept { return *clock_; }

private:
    std::shared_ptr<sys::FixedClock> clock_;
    sys::ClockSourceOverride installation_;
};
