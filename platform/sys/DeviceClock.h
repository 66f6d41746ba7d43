#pragma once

#include <memory>
#include <mutex>

#include "platform/sys/DateTime.h"
#include "platform/sys/TimeSpan.h"

// Where DateTime::Now, Today and UtcNow read the device's time. The process starts on the
// system clock; tests install a FixedClock to control time.
namespace sys {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual DateTime LocalNow() const = 0;
    virtual DateTime UtcNow() const = 0;
};

// nullptr: back to the system clock. Safe against concurrent reads of the clock.
void SetClockSource(std::shared_ptr<const ClockSource> source);

// Installs a source (nullptr: the system clock) while it lives and puts back the one installed before.
class ClockSourceOverride {
public:
    explicit ClockSourceOverride(std::shared_ptr<const ClockSource> source);
    ~ClockSourceOverride();
    ClockSourceOverride(const ClockSourceOverride&) = delete;
    ClockSourceOverride& operator=(const ClockSourceOverride&) = delete;

private:
    std::shared_ptr<const ClockSource> previous_;
};

// A settable clock for tests; thread-safe (read from timer threads).
class FixedClock final : public ClockSource {
public:
    explicit FixedClock(DateTime localNow, TimeSpan utcOffset = TimeSpan{});
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;
    void Set(DateTime localNow);
    void Advance(TimeSpan by);

private:
    mutable std::mutex mutex_;
    DateTime localNow_;
    const TimeSpan utcOffset_;
};

}  // namespace sys
