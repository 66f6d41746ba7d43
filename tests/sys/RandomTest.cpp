/*
 * Pins Random to fixed number sequences, so that a seed gives the same results everywhere. Every
 * draw advances the generator, which makes the order of calls on one object part of each
 * expectation.
 */
#include <array>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/Random.h"

namespace sys {
namespace {

TEST(RandomTest, SeedsGiveTheOriginalSequences) {
    struct Case {
        std::int32_t seed;
        std::array<std::int32_t, 3> first;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {1, {534011718, 237820880, 1002897798}},
        {-1, {534011718, 237820880, 1002897798}},  // the sign of the seed is dropped
        {42, {1434747710, 302596119, 269548474}},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        for (const std::int32_t expected : c.first) {
            EXPECT_EQ(random.Next(), expected) << c.seed;
        }
    }
}

TEST(RandomTest, RangesScaleOneSample) {
    Random random(0);
    // 1559595546 / 2147483647 = 0.72624...
    EXPECT_DOUBLE_EQ(Random(0).NextDouble(), 1559595546.0 / 2147483647.0);
    // 0.72624 * 100 is cut to 72. The next call takes the second sample, 1755192844 / 2147483647 =
    // 0.817, and gives 10 + 8 = 18.
    EXPECT_EQ(random.Next(100), 72);
    EXPECT_EQ(random.Next(10, 20), 18);
    // An empty range returns its lower bound; only a reversed or negative one throws.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW((void)random.Next(-1), std::out_of_range);
    EXPECT_THROW((void)random.Next(2, 1), std::out_of_range);
}

TEST(RandomTest, LargeRangesUseTwoSamples) {
    Random random(0);
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    // First sample 1559595546; the second (1755192844) is even, so the first is negated.
    const double spread = (-1559595546.0 + (max - 1)) / (2.0 * max - 1);
    // The spread is 587888100 / 4294967293, about 0.1369, and the result is 587888100 + min =
    // -1559595548. The product can exceed 32 bits, hence the 64-bit cast before min is added.
    EXPECT_EQ(random.Next(min, max),
              static_cast<std::int32_t>(static_cast<std::int64_t>(spread * (2.0 * max + 1)) + min));
    EXPECT_EQ(Random(0).Next(-1000000000, 2000000000), -589364906);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t value = random.Next(min, max);
        EXPECT_LT(value, max);
    }
}

TEST(RandomTest, SameSeedSameStreamAndBytes) {
    Random a(123);
    Random b(123);
    std::vector<std::uint8_t> bytesA(16);
    std::vector<std::uint8_t> bytesB(16);
    a.NextBytes(bytesA);
    b.NextBytes(bytesB);
    EXPECT_EQ(bytesA, bytesB);
    Random c(0);
    std::array<std::uint8_t, 3> bytes{};
    c.NextBytes(bytes);
    // Each byte takes one whole sample and keeps its low eight bits; the first is 1559595546 % 256
    // = 26.
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{1559595546 % 256, 1755192844 % 256, 1649316166 % 256}));
    for (int i = 0; i < 1000; ++i) {
        const double value = a.NextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

}  // namespace
}  // namespace sys
