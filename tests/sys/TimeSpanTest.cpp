/*
 * Pins down a time span stored as a signed 64-bit count of ticks, 10,000 to the millisecond. The
 * cases cover splitting into components, building from real numbers, totals, range-checked
 * arithmetic, and the text forms in both directions. Tables of cases carry the edge values, above
 * all MinValue and MaxValue, whose magnitudes differ by one tick. Results beyond that range are
 * expected to throw, or to come back empty from TryParse, and not to wrap around.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/sys/TimeSpan.h"
#include "tests/sys/Printers.h"

namespace sys {
namespace {

TEST(TimeSpanTest, ComponentsTruncateTowardZero) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
    };
    // The sign goes to each nonzero component: -90 seconds reads as -1 minute and -30 seconds, not
    // as -2 minutes and 30. A single negative tick is below a millisecond, so its components are
    // all zero.
    const Case cases[] = {
        {TimeSpan(1, 5, 0, 0), 1, 5, 0, 0, 0},
        {-TimeSpan(1, 5, 0, 0), -1, -5, 0, 0, 0},
        {TimeSpan(0, 23, 59, 59, 999), 0, 23, 59, 59, 999},
        {TimeSpan(-90 * TimeSpan::TicksPerSecond), 0, 0, -1, -30, 0},
        {TimeSpan(-1), 0, 0, 0, 0, 0},
        {TimeSpan::MaxValue, 10675199, 2, 48, 5, 477},
        {TimeSpan::MinValue, -10675199, -2, -48, -5, -477},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span.Ticks());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpanTest, RealFactoriesRoundToWholeMilliseconds) {
    // Halves round away from zero: 1.5 ms becomes 2 ms, or 20,000 ticks, and -1.5 ms becomes
    // -20,000, while 1.4999 ms drops to 1 ms.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 20'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.4999).Ticks(), 10'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -20'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), 10'000);
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(TimeSpan::FromHours(-0.25), -TimeSpan(0, 15, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(90), TimeSpan(1, 30, 0));
    EXPECT_THROW((void)TimeSpan::FromDays(1e20), std::out_of_range);
    EXPECT_THROW((void)TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
}

TEST(TimeSpanTest, TotalsAreReals) {
    const TimeSpan span(1, 12, 0, 0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 36.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 2160.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129600.0);
    EXPECT_DOUBLE_EQ(TimeSpan(-15'000).TotalMilliseconds(), -1.5);
    // The tick count amounts to 922337203685477.5807 ms, but the total expected at this limit is
    // the whole number of milliseconds.
    EXPECT_DOUBLE_EQ(TimeSpan::MaxValue.TotalMilliseconds(), 922337203685477.0);
}

TEST(TimeSpanTest, ArithmeticChecksTheRange) {
    EXPECT_EQ(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(2, 0, 0), -TimeSpan(1, 0, 0));
    EXPECT_EQ((-TimeSpan(0, 0, 5)).Duration(), TimeSpan(0, 0, 5));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero);
    EXPECT_THROW((void)(TimeSpan::MaxValue + TimeSpan(1)), std::out_of_range);
    EXPECT_THROW((void)(TimeSpan::MinValue - TimeSpan(1)), std::out_of_range);
    // MinValue has no positive counterpart in 64 bits, so both negating it and taking its duration
    // must throw.
    EXPECT_THROW((void)-TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW((void)TimeSpan::MinValue.Duration(), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), std::out_of_range);
}

TEST(TimeSpanTest, Text) {
    struct Case {
        TimeSpan span;
        const char* c;
        const char* g;
        const char* G;
    };
    // The columns differ in padding: "c" shows days only when there are some and a fraction of
    // seven digits or none, "g" leaves hours unpadded and trims the fraction, and "G" writes out
    // days and seven digits even when they are zero.
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00", "0:00:00", "0:00:00:00.0000000"},
        {TimeSpan(1, 5, 0, 0), "1.05:00:00", "1:5:00:00", "1:05:00:00.0000000"},
        {-TimeSpan(1, 5, 0, 0), "-1.05:00:00", "-1:5:00:00", "-1:05:00:00.0000000"},
        {TimeSpan(0, 0, 0, 1, 500), "00:00:01.5000000", "0:00:01.5", "0:00:00:01.5000000"},
        {TimeSpan(-1), "-00:00:00.0000001", "-0:00:00.0000001", "-0:00:00:00.0000001"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807", "10675199:2:48:05.4775807",
         "10675199:02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808", "-10675199:2:48:05.4775808",
         "-10675199:02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.c);
        EXPECT_EQ(c.span.ToString("c"), c.c);
        EXPECT_EQ(c.span.ToString("g"), c.g);
        EXPECT_EQ(c.span.ToString("G"), c.G);
        // The "c" text must read back to the same tick, which holds for both extremes too.
        EXPECT_EQ(TimeSpan::TryParse(c.c), c.span) << c.c;
    }
}

TEST(TimeSpanTest, ParseAcceptsTheLenientForms) {
    struct Case {
        const char* text;
        std::int64_t ticks;
    };
    // A lone number is days, two parts are hours and minutes, and four parts start with days. A
    // dot before the first colon ends the days, while one after the seconds starts a fraction, so
    // .05 is 500,000 ticks.
    const Case cases[] = {
        {"5", 5 * TimeSpan::TicksPerDay},
        {"  1:2  ", TimeSpan(1, 2, 0).Ticks()},
        {"1:2:3", TimeSpan(1, 2, 3).Ticks()},
        {"1.2:3", TimeSpan(1, 2, 3, 0).Ticks()},
        {"1.2:3:4", TimeSpan(1, 2, 3, 4).Ticks()},
        {"1:2:3:4", TimeSpan(1, 2, 3, 4).Ticks()},
        {"1:2:3.5", TimeSpan(1, 2, 3).Ticks() + 5'000'000},
        {"1:2:3.0000001", TimeSpan(1, 2, 3).Ticks() + 1},
        {"-1.2:3:4.05", -(TimeSpan(1, 2, 3, 4).Ticks() + 500'000)},
        {"23:59:59", TimeSpan(23, 59, 59).Ticks()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpan::TryParse(c.text), TimeSpan(c.ticks)) << c.text;
    }
}

TEST(TimeSpanTest, ParseRefusesMalformedAndOutOfRange) {
    // Without a day part, hours still stop at 23, so "24:00" is refused. Eight fraction digits
    // would be finer than a tick.
    for (const char* text :
         {"", " ", "-", "1:", ":1", "1::2", "24:00", "0:60", "0:0:60", "1:2:3.12345678", "1.2", "1.2.3", "a",
          "1:2 x", "+1:2", "10675200", "10675199.02:48:05.4775808", "1 :2"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    }
    // These digits were refused above without the minus sign, as they lie one tick past MaxValue.
    // A parser that builds the positive value first would lose this case.
    EXPECT_EQ(TimeSpan::TryParse("-10675199.02:48:05.4775808"), TimeSpan::MinValue);
    EXPECT_THROW((void)TimeSpan::Parse("x"), std::invalid_argument);
}

}  // namespace
}  // namespace sys
