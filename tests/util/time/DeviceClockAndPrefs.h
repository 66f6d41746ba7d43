#pragma once

#include <gtest/gtest.h>

#include "platform/sys/DeviceClock.h"
#include "tests/support/EngineHarness.h"
#include "util/time/NTimeManager.h"

inline sys::DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return sys::DateTime(year, month, day, hour, minute, second, sys::DateTimeKind::Local);
}

// A fresh engine with a memory preference store and a device clock fixed at 2026-12-18 13:05:00 that moves
// only when a test moves it, for tests of the clock's static side and of what stands on it without running
// frames.
class DeviceClockAndPrefs : public testing::Test {
protected:
    static EngineHarness::Options StillClock() {
        EngineHarness::Options options;
        options.clockFollowsFrames = false;
        return options;
    }

    EngineHarness harness{StillClock()};
    sys::FixedClock* const clock = &harness.Clock();
};
