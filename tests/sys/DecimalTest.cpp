/*
 * Pins down how Decimal reads text, writes it back and converts to binary floating point. Parse
 * returns an optional, so a refused text is an empty result, and ToString shows whether the digits
 * and scale survived.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/sys/Decimal.h"

namespace {

using sys::Decimal;

TEST(DecimalTest, KeepsTheScaleItWasWrittenWith) {
    struct Row {
        const char* text;
        const char* written;
    };
    for (const Row row :
         {Row{"2.00", "2.00"}, Row{"2", "2"}, Row{"1.99", "1.99"}, Row{"0.05", "0.05"}, Row{"-0.5", "-0.5"},
          Row{"+3.10", "3.10"}, Row{"999999999999999999", "999999999999999999"}}) {
        SCOPED_TRACE(row.text);
        const std::optional<Decimal> value = Decimal::Parse(row.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->ToString(), row.written);
    }
    // Equality takes the scale into account: these two have the same numeric value and still
    // differ.
    EXPECT_NE(Decimal::Parse("2.00"), Decimal::Parse("2"));
}

TEST(DecimalTest, RefusesWhatIsNoPlainDecimal) {
    // The last text has nineteen digits and is refused, while the eighteen nines accepted above
    // still fit.
    for (const char* text :
         {"", ".", "1.", ".5x", "abc", "1.2.3", "1,5", "1e3", "-", "1234567890123456789"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::Parse(text).has_value());
    }
}

TEST(DecimalTest, ConvertsToTheNearestBinaryNumbers) {
    const Decimal price = *Decimal::Parse("1.99");
    EXPECT_EQ(price.ToDouble(), 1.99);
    EXPECT_EQ(price.ToSingle(), 1.99f);
    EXPECT_EQ(Decimal::Parse("-0.25")->ToDouble(), -0.25);
    EXPECT_EQ(Decimal().ToString(), "0");
}

}  // namespace
