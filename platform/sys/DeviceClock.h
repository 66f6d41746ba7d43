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
    // The local zone's offset from UTC in force now, daylight saving included.
    virtual TimeSpan CurrentUtcOffset() const { return LocalNow() - UtcNow(); }
    // The local zone's standard offset from UTC, without daylight saving.
    virtual TimeSpan BaseUtcOffset() const { return CurrentUtcOffset(); }
};

// The installed clock's offsets of the local zone.
[[nodiscard]] TimeSpan LocalUtcOffsetNow();
[[nodiscard]] TimeSpan LocalBaseUtcOffset();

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
    // The zone's standard offset is the one in force unless SetUtcOffsets says otherwise.
    explicit FixedClock(DateTime localNow, TimeSpan utcOffset = TimeSpan{});
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;
    TimeSpan CurrentUtcOffset() const override;
    TimeSpan BaseUtcOffset() const override;
    void Set(DateTime localNow);
    void Advance(TimeSpan by);
    // Moves the device to another zone; the local time stays as it reads.
    void SetUtcOffsets(TimeSpan current, TimeSpan base);

private:
    mutable std::mutex mutex_;
    DateTime localNow_;
    TimeSpan utcOffset_;
    TimeSpan baseUtcOffset_;
};

}  // namespace sys
