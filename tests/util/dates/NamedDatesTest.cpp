/*
 * Exercises two process-wide stores that map a name to a date and keep both in PlayerPrefs. Each
 * store writes a numbered list of names under its own prefix, starting at 0, and writes each date
 * as text under the bare name, so the two stores share one key space for dates. Updating saves at
 * once, and loading walks the numbers upward and rebuilds the in-memory map. Most tests therefore
 * change the preferences directly, reload, and check which names survive and which keys a later
 * save leaves behind.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/util/time/DeviceClockAndPrefs.h"
#include "util/dates/DateEvents.h"
#include "util/dates/DatesManager.h"

namespace {

using engine::PlayerPrefs;
using Tessel_Framework::DatesManager;

// Both stores are process-wide: each test starts them over from its own fresh preference store.
class NamedDatesTest : public DeviceClockAndPrefs {
protected:
    // The base constructor runs before this body, so both loads read this test's preferences.
    // Without them, names held in memory from the preceding test would still be there.
    NamedDatesTest() {
        DateEvents::LoadDateData();
        DatesManager::LoadData();
    }

    // Writes only the numbered names, not their dates. Callers store the dates separately and can
    // leave some out to build an index entry whose date is missing.
    static void WriteIndex(std::string_view prefix, std::initializer_list<const char*> names) {
        int index = 0;
        for (const char* name : names) {
            PlayerPrefs::SetString(std::string(prefix) + std::to_string(index++), name);
        }
    }

    // Two different dates, so a mixed-up entry shows. The second has non-zero minutes and seconds,
    // which makes every field of the stored text visible.
    const sys::DateTime deal = Local(2026, 12, 20, 10, 0, 0);
    const sys::DateTime shuffle = Local(2026, 12, 18, 9, 30, 15);
};

TEST_F(NamedDatesTest, ANameNeverStoredGivesTheSmallestDate) {
    // MinValue doubles as the "not found" answer, and asking for an unknown name is no error.
    EXPECT_EQ(DateEvents::GetDate("VELLOP_DealTime"), sys::DateTime::MinValue);
    EXPECT_EQ(DatesManager::GetDate("LastShuffle"), sys::DateTime::MinValue);
}

TEST_F(NamedDatesTest, UpdatesWriteTheIndexAndTheDatesAndReadBack) {
    DateEvents::UpdateDatePair("VELLOP_DealTime", deal);
    DateEvents::UpdateDatePair("Other", shuffle);
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_0"), "VELLOP_DealTime");
    EXPECT_EQ(PlayerPrefs::GetString("SavedTime_Key_1"), "Other");
    EXPECT_EQ(PlayerPrefs::GetString("VELLOP_DealTime"), "2026-12-20 10:00:00.0000000");
    EXPECT_EQ(PlayerPrefs::GetString("Other"), "2026-12-18 09:30:15.0000000");

    // Reloading discards the values held in memory, so the two reads below prove that the stored
    // text parses back to the same date.
    DateEvents::LoadDateData();
    EXPECT_EQ(DateEvents::GetDate("VELLOP_DealTime"), deal);
    EXPECT_EQ(DateEvents::GetDate("Other"), shuffle);

    DatesManager::UpdateDate("LastShuffle", shuffle);
    // The number is 0 although the other store already holds two names, because each prefix counts
    // on its own.
    EXPECT_EQ(PlayerPrefs::GetString("SavedDateKey_0"), "LastShuffle");
    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("LastShuffle"), shuffle);
}

TEST_F(NamedDatesTest, UpdatingANameReplacesItsDateInPlace) {
    DatesManager::UpdateDate("a", deal);
    DatesManager::UpdateDate("b", deal);
    DatesManager::UpdateDate("a", shuffle);
    EXPECT_EQ(PlayerPrefs::GetString("SavedDateKey_0"), "a");
    EXPECT_EQ(PlayerPrefs::GetString("SavedDateKey_1"), "b");
    // The second update of "a" must not append, so two names use numbers 0 and 1 only.
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedDateKey_2"));
    EXPECT_EQ(DatesManager::GetDate("a"), shuffle);
}

TEST_F(NamedDatesTest, ANameWhoseKeyIsGoneIsSkippedAndItsIndexDropped) {
    DatesManager::UpdateDate("a", deal);
    DatesManager::UpdateDate("b", deal);
    DatesManager::UpdateDate("c", shuffle);
    // Removes just the date; number 1 in the index still says "b" until the next save.
    PlayerPrefs::DeleteKey("b");

    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("b"), sys::DateTime::MinValue);
    // After the load the list is "a", "c". This update saves it, moving "c" from number 2 to
    // number 1 and dropping number 2.
    DatesManager::UpdateDate("a", shuffle);
    EXPECT_EQ(PlayerPrefs::GetString("SavedDateKey_0"), "a");
    EXPECT_EQ(PlayerPrefs::GetString("SavedDateKey_1"), "c");
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedDateKey_2"));
    // Dropping number 2, which used to name "c", must not take the date of "c" with it.
    EXPECT_EQ(PlayerPrefs::GetString("c"), "2026-12-18 09:30:15.0000000");
}

// The list shrank by two since the last save: the stale tail names "D", which was just written again.
TEST_F(NamedDatesTest, ShrinkingByTwoLosesNoLiveDate) {
    // "B" and "C" get no dates, so loading keeps "A" and "D". Saving writes those as numbers 0 and
    // 1, which leaves 2 ("C") and 3 ("D") to be removed as index keys only.
    WriteIndex(DateEvents::IndexPrefix, {"A", "B", "C", "D"});
    PlayerPrefs::SetString("A", deal.ToString());
    PlayerPrefs::SetString("D", shuffle.ToString());

    DateEvents::LoadDateData();
    DateEvents::SaveDates();
    EXPECT_EQ(PlayerPrefs::GetString("D"), "2026-12-18 09:30:15.0000000");
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedTime_Key_2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedTime_Key_3"));

    DateEvents::LoadDateData();
    EXPECT_EQ(DateEvents::GetDate("A"), deal);
    EXPECT_EQ(DateEvents::GetDate("D"), shuffle);
}

// A stale index must not later pick up a key that someone else wrote under its name and then rewrite it.
TEST_F(NamedDatesTest, AStaleIndexNeverRewritesAnotherOwnersKey) {
    DateEvents::UpdateDatePair("A", deal);
    DateEvents::UpdateDatePair("X", deal);
    PlayerPrefs::DeleteKey("X");
    DateEvents::LoadDateData();
    // This save is the step that matters: it trims number 1, which still names "X".
    DateEvents::UpdateDatePair("A", deal);

    // The other store now writes its own date under the same bare key "X". Had number 1 survived,
    // the next load would take that date as its own.
    DatesManager::UpdateDate("X", shuffle);
    DateEvents::LoadDateData();
    EXPECT_EQ(DateEvents::GetDate("X"), sys::DateTime::MinValue);
    // An update saves the whole list, so an adopted "X" would be written again here.
    DateEvents::UpdateDatePair("A", shuffle);
    EXPECT_EQ(PlayerPrefs::GetString("X"), "2026-12-18 09:30:15.0000000");
}

TEST_F(NamedDatesTest, ARepeatedNameKeepsItsFirstEntryAndTheWalkStopsAtAGap) {
    WriteIndex(DatesManager::IndexPrefix, {"a", "a", "b"});
    // Number 3 is left unset on purpose. The walk ends there, so "c" is not found although its
    // index entry and its date both exist.
    PlayerPrefs::SetString("SavedDateKey_4", "c");
    PlayerPrefs::SetString("a", deal.ToString());
    PlayerPrefs::SetString("b", shuffle.ToString());
    PlayerPrefs::SetString("c", shuffle.ToString());

    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("a"), deal);
    EXPECT_EQ(DatesManager::GetDate("b"), shuffle);
    EXPECT_EQ(DatesManager::GetDate("c"), sys::DateTime::MinValue);
}

TEST_F(NamedDatesTest, ADateTextThatIsNoDateIsSkippedWithAnError) {
    engine::LogCapture log;
    // The unreadable entry comes first, so finding "fine" shows that loading carries on past it.
    WriteIndex(DateEvents::IndexPrefix, {"broken", "fine"});
    PlayerPrefs::SetString("broken", "yesterday-ish");
    PlayerPrefs::SetString("fine", deal.ToString());

    DateEvents::LoadDateData();
    EXPECT_EQ(DateEvents::GetDate("broken"), sys::DateTime::MinValue);
    EXPECT_EQ(DateEvents::GetDate("fine"), deal);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "yesterday-ish"));
}

TEST_F(NamedDatesTest, AddDatePairAddsOnlyNewNamesAndSavesNothing) {
    engine::LogCapture log;
    DateEvents::AddDatePair("fresh", "2026-12-24 18:00:00.0000000");
    // Adding a name that is present leaves the first date in place, unlike an update, which
    // replaces it.
    DateEvents::AddDatePair("fresh", "2027-01-01 00:00:00.0000000");
    DateEvents::AddDatePair("bad", "soon");
    EXPECT_EQ(DateEvents::GetDate("fresh"), Local(2026, 12, 24, 18, 0, 0));
    EXPECT_EQ(DateEvents::GetDate("bad"), sys::DateTime::MinValue);
    // Neither the date nor the index is written; the added pair lives in memory only.
    EXPECT_FALSE(PlayerPrefs::HasKey("fresh"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedTime_Key_0"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "soon"));
}

TEST_F(NamedDatesTest, DateTextsAreTheCulturesGeneralForm) {
    EXPECT_EQ(DateEvents::DateToString(shuffle), "2026-12-18 09:30:15.0000000");
    EXPECT_EQ(DateEvents::StringToDate("2026-12-18 09:30:15.0000000"), shuffle);
    // Capture starts after the successful parse, so the count covers the failing call alone: one
    // error, with MinValue as the result.
    engine::LogCapture log;
    EXPECT_EQ(DateEvents::StringToDate("??"), sys::DateTime::MinValue);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(NamedDatesTest, OnceLoadedTheStoresServeFromMemory) {
    PlayerPrefs::SetString("SavedDateKey_0", "late");
    PlayerPrefs::SetString("late", deal.ToString());
    EXPECT_EQ(DatesManager::GetDate("late"), sys::DateTime::MinValue);  // loaded before the key was written
    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("late"), deal);
}

}  // namespace
