/*
 * Pins down how numbers are written: the general form, the standard one-letter formats and custom
 * pictures, for reals, integers and booleans. Each test runs a table through ToString and compares
 * exact text. Reals are first cut to a number of significant digits, seven for float and fifteen
 * for double by default, and a later rounding works on those digits. Several expected values make
 * sense only with these two steps in mind.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/sys/NumberFormat.h"

namespace sys {
namespace {

// One row of the tables for doubles. An empty format asks for the general form.
struct RealCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, FloatGeneralFormHasSevenDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    // Exponent form starts when the decimal exponent reaches the digit count or falls below -4. So
    // 1234567 and 0.0001 stay plain, while 1e7 and 0.00001 do not. Negative zero loses its sign.
    const Case cases[] = {
        {1e7f, "1E+07"},
        {0.1f, "0.1"},
        {1.5e-5f, "1.5E-05"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {3.14159265f, "3.141593"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {100.0f, "100"},
        {0.3f, "0.3"},
        {1.0f / 3.0f, "0.3333333"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {4194304.5f, "4194305"},  // an exact half rounds away from zero
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value), c.expected) << c.expected;
    }
}

TEST(NumberFormatTest, DoubleGeneralFormHasFifteenDigits) {
    // "R" keeps fifteen digits when they read back to the same value, as for 0.1, and otherwise
    // goes straight to seventeen: pi ends in 7931 although sixteen digits would do.
    // 1000000000000005 has sixteen digits, so its final 5 rounds up into the fifteenth.
    const RealCase cases[] = {
        {0.1, "", "0.1"},
        {0.1 + 0.2, "", "0.3"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {123456789012345.0, "", "123456789012345"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {std::numbers::pi, "", "3.14159265358979"},
        {1.5e-5, "", "1.5E-05"},
        {-1234.5, "", "-1234.5"},
        {1000000000000005.0, "", "1.00000000000001E+15"},
        {std::numeric_limits<double>::max(), "", "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "", "4.94065645841247E-324"},
        {-0.0, "", "0"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.1, "R", "0.1"},
        {std::numbers::pi, "R", "3.1415926535897931"},
        {1.0 / 3.0, "r", "0.33333333333333331"},
        {std::numeric_limits<double>::max(), "R", "1.7976931348623157E+308"},
        {1e23, "R", "1E+23"},
        {std::nan(""), "R", "NaN"},
        {1234.5678, "G3", "1.23E+03"},
        {1234.5678, "g5", "1234.6"},
        {0.1, "G17", "0.10000000000000001"},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.expected;
    }
    // For a float the same steps are seven and then nine digits.
    EXPECT_EQ(ToString(std::numbers::pi_v<float>, "R"), "3.14159274");
    EXPECT_EQ(ToString(0.1f, "R"), "0.1");
    EXPECT_EQ(ToString(0.1f, "G9"), "0.100000001");
}

TEST(NumberFormatTest, StandardFormatsOfReals) {
    // The double nearest to 1.005 lies slightly below it. Fifteen digits restore 1.005, and the
    // half then rounds away from zero to 1.01. A result that rounds to zero drops its minus sign,
    // as -0.04 with F1 does. D is meant for integers, so a real falls back to the general form.
    // Without a precision, F, N and P use two decimals and E uses six.
    const RealCase cases[] = {
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "F", "1234.57"},
        {1234.5678, "N", "1,234.57"},
        {1234.5678, "N0", "1,235"},
        {1234567.891, "N1", "1,234,567.9"},
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e3", "1.235e+003"},
        {0.000123, "E1", "1.2E-004"},
        {0.5, "P0", "50 %"},
        {0.1234, "P1", "12.3 %"},
        {-0.5, "P", "-50.00 %"},
        {2.5, "F0", "3"},
        {-0.04, "F1", "0.0"},
        {0.0, "E2", "0.00E+000"},
        {7.0, "D3", "7"},
        {1.005, "F2", "1.01"},
        {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.format << " " << c.expected;
    }
}

// Sections separated by ';' serve positive, negative and zero values. The negative section writes
// no sign of its own, and an empty one falls back to the first section with a minus sign. The
// choice also depends on the rounded result: -0.01 becomes 0.0 in the negative section and
// therefore takes the zero section.
TEST(NumberFormatTest, CustomPictures) {
    // A '#' leaves out an unneeded zero, except before a later '0': "0.#0" writes 1.50. Each comma
    // after the last digit place divides by 1000, so "0,," turns 1234567890 into 1234.56789 and
    // writes 1235. '%' multiplies by 100 and the per mille sign by 1000. "E+00" writes the sign of
    // the exponent either way, "E-0" only when it is negative. Digits past the fifteenth become
    // zeros, as in 1234567890123460000.
    const RealCase cases[] = {
        {1234567.0, "###,##0", "1,234,567"},
        {0.0, "###,##0", "0"},
        {999.0, "###,##0", "999"},
        {-1234.5, "###,##0", "-1,235"},
        {1.005, "0.00", "1.01"},  // fifteen digits first, then the picture's rounding
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1.25, "0.0", "1.3"},
        {1.24, "0.0", "1.2"},
        {-0.04, "0.0", "0.0"},
        {5.0, "0.#", "5"},
        {5.25, "0.#", "5.3"},
        {0.04, "0.#", "0"},
        {1.5, "0.0#", "1.5"},
        {1.5, "0.#0", "1.50"},
        {0.0, "#", ""},
        {5.0, "#", "5"},
        {5.0, "00", "05"},
        {-5.0, "000", "-005"},
        {1.5, "00.00", "01.50"},
        {12.5, ".00", "12.50"},
        {0.25, "0%", "25%"},
        {0.1234, "0.0%", "12.3%"},
        {0.5, "0 \u2030", "500 \u2030"},
        {1234.567, "#,##0.00", "1,234.57"},
        {1234567890.0, "0,,", "1235"},
        {1234567890.0, "#,##0,,", "1,235"},
        {1234.5, "0.00E+00", "1.23E+03"},
        {0.000123, "0.###E0", "1.23E-4"},
        {1234.5, "0E-0", "1E3"},
        {-1.5, "0.0;(0.0);zero", "(1.5)"},
        {0.0, "0.0;(0.0);zero", "zero"},
        {-0.01, "0.0;(0.0);zero", "zero"},
        {1.5, "0.0;(0.0);zero", "1.5"},
        {-1.5, "0.0;", "-1.5"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {5.0, "\"n=\"0", "n=5"},
        {5.0, "abc", "abc"},
        {1e20, "0", "100000000000000000000"},
        {1234567890123456789.0, "0", "1234567890123460000"},
        {std::nan(""), "0.0", "NaN"},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.format << " " << c.expected;
    }
    EXPECT_EQ(ToString(1.0f / 3.0f, "0.000000000"), "0.333333300");  // seven digits for a float
}

TEST(NumberFormatTest, Integers) {
    EXPECT_EQ(ToString(0), "0");
    EXPECT_EQ(ToString(-42), "-42");
    // The smallest values have no positive counterpart in their own type, so they catch code that
    // simply negates before writing.
    EXPECT_EQ(ToString(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    struct Case {
        std::int64_t value;
        const char* format;
        const char* expected;
    };
    // The minus sign does not count towards the digits of D3: -7 gives -007. With "0,", 15 becomes
    // 0.015 and writes 0, while 1500 becomes 1.5 and writes 2. An unknown letter such as Q gives
    // the plain number.
    const Case cases[] = {
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {1234, "D3", "1234"},
        {1234567, "N0", "1,234,567"},
        {1234, "N", "1,234.00"},
        {5, "F2", "5.00"},
        {123, "G2", "1.2E+02"},
        {1234, "E2", "1.23E+003"},
        {42, "P0", "4,200 %"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {1234567, "###,##0", "1,234,567"},
        {1234, "0.0", "1234.0"},
        {12345, "#,#", "12,345"},
        {-5, "0;minus 0", "minus 5"},
        {0, "#", ""},
        {15, "0,", "0"},
        {1500, "0,", "2"},
        {5, "R", "5"},
        {5, "Q", "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.format << " " << c.expected;
    }
    // Negative numbers are written in two's complement at the width of their own type: eight
    // digits for 32 bits, sixteen for 64 and two for 8. The case of the letter sets the case of
    // the digits.
    EXPECT_EQ(ToString(-1, "x"), "ffffffff");
    EXPECT_EQ(ToString(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(std::int8_t{-1}, "X"), "FF");
    EXPECT_EQ(ToString(std::uint16_t{65535}), "65535");
}

TEST(NumberFormatTest, Booleans) {
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
}

}  // namespace
}  // namespace sys
