/*
 * Checks Guid parsing, writing, creation and ordering. Most tests go through text: they parse a
 * written form, then compare the value or its ToString. TryParse reports a refusal with an empty
 * optional, whereas Parse throws.
 */
#include <set>
#include <unordered_set>

#include <gtest/gtest.h>

#include "platform/sys/Guid.h"
#include "tests/sys/Printers.h"

namespace sys {
namespace {

// The reference value in the form that ToString writes by default; the other tests of forms are
// variations of it.
constexpr const char* Dashed = "56c79374-957d-4b01-8415-2cbbcf2800d1";

TEST(GuidTest, ParsesEveryFormInAnyCase) {
    const Guid expected = Guid::Parse(Dashed);
    // Accepted are upper case, 32 digits without dashes, braces or parentheses around the dashed
    // form, and blanks at either end. All give the same value, and writing it returns to lower
    // case.
    for (const char* text :
         {"56C79374-957D-4B01-8415-2CBBCF2800D1", "56c79374957d4b0184152cbbcf2800d1",
          "{56c79374-957d-4b01-8415-2cbbcf2800d1}", "(56C79374-957D-4B01-8415-2CBBCF2800D1)",
          "  56c79374-957d-4b01-8415-2cbbcf2800d1 "}) {
        EXPECT_EQ(Guid::TryParse(text), expected) << text;
    }
    EXPECT_EQ(expected.ToString(), Dashed);
    EXPECT_EQ(expected.ToString("N"), "56c79374957d4b0184152cbbcf2800d1");
    EXPECT_EQ(expected.ToString("B"), "{56c79374-957d-4b01-8415-2cbbcf2800d1}");
    EXPECT_EQ(expected.ToString("P"), "(56c79374-957d-4b01-8415-2cbbcf2800d1)");
    // Bytes follow the order of the text: the first pair, 56, is byte 0 and the last pair, d1, is
    // byte 15.
    EXPECT_EQ(expected.Bytes()[0], 0x56);
    EXPECT_EQ(expected.Bytes()[15], 0xd1);
}

TEST(GuidTest, RefusesMalformedTexts) {
    // Brackets must match and need the dashed form inside, and dashes must stand exactly after
    // digits 8, 12, 16 and 20.
    for (const char* text :
         {"", "56c79374-957d-4b01-8415-2cbbcf2800d", "56c79374-957d-4b01-8415-2cbbcf2800d1x",
          "56c79374_957d_4b01_8415_2cbbcf2800d1", "56c7937-4957d-4b01-8415-2cbbcf2800d1",
          "{56c79374-957d-4b01-8415-2cbbcf2800d1)", "g6c79374-957d-4b01-8415-2cbbcf2800d1",
          "{56c79374957d4b0184152cbbcf2800d1}", "56c79374-957d-4b01-8415-2cbb-cf2800d1"}) {
        EXPECT_FALSE(Guid::TryParse(text)) << text;
    }
    EXPECT_THROW((void)Guid::Parse("nope"), std::invalid_argument);
}

TEST(GuidTest, EmptyAndNewGuids) {
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    // The all-zero text is a valid value, not a refusal.
    EXPECT_EQ(Guid::TryParse("00000000-0000-0000-0000-000000000000"), Guid::Empty);
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 100; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        // The third group starts at 8 + 1 + 4 + 1 = 14, and its first digit is the version, 4 for
        // random GUIDs. The fourth group starts at 19, where the variant bits 10 leave only 8, 9,
        // a or b.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
        EXPECT_EQ(Guid::Parse(text), guid);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(GuidTest, OrderFollowsTheText) {
    // The set is filled out of order, so the sequence read back comes from Guid's own comparison.
    // The leading ff must sort last, which it would not if bytes were compared as signed.
    const std::set<Guid> ordered{Guid::Parse("ffffffff-0000-0000-0000-000000000000"),
                                 Guid::Parse("00000000-0000-0000-0000-000000000001"), Guid::Empty};
    std::vector<std::string> texts;
    for (const Guid& guid : ordered) {
        texts.push_back(guid.ToString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00000000-0000-0000-0000-000000000000",
                                               "00000000-0000-0000-0000-000000000001",
                                               "ffffffff-0000-0000-0000-000000000000"}));
}

}  // namespace
}  // namespace sys
