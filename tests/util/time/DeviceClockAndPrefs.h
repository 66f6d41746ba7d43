#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/sys/DeviceClock.h"
#include "tests/support/EngineHarness.h"
#include "util/time/NTimeManager.h"

inline sys::DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return sys::DateTime(year, month, day, hour, minute, second, sys::DateTimeKind::Local);
}

// A fresh engine (a memory preference store, a fixed device clock at 2026-12-18 13:05:00) and no debug
// offset, for tests of the clock's static side and of what stands on it without running frames.
class DeviceClockAndPrefs : public testing::Test {
protected:
    DeviceClockAndPrefs() { Quillmoss::TimeManager::NTimeManager::OverwriteCurrentTime(sys::TimeSpan::Zero); }
    ~DeviceClockAndPrefs() override {
        Quillmoss::TimeManager::NTimeManager::OverwriteCurrentTime(sys::TimeSpan::Zero);
    }

    EngineHarness harness;
    sys::FixedClock* const clock = &harness.Clock();
};
