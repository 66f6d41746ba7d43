/*
 * Tests reading colours from HTML-style text and writing them as hex digits. Reading reports
 * success through its result and fills the colour passed in, which a failed read must leave
 * untouched. Comparisons go through bytes, since that is the precision the text carries.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/ColorUtility.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

struct ParseCase {
    std::string_view text;
    Color32 expected;
};

TEST(ColorUtilityTest, ReadsHexFormsAndNames) {
    // Short forms double each digit: F80 means FF8800, so green is 136, and a fourth digit 8 gives
    // alpha 136. Without alpha digits the colour is opaque. Names ignore case.
    const ParseCase cases[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff8000", {255, 128, 0, 255}}, {"#00BFFF80", {0, 191, 255, 128}},
        {"#F80", {255, 136, 0, 255}},    {"#F808", {255, 136, 0, 136}},   {"#00000000", {0, 0, 0, 0}},
        {"red", {255, 0, 0, 255}},       {"WHITE", {255, 255, 255, 255}}, {"Lime", {0, 255, 0, 255}},
        {"green", {0, 128, 0, 255}},     {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},
    };
    for (const auto& [text, expected] : cases) {
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(text, color)) << text;
        EXPECT_EQ(Color32(color), expected) << text;
    }
}

TEST(ColorUtilityTest, RefusesMalformedTextAndLeavesTheColourAlone) {
    // Covers wrong digit counts, a missing hash sign, characters that are not hex digits, blanks
    // in any place and names that match only in part.
    for (const std::string_view text : {"", "#", "FF8000", "#FF800", "#FF80000", "#FF8000FF0", "#GG8000",
                                        "# FF8000", " #FF8000", "#FF8000 ", "reds", "re d", "#-12"}) {
        Color color = Color::magenta;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, Color::magenta) << '"' << text << '"';
    }
}

TEST(ColorUtilityTest, WritesUpperCaseHexThatReadsBack) {
    // Alpha 0.25 times 255 is 63.75, which rounds to 64, or 40 in hex.
    const Color color{1.0f, 0.5f, 0.0f, 0.25f};
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(color), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(color), "FF800040");
    // Channels outside 0 to 1 are clamped, so 2 gives FF and -1 gives 00.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2.0f, -1.0f, 0.0f, 1.0f}), "FF0000FF");

    Color read;
    // The writer leaves out the hash sign that the reader demands, so it is added here.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(color), read));
    EXPECT_EQ(Color32(read), Color32(color));
}

}  // namespace
