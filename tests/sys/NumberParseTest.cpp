/*
 * Checks how text is turned into integers, reals and booleans. Each TryParse function returns an
 * optional that is empty for a refused text, so zero and false remain ordinary results. The number
 * styles decide which signs, blanks, separators and exponents are accepted. One test joins the
 * parser to ToString and requires that written values read back unchanged.
 */
#include <cmath>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/sys/NumberFormat.h"
#include "platform/sys/NumberParse.h"

namespace sys {
namespace {

TEST(NumberParseTest, Int32AcceptsBlanksAndALeadingSignOnly) {
    struct Case {
        std::string_view text;
        std::optional<std::int32_t> expected;
    };
    // Blanks may surround the number but not separate the sign from its digits. Zero characters at
    // the end are ignored; that row gives an explicit length because a plain literal would stop at
    // the first one. One past either limit is refused and does not wrap around.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"  -42  ", -42},
        {"+7", 7},
        {"\t\n 5 \r", 5},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {std::string_view("5\0\0", 3), 5},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"5-", std::nullopt},
        {"1,000", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"12a", std::nullopt},
        {"(5)", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TryParseInt32(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(NumberParseTest, IntegerStylesWidenWhatIsAccepted) {
    EXPECT_EQ(TryParseInt32("1,234,567", NumberStyles::AllowThousands), 1234567);
    // Giving a style replaces the default set, so with AllowThousands alone even a leading blank
    // or sign is refused.
    EXPECT_FALSE(TryParseInt32(" 1,234", NumberStyles::AllowThousands));
    EXPECT_FALSE(TryParseInt32("-1,234", NumberStyles::AllowThousands));
    // A fraction is accepted for an integer only when it is zero: .00 passes and .50 does not.
    EXPECT_EQ(TryParseInt32("1,234.00", NumberStyles::Number), 1234);
    EXPECT_FALSE(TryParseInt32("1,234.50", NumberStyles::Number));
    EXPECT_EQ(TryParseInt32("5-", NumberStyles::Number), -5);
    EXPECT_EQ(TryParseInt32("(5)", NumberStyles::Any), -5);
    EXPECT_FALSE(TryParseInt32("(5", NumberStyles::Any));
    EXPECT_EQ(TryParseInt32("1e3", NumberStyles::Float), 1000);
    EXPECT_EQ(TryParseInt32("FF", NumberStyles::HexNumber), 255);
    // Hexadecimal digits fill the bits directly, so eight f's give -1. A ninth digit no longer
    // fits, and a sign is not accepted.
    EXPECT_EQ(TryParseInt32("ffffffff", NumberStyles::HexNumber), -1);
    EXPECT_FALSE(TryParseInt32("1ffffffff", NumberStyles::HexNumber));
    EXPECT_FALSE(TryParseInt32("-1", NumberStyles::HexNumber));
    EXPECT_EQ(TryParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(TryParseInt64("9223372036854775808"));
}

TEST(NumberParseTest, RealsAreLenientAsTheOriginal) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Commas in the whole part are skipped wherever they stand, so "1,5" is 15, but one after the
    // point is refused. A value too small for a double becomes 0, while one too large is refused.
    // "Infinity" must be spelled in exactly this case.
    const Case cases[] = {
        {"1.5", 1.5},
        {"  -1.5  ", -1.5},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E+03", 1000.0},
        {"1.5e-5", 1.5e-5},
        {"1,234.5", 1234.5},
        {"0.30000000000000004", 0.30000000000000004},
        {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
        {"1e-400", 0.0},
        {"000.000", 0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {" -Infinity ", -std::numeric_limits<double>::infinity()},
        {"1e400", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.5,0", std::nullopt},
        {"1 5", std::nullopt},
        {"infinity", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1,5", 15.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TryParseDouble(c.text), c.expected) << '"' << c.text << '"';
    }
    // NaN is unequal to itself, so it cannot be a row of the table.
    const auto nan = TryParseDouble("NaN");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));
    // A comparison with 0.0 would also hold for negative zero; only the sign bit shows that the
    // minus was dropped.
    EXPECT_FALSE(std::signbit(*TryParseDouble("-0")));
}

TEST(NumberParseTest, SinglesRefuseWhatOverflowsAFloat) {
    EXPECT_EQ(TryParseSingle("0.1"), 0.1f);
    EXPECT_EQ(TryParseSingle("3.402823E+38"), 3.402823e38f);
    // 1e39 fits a double but not a float, and it is refused instead of turning into infinity.
    // Infinity itself is accepted when written as a word.
    EXPECT_FALSE(TryParseSingle("1e39"));
    EXPECT_EQ(TryParseSingle("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(TryParseSingle("1e-50"), 0.0f);
}

TEST(NumberParseTest, WrittenTextsReadBackToTheSameValue) {
    // "R" is needed here, since the default fifteen digits would not bring 1.0 / 3.0 back. 5e-324
    // and 1e-45f are the smallest positive values of their types.
    for (const double value : {0.1, 1.0 / 3.0, 1e-300, 123456.789, -2.5e17, 5e-324}) {
        EXPECT_EQ(TryParseDouble(ToString(value, "R")), value) << value;
    }
    for (const float value : {0.1f, 1.0f / 3.0f, 3.4e38f, 1e-45f, 16777217.0f}) {
        EXPECT_EQ(TryParseSingle(ToString(value, "R")), value) << value;
    }
}

TEST(NumberParseTest, Booleans) {
    EXPECT_EQ(TryParseBoolean("True"), true);
    EXPECT_EQ(TryParseBoolean("false"), false);
    EXPECT_EQ(TryParseBoolean("  TRUE \t"), true);
    // The length of 6 keeps the zero character in the text, and it is ignored at the end.
    EXPECT_EQ(TryParseBoolean(std::string_view("fAlSe\0", 6)), false);
    EXPECT_FALSE(TryParseBoolean("1"));
    EXPECT_FALSE(TryParseBoolean("yes"));
    EXPECT_FALSE(TryParseBoolean("tru e"));
    EXPECT_FALSE(TryParseBoolean(""));
}

}  // namespace
}  // namespace sys
