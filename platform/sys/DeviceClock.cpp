#include "platform/sys/DeviceClock.h"

#include <atomic>
#include <chrono>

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

// The clock is process-wide by nature (DateTime::Now is static), hence this one shared slot.
std::atomic<std::shared_ptr<const ClockSource>>& InstalledSource() {
    static std::atomic<std::shared_ptr<const ClockSource>> source{std::make_shared<const SystemClock>()};
    return source;
}

std::shared_ptr<const ClockSource> CurrentSource() {
    return InstalledSource().load(std::memory_order_acquire);
}

}  // namespace

void SetClockSource(std::shared_ptr<const ClockSource> source) {
    if (!source) {
        source = std::make_shared<const SystemClock>();
    }
    InstalledSource().store(std::move(source), std::memory_order_release);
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
