#include "platform/sys/DeviceClock.h"

#include <chrono>
#include <memory>
#include <mutex>

#include "platform/sys/detail/LocalTimeZone.h"

namespace sys {
namespace {

class SystemClock final : public ClockSource {
public:
    DateTime LocalNow() const override {
        const DateTime utc = UtcNow();
        return DateTime(utc.Ticks() + detail::UtcOffsetAtUtc(utc.Ticks()).Ticks(), DateTimeKind::Local);
    }

    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
        const auto sinceEpoch =
            std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
    }
};

// The clock is process-wide by nature (DateTime::Now is static), hence this one shared slot. A plain
// lock guards it: the standard library's atomic shared_ptr hides its lock where race detectors cannot
// see it, and an uncontended lock costs nothing next to reading a clock.
class SourceSlot {
public:
    std::shared_ptr<const ClockSource> Get() const {
        const std::lock_guard lock(mutex_);
        return source_;
    }
    void Set(std::shared_ptr<const ClockSource> source) {
        const std::lock_guard lock(mutex_);
        source_.swap(source);
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const ClockSource> source_ = std::make_shared<const SystemClock>();
};

SourceSlot& InstalledSource() {
    static SourceSlot slot;
    return slot;
}

std::shared_ptr<const ClockSource> CurrentSource() {
    return InstalledSource().Get();
}

}  // namespace

void SetClockSource(std::shared_ptr<const ClockSource> source) {
    if (!source) {
        source = std::make_shared<const SystemClock>();
    }
    InstalledSource().Set(std::move(source));
}

FixedClock::FixedClock(DateTime localNow, TimeSpan utcOffset)
    : localNow_(DateTime::SpecifyKind(localNow, DateTimeKind::Local)), utcOffset_(utcOffset) {}

DateTime FixedClock::LocalNow() const {
    const std::lock_guard lock(mutex_);
    return localNow_;
}

DateTime FixedClock::UtcNow() const {
    return DateTime::SpecifyKind(LocalNow() - utcOffset_, DateTimeKind::Utc);
}

void FixedClock::Set(DateTime localNow) {
    const std::lock_guard lock(mutex_);
    localNow_ = DateTime::SpecifyKind(localNow, DateTimeKind::Local);
}

void FixedClock::Advance(TimeSpan by) {
    const std::lock_guard lock(mutex_);
    localNow_ = localNow_ + by;
}

DateTime DateTime::Now() {
    return DateTime::SpecifyKind(CurrentSource()->LocalNow(), DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
    return DateTime::SpecifyKind(CurrentSource()->UtcNow(), DateTimeKind::Utc);
}

}  // namespace sys
