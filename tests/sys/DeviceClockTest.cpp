/*
 * Checks that DateTime::Now, Today and UtcNow all read one replaceable clock source shared by the
 * whole process. Tests install a FixedClock through SetClockSource or a scoped
 * ClockSourceOverride, then compare what DateTime reports. A null source stands for the system
 * clock. Because the source is shared state, the fixture has to undo each test's changes.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sys/DeviceClock.h"
#include "tests/sys/Printers.h"

namespace sys {
namespace {

// Whatever a test installs goes when the test ends.
class DeviceClockTest : public ::testing::Test {
private:
    // Built before the test body and destroyed after it, so the earlier source returns even when
    // an ASSERT leaves the body early.
    ClockSourceOverride clockBefore_{nullptr};
};

TEST_F(DeviceClockTest, FixedClockDrivesNowTodayAndUtcNow) {
    // The second argument is the offset from UTC: 13:05 local minus 2:00 gives the 11:05 expected
    // from UtcNow.
    auto clock = std::make_shared<FixedClock>(DateTime(2026, 12, 18, 13, 5, 0), TimeSpan(2, 0, 0));
    SetClockSource(clock);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 18, 13, 5, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 18));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 18, 11, 5, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);

    // The installed source is this same object, so moving it is seen at once. 13:05 plus 11 hours
    // is 00:05 the next day, which makes Today roll over too.
    clock->Advance(TimeSpan(11, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 19, 0, 5, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 19));
    clock->Set(DateTime(2000, 1, 1));
    EXPECT_EQ(DateTime::Now(), DateTime(2000, 1, 1));
}

TEST_F(DeviceClockTest, NullSourceRestoresTheSystemClock) {
    SetClockSource(std::make_shared<FixedClock>(DateTime(2000, 1, 1)));
    SetClockSource(nullptr);
    const auto systemSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const TimeSpan sinceEpoch = DateTime::UtcNow() - DateTime(1970, 1, 1);
    // The tolerance covers the truncation to whole seconds and the time between the two readings.
    EXPECT_NEAR(sinceEpoch.TotalSeconds(), static_cast<double>(systemSeconds), 5.0);
    EXPECT_EQ(DateTime::UtcNow().ToLocalTime().Hour(), DateTime::Now().Hour());
}

TEST_F(DeviceClockTest, AnOverridePutsBackTheSourceBeforeIt) {
    SetClockSource(std::make_shared<FixedClock>(DateTime(2000, 1, 1)));
    {
        const ClockSourceOverride inner(std::make_shared<FixedClock>(DateTime(2030, 6, 1)));
        EXPECT_EQ(DateTime::Now(), DateTime(2030, 6, 1));
    }
    EXPECT_EQ(DateTime::Now(), DateTime(2000, 1, 1));
}

TEST_F(DeviceClockTest, SystemClockHasSubSecondPrecision) {
    bool sawFraction = false;
    // One reading may happen to fall on a whole second, so up to 100 are tried and a single
    // fraction is enough.
    for (int i = 0; i < 100 && !sawFraction; ++i) {
        sawFraction = DateTime::Now().Ticks() % TimeSpan::TicksPerSecond != 0;
    }
    EXPECT_TRUE(sawFraction);
}

TEST_F(DeviceClockTest, SwappingSourcesIsSafeWhileOtherThreadsRead) {
    std::atomic<bool> stop{false};
    std::thread reader([&stop] {
        while (!stop.load()) {
            const DateTime now = DateTime::Now();
            ASSERT_GE(now.Year(), 2000);
        }
    });
    auto clock = std::make_shared<FixedClock>(DateTime(2030, 1, 1));
    for (int i = 0; i < 500; ++i) {
        // Even rounds install the fixed clock and odd rounds the system clock, so the reader meets
        // both, and sees the fixed one while it is being advanced.
        SetClockSource(i % 2 == 0 ? std::shared_ptr<const ClockSource>(clock) : nullptr);
        clock->Advance(TimeSpan(0, 0, 1));
    }
    // The reader loops until it sees this flag, so it must be set before the join.
    stop = true;
    reader.join();
}

}  // namespace
}  // namespace sys
