/*
 * Checks how a number with a unit becomes a time span: it is scaled by the unit, rounded to whole
 * milliseconds and then compared in ticks. An unknown unit gives zero, and so does a value too
 * large for a span, which is also logged as an error. The JSON form is checked in both directions.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "util/ranges/TimeObject.h"

namespace {

using Tessel_Framework::TimeObject;
using Tessel_Framework::TimeObjectType;

struct Duration {
    double value;
    TimeObjectType type;
    // Kept in milliseconds so that the rows stay readable; the comparison scales it to ticks.
    std::int64_t expectedMilliseconds;
};

TEST(TimeObjectTest, ConvertsByItsUnitToWholeMilliseconds) {
    const Duration cases[] = {
        {1.5, TimeObjectType::Minutes, 90'000},
        {250, TimeObjectType::Miliseconds, 250},
        {2, TimeObjectType::Seconds, 2'000},
        {2, TimeObjectType::Hours, 7'200'000},
        {1, TimeObjectType::Days, 86'400'000},
        {0.0015, TimeObjectType::Seconds, 2},  // halves round away from zero
        {-1.5, TimeObjectType::Seconds, -1'500},
        {0.4, TimeObjectType::Miliseconds, 0},
        {0, TimeObjectType::Days, 0},
        {5, static_cast<TimeObjectType>(9), 0},  // no such unit
    };
    for (const Duration& duration : cases) {
        const TimeObject time{duration.value, duration.type};
        // Ticks are finer than milliseconds, so comparing them also shows that no fraction
        // survives the rounding. For 0.0015 seconds, 1.5 milliseconds must become exactly 2.
        EXPECT_EQ(time.TimeSpan().Ticks(), duration.expectedMilliseconds * sys::TimeSpan::TicksPerMillisecond)
            << duration.value << " of unit " << static_cast<int>(duration.type);
    }
}

TEST(TimeObjectTest, StandsWhereASpanIsExpected) {
    // The conversion is implicit: a time object can be passed wherever a span is taken.
    const sys::TimeSpan span = TimeObject{1.5, TimeObjectType::Minutes};
    EXPECT_EQ(span, sys::TimeSpan::FromSeconds(90));
    EXPECT_EQ(TimeObject{}.TimeSpan(), sys::TimeSpan::Zero);
}

TEST(TimeObjectTest, AValueNoSpanCanHoldIsLoggedAndGivesZero) {
    // One value lies beyond each end of what a span can hold. NaN needs its own case because it
    // compares false with any bound, so a plain greater-or-less check would let it through.
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300}) {
        // A new capture for each value makes the count of one apply to that value alone.
        engine::LogCapture log;
        EXPECT_EQ((TimeObject{value, TimeObjectType::Days}).TimeSpan(), sys::TimeSpan::Zero) << value;
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << value;
    }
}

TEST(TimeObjectTest, AuthoredDataHoldsTheValueAndTheUnitNumber) {
    // The unit is stored as its number, 2 for minutes and 3 for hours, so renumbering the units
    // would change the meaning of authored data.
    EXPECT_EQ(engine::JsonUtility::ToJson(TimeObject{1.5, TimeObjectType::Minutes}),
              R"({"value":1.5,"type":2})");
    const auto read = engine::JsonUtility::FromJson<TimeObject>(R"({"value":3,"type":3})");
    EXPECT_EQ(read, (TimeObject{3, TimeObjectType::Hours}));
}

}  // namespace
