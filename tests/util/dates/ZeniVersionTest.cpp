/*
 * Checks a four-part version number: how it is read from loose text, compared, hashed, incremented
 * and edited in place. ToString gives four parts, so missing ones show up as zeros in the expected
 * strings.
 */
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "util/dates/ZeniVersion.h"

namespace {

struct TextCase {
    const char* text;
    const char* expected;
};

class ZeniVersionTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ZeniVersionTextTest, TakesTheFirstFourDigitRuns) {
    EXPECT_EQ(ZeniVersion(GetParam().text).ToString(), GetParam().expected);
}

// Anything that is not a digit separates runs: "v007-beta3" yields 007 and 3, hence 7.3.0.0. A
// fifth run is ignored, and 2147483647 is the largest 32-bit signed value that still fits.
INSTANTIATE_TEST_SUITE_P(Texts, ZeniVersionTextTest,
                         testing::Values(TextCase{"1.2.0.7", "1.2.0.7"}, TextCase{"ver 1.2", "1.2.0.0"},
                                         TextCase{"10.4.3.2.9", "10.4.3.2"}, TextCase{"", "0.0.0.0"},
                                         TextCase{"no digits", "0.0.0.0"}, TextCase{"v007-beta3", "7.3.0.0"},
                                         TextCase{"2147483647.1", "2147483647.1.0.0"}));

TEST(ZeniVersionTest, ARunTooLargeCountsZeroAndIsLogged) {
    engine::LogCapture log;
    // The oversized run still takes its place as the second part, so 3 lands in the third rather
    // than moving up.
    EXPECT_EQ(ZeniVersion("1.99999999999.3").ToString(), "1.0.3.0");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "99999999999"));
}

TEST(ZeniVersionTest, OrdersByMajorMinorBuildRevision) {
    // Parts compare as numbers; as text, "1.10" would sort before "1.9".
    EXPECT_GT(ZeniVersion("1.10"), ZeniVersion("1.9"));
    EXPECT_EQ(ZeniVersion("1.2"), ZeniVersion("1.2.0.0"));
    EXPECT_LT(ZeniVersion(1, 2, 3, 4), ZeniVersion(1, 2, 4, 0));
    EXPECT_LT(ZeniVersion(0, 9, 9, 9), ZeniVersion(1, 0, 0, 0));
    EXPECT_NE(ZeniVersion(1, 0, 0, 1), ZeniVersion(1, 0, 0, 0));

    const ZeniVersion same(3, 1, 0, 0);
    EXPECT_LE(same, ZeniVersion("3.1"));
    EXPECT_GE(same, ZeniVersion("3.1"));
    EXPECT_FALSE(same < ZeniVersion("3.1"));
    EXPECT_FALSE(same > ZeniVersion("3.1"));
}

TEST(ZeniVersionTest, EqualVersionsHashAlike) {
    const std::unordered_set<ZeniVersion> versions{ZeniVersion("1.2"), ZeniVersion(1, 2, 0, 0),
                                                   ZeniVersion("1.3")};
    // The first two elements are equal, so the set keeps one of them. That works only if equal
    // versions also hash equally.
    EXPECT_EQ(versions.size(), 2u);
    EXPECT_EQ(ZeniVersion("4.5.6").GetHashCode(), ZeniVersion(4, 5, 6, 0).GetHashCode());
}

TEST(ZeniVersionTest, IncrementBumpsTheRevisionOfTheSameObject) {
    ZeniVersion version(1, 2, 0, 7);
    // The prefix form returns a reference to the object itself, which the address comparison
    // confirms.
    ZeniVersion& result = ++version;
    EXPECT_EQ(&result, &version);
    EXPECT_EQ(version.ToString(), "1.2.0.8");
}

TEST(ZeniVersionTest, TheArrayIsTheVersionItself) {
    ZeniVersion version("1.2.3.4");
    version.GetArray()[0] = 9;
    EXPECT_EQ(version.Major(), 9);
    // Setting from text replaces all four parts; the old 2, 3 and 4 do not linger behind the 5.
    version.SetVersion("5");
    EXPECT_EQ(version.ToString(), "5.0.0.0");
}

}  // namespace
