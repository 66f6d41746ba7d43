/*
 * Checks the functions that change the casing and spacing of text, mostly by tables that pair an
 * input with its exact output. Rows with accented letters show that characters are handled as
 * whole UTF-8 sequences and not byte by byte. The last test feeds in broken sequences, which must
 * come out with their bytes intact.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "util/text/ExtensionMethods.h"

namespace {

namespace Text = Tessel_Framework::ExtensionMethods;

struct Conversion {
    const char* input;
    const char* expected;
};

TEST(ExtensionMethodsTest, SplitByCapital) {
    const Conversion cases[] = {
        {"MyValueX", "My Value X"}, {"", ""},      {"lower", "lower"},
        {"ABC", "A B C"},           {"aB", "a B"}, {"ÉcoleÉté", "École Été"},
    };
    for (const auto& [input, expected] : cases) {
        // Each capital gets a blank before it unless it stands first, so a run of capitals is
        // split letter by letter.
        EXPECT_EQ(Text::SplitByCapital(input), expected) << input;
    }
}

TEST(ExtensionMethodsTest, ToTitleCase) {
    const Conversion cases[] = {
        {"myValue2X", "My Value 2 X"},
        {"abCd", "Ab Cd"},
        {"aB", "AB"},  // nothing is ever split after the first character
        {"", ""},
        {"x", "X"},
        {"level10", "Level 10"},
        {"HTTPServer", "HTTPServer"},
        {"a2b", "A2b"},
        {"straßeÖl", "Straße Öl"},
    };
    for (const auto& [input, expected] : cases) {
        // A blank goes in where a small letter meets a capital or a digit, and where a digit meets
        // a capital. Runs stay whole: "HTTPServer" is unchanged, and the 10 of "level10" is kept
        // together.
        EXPECT_EQ(Text::ToTitleCase(input), expected) << input;
    }
}

TEST(ExtensionMethodsTest, ToTitleLowerCaseSetsABlankBeforeEveryDigit) {
    const Conversion cases[] = {
        {"myValue", "my value"},
        {"myValue2X", "my value  2 x"},
        {"level10", "level  1 0"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        // The double blank is expected. The title form of "level10" is already "Level 10", and
        // each digit then gets one more blank, giving "level  1 0" in small letters.
        EXPECT_EQ(Text::ToTitleLowerCase(input), expected) << input;
    }
}

TEST(ExtensionMethodsTest, ToCamelCase) {
    const Conversion cases[] = {{"MyValue", "myValue"}, {"", ""}, {"X", "x"}, {"Élan Vital", "élan Vital"}};
    for (const auto& [input, expected] : cases) {
        // Only the first character changes; later words keep their capitals and blanks.
        EXPECT_EQ(Text::ToCamelCase(input), expected) << input;
    }
}

TEST(ExtensionMethodsTest, ToPascalCase) {
    const Conversion cases[] = {
        {"my value", "MyValue"},   {"x", "X"},      {"already Pascal", "AlreadyPascal"},
        {"trailing ", "Trailing"}, {"a  b", "A B"}, {"über alles", "ÜberAlles"},
    };
    for (const auto& [input, expected] : cases) {
        // A blank is dropped and the character after it is raised. In "a  b" the character after
        // the first blank is the second blank, which is why one blank stays in "A B".
        EXPECT_EQ(Text::ToPascalCase(input), expected) << input;
    }
}

TEST(ExtensionMethodsTest, ToPascalCaseOfTheEmptyTextIsLoggedAndEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(Text::ToPascalCase(""), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "empty"));
}

TEST(ExtensionMethodsTest, MalformedUtf8IsCarriedThroughUnchanged) {
    // The literal is split because a hex escape takes as many hex digits as follow: joined up, the
    // C and d would be read as part of \xFF.
    const std::string broken =
        "ab\xFF"
        "Cd\xC3";
    // The stray bytes don't stop the scan: the capital C right after one still gets its blank.
    EXPECT_EQ(Text::SplitByCapital(broken), "ab\xFF Cd\xC3");
    EXPECT_EQ(Text::ToCamelCase("\x80x"), "\x80x");
}

}  // namespace
