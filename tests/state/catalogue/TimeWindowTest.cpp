/*
 * Checks time windows on three levels: a single window against a date, a condition that joins
 * several windows and keeps its last answer, and a modifier fed by the game clock. The order of
 * calls matters, because an evaluation can replace the kept answer that the next lines read
 * through FinishDate, RetryDate or TicksToConclude. The last two tests shift the shared game clock
 * instead of passing fixed dates.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/sys/DateTime.h"
#include "platform/sys/TimeSpan.h"
#include "state/catalogue/Modifier.h"
#include "state/catalogue/NEconomyModifier.h"
#include "state/catalogue/NTimeModifier.h"
#include "state/catalogue/NewGenericTimeInfo.h"
#include "tests/state/inventory/InventoryFixture.h"
#include "util/time/NTimeManager.h"

namespace {

using Quillmoss::Inventory::Modifier;
using Quillmoss::Inventory::NEconomyModifier;
using Quillmoss::Inventory::NewGenericTimeInfo;
using Quillmoss::Inventory::NTimeModifier;
using Quillmoss::TimeManager::NTimeManager;
using sys::DateTime;

// 2026-12-18 is a Friday; 2027 has no 29 February, 2028 has one.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second);
}

// One row: a window whose two ends both count, the date to test, and the two results of Evaluate,
// its return value and the number it writes to its second argument.
struct WindowCase {
    Modifier kind;
    std::int32_t from;
    std::int32_t to;
    DateTime date;
    bool holds;
    std::int32_t diference;
};

// Hours, days and dates wrap when from exceeds to. While such a window holds, the number is the
// units left: 22..2 at 22:00 gives 2 - 22 + 24 = 4. Outside, it is minus the units since from:
// 03:00 gives -(3 - 22 + 24) = -5. The year rows count differently: 2026 - 2030 = -4 inside and
// 2031 - 2020 = 11 outside.
TEST(TimeWindowTest, EachKindTestsItsPartOfTheDate) {
    // Days count from Sunday as 0, so 2027-02-28 lies in 5..1 but not in 1..5. Dates are numbered
    // as in a leap year: 1 March is 61 in 2027 as in 2028, and 31 December 2026 is 366.
    const WindowCase cases[] = {
        {Modifier::hour, 22, 2, At(2026, 12, 18, 1, 30), true, 1},
        {Modifier::hour, 22, 2, At(2026, 12, 18, 22, 0), true, 4},
        {Modifier::hour, 22, 2, At(2026, 12, 18, 3, 0), false, -5},
        {Modifier::hour, 9, 17, At(2026, 12, 18, 17, 59), true, 0},
        {Modifier::day, 1, 5, At(2026, 12, 18), true, 0},
        {Modifier::day, 1, 5, At(2027, 2, 28), false, -6},
        {Modifier::day, 5, 1, At(2027, 2, 28), true, 1},
        {Modifier::date, 60, 60, At(2028, 2, 29), true, 0},
        {Modifier::date, 60, 60, At(2027, 3, 1), false, -1},
        {Modifier::date, 61, 61, At(2027, 3, 1), true, 0},
        {Modifier::date, 61, 61, At(2028, 3, 1), true, 0},
        {Modifier::date, 366, 366, At(2026, 12, 31), true, 0},
        {Modifier::date, 359, 10, At(2027, 1, 1), true, 9},
        {Modifier::year, 2020, 2030, At(2026, 6, 1), true, -4},
        {Modifier::year, 2020, 2030, At(2031, 6, 1), false, 11},
        {Modifier::none, 0, 1, At(2026, 6, 1), false, 0},
    };
    for (const WindowCase& c : cases) {
        // No row expects 99, so a kind that left the argument unwritten would fail the second
        // check.
        std::int32_t diference = 99;
        EXPECT_EQ(NewGenericTimeInfo(c.kind, c.from, c.to).Evaluate(c.date, diference), c.holds)
            << static_cast<int>(c.kind) << " " << c.from << ".." << c.to << " at " << c.date.ToString();
        EXPECT_EQ(diference, c.diference) << static_cast<int>(c.kind) << " at " << c.date.ToString();
    }
}

// The last hour counts whole, so 22..2 ends at 02:59:59. The failure at 03:00 is kept until 04:00,
// although the window opens again at 22:00.
TEST(TimeWindowTest, AHoldingConditionIsKeptToTheWindowsEndAndAFailingOneToTheNextHour) {
    NTimeModifier condition;
    condition.AddHours(22, 2);

    EXPECT_TRUE(condition.Evaluate(At(2026, 12, 18, 1, 30)));
    EXPECT_EQ(condition.FinishDate(), At(2026, 12, 18, 2, 59, 59));
    EXPECT_EQ(condition.TicksToConclude(At(2026, 12, 18, 1, 30)),
              (At(2026, 12, 18, 2, 59, 59) - At(2026, 12, 18, 1, 30)).Ticks());

    EXPECT_FALSE(condition.Evaluate(At(2026, 12, 18, 3, 0)));
    EXPECT_EQ(condition.RetryDate(), At(2026, 12, 18, 4, 0));
    EXPECT_FALSE(condition.Evaluate(At(2026, 12, 18, 3, 59, 59)));
    EXPECT_TRUE(condition.Evaluate(At(2026, 12, 18, 22, 0)));
}

// A kept answer never covers a date before the one it was computed for.
TEST(TimeWindowTest, AnEarlierDateIsEvaluatedAgain) {
    NTimeModifier condition;
    condition.AddHours(22, 2);

    EXPECT_TRUE(condition.Evaluate(At(2026, 12, 18, 1, 30)));
    // This date is before the kept end of 02:59:59 on the 18th, so a check against the end alone
    // would still answer true.
    EXPECT_FALSE(condition.Evaluate(At(2026, 12, 17, 21, 0)));

    EXPECT_FALSE(condition.Evaluate(At(2026, 12, 18, 3, 0)));
    EXPECT_TRUE(condition.Evaluate(At(2026, 12, 18, 2, 30)));
}

// At 23:00 on Friday the hours would run to 02:59:59 on Saturday, but day 5 ends at midnight, and
// the earlier end is the one kept. Saturday 01:00 fits the hours and fails on the day.
TEST(TimeWindowTest, TheKeptAnswerEndsWhereTheFirstKindStopsHolding) {
    NTimeModifier fridayNights;
    fridayNights.AddHours(22, 2);
    fridayNights.AddDays(5, 5);

    EXPECT_TRUE(fridayNights.Evaluate(At(2026, 12, 18, 23, 0)));
    EXPECT_EQ(fridayNights.FinishDate(), At(2026, 12, 18, 23, 59, 59));
    EXPECT_FALSE(fridayNights.Evaluate(At(2026, 12, 19, 1, 0)));
}

// The dates here lie weeks after the game clock's now: the kept answer is measured from the date asked for.
TEST(TimeWindowTest, ADayOfYearWindowEndsOnItsLastRealDay) {
    NTimeModifier lateFebruary;
    // 55..65 is 24 February to 5 March. From 28 February, number 59, six numbers remain, but 2027
    // has no day 60, so the end is five real days away; in 2028 it is six.
    lateFebruary.AddDates(55, 65);
    EXPECT_TRUE(lateFebruary.Evaluate(At(2027, 2, 28, 12, 0)));
    EXPECT_EQ(lateFebruary.FinishDate(), At(2027, 3, 5, 23, 59, 59));
    EXPECT_FALSE(lateFebruary.Evaluate(At(2027, 3, 6, 0, 0)));
    EXPECT_TRUE(lateFebruary.Evaluate(At(2028, 2, 28, 12, 0)));
    EXPECT_EQ(lateFebruary.FinishDate(), At(2028, 3, 5, 23, 59, 59));

    NTimeModifier newYear;
    newYear.AddDates(359, 10);
    EXPECT_TRUE(newYear.Evaluate(At(2026, 12, 25, 8, 0)));
    EXPECT_EQ(newYear.FinishDate(), At(2027, 1, 10, 23, 59, 59));
    EXPECT_TRUE(newYear.Evaluate(At(2027, 1, 10, 8, 0)));
    EXPECT_EQ(newYear.FinishDate(), At(2027, 1, 10, 23, 59, 59));
}

// Before its last year a year window sets no end, so every call evaluates it again.
TEST(TimeWindowTest, AYearWindowIsKeptOnlyInItsLastYearToThatYearsEnd) {
    NTimeModifier twenties;
    twenties.AddYears(2020, 2030);
    for (const DateTime before : {At(2025, 6, 1), At(2029, 12, 31, 23, 0)}) {
        EXPECT_TRUE(twenties.Evaluate(before));
        EXPECT_EQ(twenties.FinishDate(), DateTime::MinValue) << before.ToString();
        EXPECT_EQ(twenties.TicksToConclude(before), 0);
    }
    EXPECT_TRUE(twenties.Evaluate(At(2030, 6, 1)));
    EXPECT_EQ(twenties.FinishDate(), At(2030, 12, 31, 23, 59, 59));
    EXPECT_FALSE(twenties.Evaluate(At(2031, 1, 1)));

    NTimeModifier eveningsThisDecade;
    // The year window gives no end in 2025, so the hours alone decide how long the answer is kept.
    eveningsThisDecade.AddYears(2020, 2030);
    eveningsThisDecade.AddHours(18, 22);
    EXPECT_TRUE(eveningsThisDecade.Evaluate(At(2025, 6, 1, 19, 0)));
    EXPECT_EQ(eveningsThisDecade.FinishDate(), At(2025, 6, 1, 22, 59, 59));
}

TEST(TimeWindowTest, WithoutWindowsTheConditionAlwaysHoldsWithNoEnd) {
    const NTimeModifier always;
    EXPECT_TRUE(always.Evaluate(At(2026, 12, 18)));
    EXPECT_EQ(always.FinishDate(), DateTime::MinValue);
    // Zero ticks here means that no end is known, not that the condition is about to fail.
    EXPECT_EQ(always.TicksToConclude(At(2026, 12, 18)), 0);
}

// The answer from 13:00 would last to 17:59:59, and the later failure at 13:01 to 14:00. Both
// following dates fall inside those spans, so a kept answer that survived an edit would show.
TEST(TimeWindowTest, EditingTheWindowsForgetsTheKeptAnswer) {
    NTimeModifier condition;
    condition.AddHours(9, 17);
    EXPECT_TRUE(condition.Evaluate(At(2026, 12, 18, 13, 0)));

    EXPECT_TRUE(condition.ChangeHours(0, 20, 21));
    EXPECT_FALSE(condition.Evaluate(At(2026, 12, 18, 13, 1)));
    EXPECT_EQ(condition.Lapses().front().FromLapse(), 20);

    EXPECT_FALSE(condition.ChangeDays(1, 0, 6));
    EXPECT_FALSE(condition.RemoveLapse(1));
    EXPECT_TRUE(condition.RemoveLapse(0));
    EXPECT_TRUE(condition.Evaluate(At(2026, 12, 18, 13, 2)));
}

using GameClockWindowTest = InventoryFixture;

TEST_F(GameClockWindowTest, MovingTheGameClockMovesTheWindow) {
    NEconomyModifier officeHours;
    officeHours.timeLapse.AddHours(9, 17);
    ASSERT_EQ(NTimeManager::CurrentTime(), DateTime(2026, 12, 18, 13, 5, 0, sys::DateTimeKind::Local));

    EXPECT_TRUE(officeHours.Evaluate(NTimeManager::CurrentTime()));
    // The span is an offset from the base time, not from the previous offset: 13:05 becomes 21:05,
    // and the empty span below returns to 13:05.
    NTimeManager::OverwriteCurrentTime(sys::TimeSpan::FromHours(8));
    EXPECT_FALSE(officeHours.Evaluate(NTimeManager::CurrentTime()));
    NTimeManager::OverwriteCurrentTime(sys::TimeSpan{});
    EXPECT_TRUE(officeHours.Evaluate(NTimeManager::CurrentTime()));
}

TEST_F(GameClockWindowTest, AYearWindowStartsAtTheGameClocksYear) {
    EXPECT_EQ(NewGenericTimeInfo(Modifier::year).FromLapse(), 2026);
    // 18 December 2026 plus 30 days is 17 January 2027, so a year window built now starts and ends
    // in 2027.
    NTimeManager::OverwriteCurrentTime(sys::TimeSpan::FromDays(30));
    const NewGenericTimeInfo nextYear(Modifier::year);
    EXPECT_EQ(nextYear.FromLapse(), 2027);
    EXPECT_EQ(nextYear.ToLapse(), 2027);

    const NewGenericTimeInfo days(Modifier::day);
    EXPECT_EQ(days.FromLapse(), 0);
    EXPECT_EQ(days.ToLapse(), 1);
    EXPECT_EQ(NewGenericTimeInfo().LapseType(), Modifier::hour);
}

}  // namespace
