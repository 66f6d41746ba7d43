/*
 * Covers composite formatting: numbered items, alignment, format parts, escaped braces and faulty
 * formats. Format returns a string in every case, while TryFormat returns an empty optional when
 * the format cannot be used.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/DateTime.h"
#include "platform/sys/Format.h"
#include "platform/sys/TimeSpan.h"

namespace sys {
namespace {

// Stands for a type the formatter does not know; its ToString member is all that Format needs.
struct Named {
    [[nodiscard]] std::string ToString() const { return "named"; }
};

TEST(FormatTest, WritesEachArgumentByItsOwnRules) {
    const std::string name = "Ada";
    EXPECT_EQ(Format("{0} and {1:0.0}", 3, 2.25), "3 and 2.3");
    EXPECT_EQ(Format("{0}/{1}/{2}/{3}", name, std::string_view("view"), "literal", 'c'),
              "Ada/view/literal/c");
    EXPECT_EQ(Format("{0} {1} {2}", true, 1.5f, 0.1), "True 1.5 0.1");
    EXPECT_EQ(Format("Current: {0:dd/MM/yyyy hh:mm tt}", DateTime(2026, 12, 18, 13, 5, 0)),
              "Current: 18/12/2026 01:05 PM");
    EXPECT_EQ(Format("{0}", DateTime(2026, 12, 18)), "2026-12-18 00:00:00.0000000");
    EXPECT_EQ(Format("{0}", TimeSpan(1, 2, 3)), "01:02:03");
    // D3 sets a minimum of three digits, so 1234 keeps all four. One argument may serve several
    // items with different formats.
    EXPECT_EQ(Format("{0:D3}-{0:N0}", 1234), "1234-1,234");
    EXPECT_EQ(Format("{0}", Named{}), "named");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, AlignmentAndEscapes) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0, 4 :0.0}]", 1.25), "[ 1.3]");
    // The width is a minimum and never shortens a value.
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
    // Width counts characters and not bytes: the two-byte letter gets two blanks to fill three
    // columns.
    EXPECT_EQ(Format("[{0,3}]", "\u00e9"), "[  \u00e9]");
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("{0:0}}}x", 7), "7}x");
}

TEST(FormatTest, MalformedFormatsFailCleanly) {
    for (const char* format :
         {"{", "}", "{0", "{x}", "{1}", "{0,}", "{0,x}", "{0:{}", "{-1}", "{ 0}", "{0:0"}) {
        EXPECT_FALSE(TryFormat(format, 5)) << format;
        // Format falls back to the unchanged format text. "{1}" belongs here because only argument
        // 0 is given.
        EXPECT_EQ(Format(format, 5), format);
    }
    EXPECT_FALSE(TryFormat("{1000000}", 5));
}

TEST(FormatTest, RuntimeArgumentLists) {
    const std::vector<std::string> values{"x", "y"};
    const std::vector<FormatArg> args(values.begin(), values.end());
    EXPECT_EQ(TryFormat("{1}{0}", args), "yx");
}

}  // namespace
}  // namespace sys
