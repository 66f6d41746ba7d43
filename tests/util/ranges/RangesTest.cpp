/*
 * Checks integer and float ranges for containment, length, random draws and JSON form. Containment
 * includes both ends, while an integer draw leaves the upper end out, and the two rules are tested
 * apart. Tests that draw first build an engine harness and then fix the random state, so their 200
 * draws are the same on every run.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/random/Random.h"
#include "tests/support/EngineHarness.h"
#include "util/ranges/FloatRange.h"
#include "util/ranges/IntRange.h"

namespace {

using Tessel_Framework::FloatRange;
using Tessel_Framework::IntRange;

TEST(IntRangeTest, BothEndsAreInRange) {
    const IntRange range{3, 5};
    EXPECT_FALSE(range.InRange(2));
    EXPECT_TRUE(range.InRange(3));
    EXPECT_TRUE(range.InRange(4));
    EXPECT_TRUE(range.InRange(5));
    EXPECT_FALSE(range.InRange(6));
    // The length is end minus start, 5 - 3 = 2, which is one less than the count of integers the
    // range accepts.
    EXPECT_EQ(range.Lenght(), 2);
    EXPECT_EQ(IntRange{}, (IntRange{0, 0}));
    // A reversed range holds nothing.
    EXPECT_FALSE((IntRange{5, 3}).InRange(4));
    EXPECT_EQ((IntRange{5, 3}).Lenght(), -2);
}

TEST(IntRangeTest, LengthOfEndsFarApartWrapsInsteadOfOverflowing) {
    // The true difference is 4294967295, one short of 2 to the power of 32, which wraps to -1 in a
    // 32-bit integer.
    EXPECT_EQ((IntRange{INT_MIN, INT_MAX}).Lenght(), -1);
}

TEST(IntRangeTest, ARandomValueNeverReachesTheEnd) {
    EngineHarness harness;
    engine::Random::InitState(1234);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(IntRange{3, 5}.GetRandomValue());
    }
    // Comparing the whole set shows two things at once: 5 was never drawn, and both 3 and 4 were.
    EXPECT_EQ(drawn, (std::set<int>{3, 4}));
    // With equal ends there is nothing below the end to draw, and the start is returned.
    EXPECT_EQ((IntRange{7, 7}).GetRandomValue(), 7);
}

TEST(FloatRangeTest, BothEndsAreInRangeAndRandomValuesStayInside) {
    const FloatRange range{0.5f, 1.5f};
    EXPECT_TRUE(range.InRange(0.5f));
    EXPECT_TRUE(range.InRange(1.5f));
    EXPECT_FALSE(range.InRange(1.5001f));
    EXPECT_FLOAT_EQ(range.Lenght(), 1.0f);

    EngineHarness harness;
    engine::Random::InitState(99);
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_TRUE(range.InRange(range.GetRandomValue()));
    }
    EXPECT_EQ((FloatRange{2.0f, 2.0f}).GetRandomValue(), 2.0f);
}

TEST(RangesTest, AuthoredDataReadsAndWritesBothEnds) {
    EXPECT_EQ(engine::JsonUtility::ToJson(IntRange{3, 5}), R"({"start":3,"end":5})");
    // The field that is left out keeps its default of 0.
    EXPECT_EQ(engine::JsonUtility::FromJson<IntRange>(R"({"end":9})"), (IntRange{0, 9}));
    EXPECT_EQ(engine::JsonUtility::FromJson<FloatRange>(R"({"start":0.5,"end":2})"),
              (FloatRange{0.5f, 2.0f}));
}

}  // namespace
