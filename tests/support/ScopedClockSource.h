#pragma once

#include <memory>

#include "platform/sys/DeviceClock.h"

// Installs a fixed device clock for its lifetime and puts the system clock back afterwards.
class ScopedClockSource {
public:
    explicit ScopedClockSource(sys::DateTime localNow);
    ~ScopedClockSource();
    ScopedClockSource(const ScopedClockSource&) = delete;
    ScopedClockSource& operator=(const ScopedClockSource&) = delete;

    [[nodiscard]] sys::FixedClock& Clock() const noexcept { return *clock_; }

private:
    std::shared_ptr<sys::FixedClock> clock_;
};
