/*
 * Checks the game's clock, which is the device's time plus a debug offset or, once a snapshot is
 * restored, the snapshot's time running on from the restore. The fixture fixes the device at 13:05
 * with no offset, and tests then move it, set an offset or write the snapshot's two preference
 * keys. The clock follows such changes at the next read, so no call is needed to refresh it. The
 * final test covers the clock with no engine running.
 */
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/ScopedClockSource.h"
#include "tests/util/time/DeviceClockAndPrefs.h"
#include "util/time/NTimeManager.h"
#include "util/time/TimeUtils.h"

namespace {

using engine::PlayerPrefs;
using Quillmoss::TimeManager::NTimeManager;
using sys::TimeSpan;

class GameClockTest : public DeviceClockAndPrefs {
protected:
    // Writes what snapshot mode reads: the game's time in the snapshot and the device's time at
    // the restore. The game's now is then the first plus the device time that has passed since the
    // second.
    void RestoreSnapshot(sys::DateTime gameTime, sys::DateTime restoredAt) {
        PlayerPrefs::SetString(NTimeManager::SnapShotDateTimeKey, gameTime.ToString());
        PlayerPrefs::SetString(NTimeManager::SnapShotRealTimeKey, restoredAt.ToString());
    }
};

TEST_F(GameClockTest, WithoutSnapshotOrOffsetItIsTheDevice) {
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2026, 12, 18, 13, 5, 0));
    EXPECT_EQ(NTimeManager::Today(), Local(2026, 12, 18));
    EXPECT_EQ(NTimeManager::SnapShotTime(), sys::DateTime::MinValue);
    // With no restore time stored, the device's present time stands in for it.
    EXPECT_EQ(NTimeManager::SnapShotRealTime(), Local(2026, 12, 18, 13, 5, 0));
}

struct OffsetCase {
    TimeSpan offset;
    sys::DateTime now;
    sys::DateTime today;
};

class GameClockOffsetTest : public GameClockTest, public testing::WithParamInterface<OffsetCase> {};

// Only the offset's days component moves Today, and a negative span's days count toward zero.
TEST_P(GameClockOffsetTest, AddsTheOffsetToNowAndItsWholeDaysToToday) {
    NTimeManager::OverwriteCurrentTime(GetParam().offset);
    EXPECT_EQ(NTimeManager::OverwrittenTime(), GetParam().offset);
    EXPECT_EQ(NTimeManager::CurrentTime(), GetParam().now);
    EXPECT_EQ(NTimeManager::Today(), GetParam().today);
}

// With an offset of 23 hours, now moves to 12:05 on the 19th, but the days component is 0 and
// today stays the 18th. Minus 14 hours reaches 23:05 on the 17th, and today again stays the 18th.
INSTANTIATE_TEST_SUITE_P(
    Offsets, GameClockOffsetTest,
    testing::Values(OffsetCase{TimeSpan(1, 5, 0, 0), Local(2026, 12, 19, 18, 5, 0), Local(2026, 12, 19)},
                    OffsetCase{-TimeSpan(1, 5, 0, 0), Local(2026, 12, 17, 8, 5, 0), Local(2026, 12, 17)},
                    OffsetCase{TimeSpan(0, 23, 0, 0), Local(2026, 12, 19, 12, 5, 0), Local(2026, 12, 18)},
                    OffsetCase{-TimeSpan(0, 14, 0, 0), Local(2026, 12, 17, 23, 5, 0), Local(2026, 12, 18)}));

TEST_F(GameClockTest, ASnapshotRunsOnAtTheDevicePace) {
    const sys::DateTime taken = Local(2025, 3, 2, 9, 0, 0);
    RestoreSnapshot(taken, clock->LocalNow());
    // The restore happens at the device's present moment, so no time has passed yet.
    EXPECT_EQ(NTimeManager::CurrentTime(), taken);

    clock->Advance(TimeSpan(0, 10, 0));
    EXPECT_EQ(NTimeManager::CurrentTime(), taken + TimeSpan(0, 10, 0));

    NTimeManager::OverwriteCurrentTime(TimeSpan(2, 0, 0));
    // The offset comes on top of the time passed: ten minutes on the device and two hours of
    // offset.
    EXPECT_EQ(NTimeManager::CurrentTime(), taken + TimeSpan(2, 10, 0));
}

TEST_F(GameClockTest, InSnapshotModeTodayCountsDeviceDaysFromTheRestore) {
    // Restored at 23:00 from a snapshot taken at 01:00: one device hour later it is a new device day, so the
    // game's today moves on a day although CurrentTime is only 02:00 of the snapshot's day.
    clock->Set(Local(2026, 12, 18, 23, 0, 0));
    // The clock was set first, so the restore is recorded at 23:00 and the next hour crosses
    // midnight on the device.
    RestoreSnapshot(Local(2025, 3, 2, 1, 0, 0), clock->LocalNow());
    clock->Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2025, 3, 2, 2, 0, 0));
    EXPECT_EQ(NTimeManager::Today(), Local(2025, 3, 3));

    NTimeManager::OverwriteCurrentTime(TimeSpan(2, 20, 0, 0));
    // Today was the 3rd, and the offset's two whole days make it the 5th; its 20 hours don't
    // count.
    EXPECT_EQ(NTimeManager::Today(), Local(2025, 3, 5));
}

TEST_F(GameClockTest, SnapshotModeEndsWhenItsKeyIsDeleted) {
    RestoreSnapshot(Local(2025, 3, 2, 9, 0, 0), clock->LocalNow());
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2025, 3, 2, 9, 0, 0));
    // The key with the game's time alone switches the mode: the restore time is still stored and
    // has no effect without it.
    PlayerPrefs::DeleteKey(NTimeManager::SnapShotDateTimeKey);
    EXPECT_EQ(NTimeManager::CurrentTime(), clock->LocalNow());
}

TEST_F(GameClockTest, WithoutARestoreTimeTheSnapshotStandsStill) {
    PlayerPrefs::SetString(NTimeManager::SnapShotDateTimeKey, Local(2025, 3, 2, 9, 0, 0).ToString());
    clock->Advance(TimeSpan(5, 0, 0));
    // The missing restore time is taken as the present at each read, so the time passed is zero
    // however far the device moves.
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2025, 3, 2, 9, 0, 0));
}

TEST_F(GameClockTest, AKeyThatHoldsNoDateMeansNoSnapshotWithOneWarning) {
    engine::LogCapture log;
    // An absent key is the normal case and must not warn; only the unreadable text below does.
    EXPECT_EQ(NTimeManager::CurrentTime(), clock->LocalNow());
    PlayerPrefs::SetString(NTimeManager::SnapShotDateTimeKey, "not a date");
    EXPECT_EQ(NTimeManager::CurrentTime(), clock->LocalNow());
    EXPECT_EQ(NTimeManager::Today(), Local(2026, 12, 18));
    EXPECT_EQ(NTimeManager::SnapShotTime(), sys::DateTime::MinValue);
    // Three reads have met the same bad text by now, and it is reported once.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not a date"));

    RestoreSnapshot(Local(2025, 3, 2, 9, 0, 0), clock->LocalNow());
    PlayerPrefs::SetString(NTimeManager::SnapShotRealTimeKey, "13:99");
    // An unreadable restore time is treated differently from a missing one: the snapshot is given
    // up as a whole instead of standing still.
    EXPECT_EQ(NTimeManager::CurrentTime(), clock->LocalNow());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "13:99"));

    // Once the key reads well again, the same bad text is reported anew.
    PlayerPrefs::DeleteKey(NTimeManager::SnapShotDateTimeKey);
    (void)NTimeManager::CurrentTime();
    PlayerPrefs::SetString(NTimeManager::SnapShotDateTimeKey, "not a date");
    (void)NTimeManager::CurrentTime();
    // The three are the first bad date, the bad restore time, and the bad date again after its key
    // was deleted and read in between.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
}

TEST_F(GameClockTest, TheSmallestDateInTheKeyIsNoSnapshot) {
    // The smallest date is what stands for having no snapshot, so storing it can't start the mode,
    // whatever the restore time says.
    RestoreSnapshot(sys::DateTime::MinValue, Local(2020, 1, 1));
    EXPECT_EQ(NTimeManager::CurrentTime(), clock->LocalNow());
}

TEST_F(GameClockTest, AnOffsetPastTheCalendarsEndSaturates) {
    NTimeManager::OverwriteCurrentTime(TimeSpan::MaxValue);
    // The sum would leave the calendar, so it stops at the last date instead of wrapping or
    // throwing; the smallest offset stops at the first date in the same way.
    EXPECT_EQ(NTimeManager::CurrentTime().Ticks(), sys::DateTime::MaxValue.Ticks());
    NTimeManager::OverwriteCurrentTime(TimeSpan::MinValue);
    EXPECT_EQ(NTimeManager::CurrentTime().Ticks(), sys::DateTime::MinValue.Ticks());
}

TEST_F(GameClockTest, TimeHasPassedAtAndBeforeTheGameNow) {
    NTimeManager::OverwriteCurrentTime(TimeSpan(1, 0, 0));
    // The offset makes the game's now 14:05:00, and that very moment counts as passed. 13:30 has
    // passed for the game but not for the device, and one second after now has not passed.
    EXPECT_TRUE(Railwick::TimeUtils::TimeHasPassed(Local(2026, 12, 18, 14, 5, 0)));
    EXPECT_TRUE(Railwick::TimeUtils::TimeHasPassed(Local(2026, 12, 18, 13, 30, 0)));
    EXPECT_FALSE(Railwick::TimeUtils::TimeHasPassed(Local(2026, 12, 18, 14, 5, 1)));
}

// The offset and the snapshot belong to the run: a read on another thread would race the main thread's.
TEST_F(GameClockTest, ReadsOffTheMainThreadFailLoudly) {
    std::string failure;
    // The exception is caught inside the thread, since one that escapes a thread ends the program.
    // Joining before the check makes the message ready to read.
    std::thread([&failure] {
        try {
            (void)NTimeManager::CurrentTime();
        } catch (const std::logic_error& error) {
            failure = error.what();
        }
    }).join();
    // If nothing was thrown, the text stays empty and the search fails the test.
    EXPECT_NE(failure.find("main thread"), std::string::npos);
}

// With no run there is no snapshot and no offset to read, and no offset to set.
TEST(GameClockWithoutEngineTest, ItIsTheDevicesClock) {
    // This replaces the device clock alone, and the test uses no fixture because the fixture would
    // start an engine.
    const ScopedClockSource deviceClock{Local(2026, 12, 18, 13, 5, 0)};
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2026, 12, 18, 13, 5, 0));
    EXPECT_EQ(NTimeManager::Today(), Local(2026, 12, 18));
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan::Zero);
    // Reading the offset without an engine gives zero, but setting it has to fail, since the value
    // would otherwise be lost unnoticed.
    EXPECT_THROW(NTimeManager::OverwriteCurrentTime(TimeSpan(1, 0, 0)), std::logic_error);
}

}  // namespace
