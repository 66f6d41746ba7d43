/*
 * Checks DateTime as a value: its range, calendar parts, arithmetic and conversion between local
 * time and UTC. Expected values are worked out in advance, and many sit at edges such as leap
 * days, month ends and the first and last tick. Results outside years 1 to 9999 must throw
 * out_of_range instead of wrapping. TryCreate is the form that reports bad fields without
 * throwing.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/sys/DateTime.h"
#include "tests/sys/Printers.h"

namespace sys {
namespace {

TEST(DateTimeTest, RangeAndParts) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    const DateTime max = DateTime::MaxValue;
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.Hour(), 23);
    EXPECT_EQ(max.Minute(), 59);
    EXPECT_EQ(max.Second(), 59);
    EXPECT_EQ(max.Millisecond(), 999);
    // A second has 10,000,000 ticks, so this remainder means that MaxValue is the very last tick
    // before year 10000.
    EXPECT_EQ(max.Ticks() % TimeSpan::TicksPerSecond, 9'999'999);

    const DateTime date(2026, 12, 18, 13, 5, 7, 250);
    EXPECT_EQ(date.Year(), 2026);
    EXPECT_EQ(date.Month(), 12);
    EXPECT_EQ(date.Day(), 18);
    // 18 December is 13 days before the end of a 365-day year: 365 - 13 = 352.
    EXPECT_EQ(date.DayOfYear(), 352);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(date.Date(), DateTime(2026, 12, 18));
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 5, 7, 250));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // 730,119 days from 1 January of year 1, times 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
}

TEST(DateTimeTest, CalendarFacts) {
    struct Case {
        int year, month, day;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The rows bracket the century rule. 1600 and 2000 divide by 400 and have 366 days; 1900 and
    // 2100 do not and have 365. So 1 March is day 31 + 28 + 1 = 60 in 1900, but day 61 in 2024.
    const Case cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},        {1600, 12, 31, DayOfWeek::Sunday, 366},
        {1900, 3, 1, DayOfWeek::Thursday, 60},  {2000, 2, 29, DayOfWeek::Tuesday, 60},
        {2000, 12, 31, DayOfWeek::Sunday, 366}, {2024, 3, 1, DayOfWeek::Friday, 61},
        {2100, 12, 31, DayOfWeek::Friday, 365}, {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.year;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year;
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
    }
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_THROW((void)DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_THROW((void)DateTime::IsLeapYear(0), std::out_of_range);
}

TEST(DateTimeTest, InvalidFieldsThrowOrGiveNone) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // One tick beyond either end of the range must be refused by the tick constructor too.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // The same date throws from the constructor above; here it gives an empty optional.
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_EQ(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999), DateTime(2024, 2, 29, 23, 59, 59, 999));
}

TEST(DateTimeTest, RealAdditionsRoundToMilliseconds) {
    // The amount is rounded to whole milliseconds, halves away from zero: 0.0004 s gives nothing,
    // 0.0005 s gives 1 ms (10,000 ticks), -0.0005 s gives -1 ms, and 1.5 ms gives 2 ms.
    const DateTime start(2026, 1, 1);
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddSeconds(0.0005), start.AddTicks(10'000));
    EXPECT_EQ(start.AddSeconds(-0.0005), start.AddTicks(-10'000));
    EXPECT_EQ(start.AddMilliseconds(1.5), start.AddTicks(20'000));
    EXPECT_EQ(start.AddDays(1.5), DateTime(2026, 1, 2, 12, 0, 0));
    EXPECT_EQ(start.AddHours(-1), DateTime(2025, 12, 31, 23, 0, 0));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2026, 1, 1, 1, 30, 0));
    EXPECT_THROW((void)start.AddDays(1e9), std::out_of_range);
    // NaN fails ordinary range comparisons, so it needs its own check to be refused.
    EXPECT_THROW((void)start.AddDays(std::nan("")), std::out_of_range);
    EXPECT_THROW((void)DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddMilliseconds(-1), std::out_of_range);
}

TEST(DateTimeTest, CalendarAdditionsClampTheDay) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The day is cut to the last one of the target month, and the time of day stays. From 31
    // January, one month gives 29 February in 2024 but 28 February in 2023. Going back 13 months
    // from January 2023 crosses two year ends and lands in December 2021.
    const Case cases[] = {
        {DateTime(2024, 1, 31, 8, 0, 0), 1, DateTime(2024, 2, 29, 8, 0, 0)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2023, 3, 31), -1, DateTime(2023, 2, 28)},
        {DateTime(2023, 1, 15), -1, DateTime(2022, 12, 15)},
        {DateTime(2023, 1, 15), -13, DateTime(2021, 12, 15)},
        {DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
        {DateTime(2023, 5, 15), 24, DateTime(2025, 5, 15)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.months;
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_THROW((void)DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW((void)DateTime(1, 1, 1).AddYears(-1), std::out_of_range);
    // 120,001 months is more than 10,000 years, so no start date could hold the result.
    EXPECT_THROW((void)DateTime(2000, 1, 1).AddMonths(120'001), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticAndComparisonIgnoreTheKind) {
    const DateTime local(2026, 12, 18, 10, 0, 0, DateTimeKind::Local);
    const DateTime plain(2026, 12, 18, 10, 0, 0);
    // Equality compares the ticks alone, so a test that cares about the kind has to check Kind()
    // separately, as the next lines do.
    EXPECT_EQ(local, plain);
    EXPECT_EQ((local + TimeSpan(1, 0, 0)).Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(local + TimeSpan(1, 0, 0) - local, TimeSpan(1, 0, 0));
    EXPECT_EQ(local - TimeSpan(0, 0, 10, 0, 0), DateTime(2026, 12, 18, 9, 50, 0));
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 2));
    // Subtracting the most negative span moves forward, far beyond the last date, and must throw
    // instead of overflowing.
    EXPECT_THROW((void)(DateTime::MinValue - TimeSpan::MinValue), std::out_of_range);
    EXPECT_EQ(DateTime::SpecifyKind(plain, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, TimeZoneConversionsRoundTrip) {
    const DateTime utc(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // A value that is already local must not be shifted by the offset a second time.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Kind(), DateTimeKind::Local);  // clamps, no throw
}

}  // namespace
}  // namespace sys
