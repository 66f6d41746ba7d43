#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/localization/Localization.h"

namespace {

using Lexmere::Localization;

struct BreakCase {
    std::string text;
    int maxLength;
    std::string expected;
};

TEST(BreakWithInvisibleSpacesTest, ReplacesSpacesAndSplitsLongWords) {
    const std::string zw = "\u200B";
    const std::vector<BreakCase> cases{
        {"short text", 10, "short text"},
        {"one two three", 5, "one" + zw + "two" + zw + "three"},
        // 12 letters, at most 5: k = 2 breaks, step 4, at 4 and 9.
        {"abcdefghijkl x", 5, "abcd" + zw + "efgh" + zw + "ijkl" + zw + "x"},
        // Parts with braces stay as they are and are glued on.
        {"pay {0} coins now", 5, "pay{0}" + zw + "coins" + zw + "now"},
        {"a" + zw + "bb  c", 3, "a" + zw + "bb" + zw + zw + "c"},
        {"ééééééé", 3, "éé" + zw + "éé" + zw + "ééé"},
    };
    for (const auto& [text, maxLength, expected] : cases) {
        EXPECT_EQ(Localization::BreakWithInvisibleSpaces(text, maxLength), expected) << text;
    }
}

}  // namespace
