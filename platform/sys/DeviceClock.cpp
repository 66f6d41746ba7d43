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

    TimeSpan CurrentUtcOffset() const override { return detail::UtcOffsetAtUtc(UtcNow().Ticks()); }

    // Daylight saving only ever adds to the standard offset, in either hemisphere, so the standard one is
    // the smaller of midwinter's and midsummer's.
    TimeSpan BaseUtcOffset() const override {
        const int year = UtcNow().Year();
        const TimeSpan january = detail::UtcOffsetAtUtc(DateTime(year, 1, 15).Ticks());
        const TimeSpan july = detail::UtcOffsetAtUtc(DateTime(year, 7, 15).Ticks());
        return january < july ? january : july;
    }
};

// The clock is process-wide by nature (DateTime::Now is static, and sys sits below the engine, so it
// cannot know a run), hence this one shared slot. It holds which clock the device reads, not game state;
// tests put theirs in for their lifetime through ClockSourceOverride. A plain
// lock guards it: the standard library's atomic shared_ptr hides its lock where race detectors cannot
// see it, and an uncontended lock costs nothing next to reading a clock.
class SourceSlot {
public:
    std::shared_ptr<const ClockSource> Get() const {
        const std::lock_guard lock(mutex_);
        return source_;
    }
    // The source installed before, released by the caller outside the lock.
    std::shared_ptr<const ClockSource> Exchange(std::shared_ptr<const ClockSource> source) {
        const std::lock_guard lock(mutex_);
        source_.swap(source);
        return source;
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

std::shared_ptr<const ClockSource> Installable(std::shared_ptr<const ClockSource> source) {
    return source ? std::move(source) : std::make_shared<const SystemClock>();
}

}  // namespace

void SetClockSource(std::shared_ptr<const ClockSource> source) {
    InstalledSource().Exchange(Installable(std::move(source)));
}

ClockSourceOverride::ClockSourceOverride(std::shared_ptr<const ClockSource> source)
    : previous_(InstalledSource().Exchange(Installable(std::move(source)))) {}

ClockSourceOverride::~ClockSourceOverride() {
    InstalledSource().Exchange(std::move(previous_));
}

FixedClock::FixedClock(DateTime localNow, TimeSpan utcOffset)
    : localNow_(DateTime::SpecifyKind(localNow, DateTimeKind::Local)),
      utcOffset_(utcOffset),
      baseUtcOffset_(utcOffset) {}

DateTime FixedClock::LocalNow() const {
    const std::lock_guard lock(mutex_);
    return localNow_;
}

DateTime FixedClock::UtcNow() const {
    const std::lock_guard lock(mutex_);
    return DateTime::SpecifyKind(localNow_ - utcOffset_, DateTimeKind::Utc);
}

TimeSpan FixedClock::CurrentUtcOffset() const {
    const std::lock_guard lock(mutex_);
    return utcOffset_;
}

TimeSpan FixedClock::BaseUtcOffset() const {
    const std::lock_guard lock(mutex_);
    return baseUtcOffset_;
}

void FixedClock::SetUtcOffsets(TimeSpan current, TimeSpan base) {
    const std::lock_guard lock(mutex_);
    utcOffset_ = current;
    baseUtcOffset_ = base;
}

void FixedClock::Set(DateTime localNow) {
    const std::lock_guard lock(mutex_);
    localNow_ = DateTime::SpecifyKind(localNow, DateTimeKind::Local);
}

void FixedClock::Advance(TimeSpan by) {
    const std::lock_guard lock(mutex_);
    localNow_ = localNow_ + by;
}

TimeSpan LocalUtcOffsetNow() {
    return CurrentSource()->CurrentUtcOffset();
}

TimeSpan LocalBaseUtcOffset() {
    return CurrentSource()->BaseUtcOffset();
}

DateTime DateTime::Now() {
    return DateTime::SpecifyKind(CurrentSource()->LocalNow(), DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
    return DateTime::SpecifyKind(CurrentSource()->UtcNow(), DateTimeKind::Utc);
}

}  // namespace sys
