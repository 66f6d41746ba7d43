/*
 * Checks the engine's seeded random source: repeatable sequences, range bounds, saved and restored
 * states, and refusal of an unusable state. Random is reached through static calls that need a
 * running engine, so the fixture holds an EngineHarness for the length of a test. The calls share
 * one state that each draw advances, so a test that depends on particular values seeds or sets the
 * state first.
 */
#include <climits>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/random/Random.h"
#include "tests/support/EngineHarness.h"

namespace engine {
namespace {

// Reseeds before drawing, so the result depends on the seed and count alone and earlier draws in
// the same test cannot shift it.
std::vector<int> Draws(int seed, int count) {
    Random::InitState(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(Random::Range(0, 1000));
    }
    return draws;
}

class RandomTest : public ::testing::Test {
protected:
    EngineHarness harness;
};

// Uses plain TEST instead of the fixture because it has to control when an engine exists: one run
// ends with the inner block, the throw is checked between runs, and a second run then begins.
TEST(RandomRunTest, EachRunHasItsOwnSourceAndNoneRunsWithoutAnEngine) {
    Random::State seeded;
    {
        EngineHarness harness;
        Random::InitState(42);
        seeded = Random::GetState();
    }
    EXPECT_THROW((void)Random::Value(), std::logic_error);
    EngineHarness harness;
    EXPECT_NE(Random::GetState(), seeded) << "the next run starts from its own clock seed";
}

TEST_F(RandomTest, ASeedGivesTheSameSequenceEveryTime) {
    EXPECT_EQ(Draws(42, 20), Draws(42, 20));
    EXPECT_NE(Draws(42, 20), Draws(43, 20));
    EXPECT_EQ(Draws(0, 5), Draws(0, 5));
}

TEST_F(RandomTest, IntegerRangeExcludesItsUpperBound) {
    struct Case {
        int min;
        int max;
    };
    Random::InitState(7);
    // The cases cover a range from zero, a wholly negative one and one of a single value. For {-5,
    // -2} the draws must be -5, -4 and -3, so the set ends with -2 - -5 = 3 entries; 300 draws
    // leave ample room to meet them.
    for (const Case c : {Case{0, 3}, Case{-5, -2}, Case{10, 11}}) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so a plain max - min would
        // overflow.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST_F(RandomTest, AnEmptyOrInvertedIntegerRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-1, -9), -1);
}

TEST_F(RandomTest, RealRangeStaysWithinItsBoundsInEitherOrder) {
    Random::InitState(11);
    for (int i = 0; i < 500; ++i) {
        const float forward = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(forward, -2.5f);
        ASSERT_LE(forward, 4.0f);
        const float reversed = Random::Range(4.0f, -2.5f);
        ASSERT_GE(reversed, -2.5f);
        ASSERT_LE(reversed, 4.0f);
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, RealDrawsReachBothEnds) {
    // States chosen so the next output's low 23 bits are all zeros, then all ones.
    Random::SetState({0, 1, 0, 0});
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetState({0, 1, 0, 0x7FFFF0});
    EXPECT_EQ(Random::Value(), 1.0f);
    // The draw above advanced the state, so it is set again. The comparison is exact: the top draw
    // has to give 0.3f itself, with no rounding error from scaling between the bounds.
    Random::SetState({0, 1, 0, 0x7FFFF0});
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
}

TEST_F(RandomTest, ARestoredStateReplaysTheSameDraws) {
    Random::InitState(99);
    const Random::State saved = Random::GetState();
    const float first = Random::Range(0.0f, 100.0f);
    const int second = Random::Range(0, 100000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0.0f, 100.0f), first);
    EXPECT_EQ(Random::Range(0, 100000), second);
}

TEST_F(RandomTest, AnAllZeroStateIsRefused) {
    Random::InitState(5);
    // Compared afterwards to show that the refused call left the seeded state untouched, not
    // merely that it logged.
    const Random::State before = Random::GetState();
    const LogCapture log;
    Random::SetState({});
    EXPECT_TRUE(log.Contains(LogType::Error, "all-zero"));
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(RandomTest, PointsInsideTheUnitCircleCoverIt) {
    Random::InitState(3);
    // Holds the sign pairs of x and y, so four entries mean that points fell on both sides of both
    // axes.
    std::set<std::pair<bool, bool>> quadrants;
    for (int i = 0; i < 200; ++i) {
        const Vector2 point = Random::InsideUnitCircle();
        ASSERT_LE(point.SqrMagnitude(), 1.0f);
        quadrants.insert({point.x < 0.0f, point.y < 0.0f});
    }
    EXPECT_EQ(quadrants.size(), 4U);
}

}  // namespace
}  // namespace engine
