/*
 * Checks the rules for putting outside text into C++ source. Identifiers, namespace paths and
 * comment lines are accepted or refused as a whole, while string values are never refused:
 * whatever a literal can't hold as it is gets escaped. Each test runs a table of inputs through
 * one static function and prints the input or expected text on failure.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "state/keys/CppSourceText.h"

namespace {

using namespace Quillmoss::VoveVuzuruzad;
using namespace std::string_view_literals;

TEST(CppSourceTextTest, AcceptsOnlyNamesThatDeclareWhatTheySay) {
    // "final" and "import" have a special meaning only in certain places and are valid names
    // elsewhere, so they pass, unlike the keywords below.
    for (const std::string_view name : {"ProjectName", "Token_IOS", "_private", "x1", "final", "import"}) {
        EXPECT_TRUE(CppSourceText::IsIdentifier(name)) << name;
    }
    // The sv suffix matters for the last entry: it keeps all three characters, where a plain
    // literal would end at the null and leave "a", a valid name. "and" is an operator spelled as a
    // word, and names with a double underscore or with an underscore and a capital in front are
    // reserved.
    for (const std::string_view name :
         {""sv, "1abc"sv, "with space"sv, "dash-ed"sv, "a;b"sv, "a\"b"sv, "a\nb"sv, "class"sv, "and"sv,
          "co_await"sv, "__x"sv, "a__b"sv, "_Upper"sv,
          "\xc3\xb1"
          "ame"sv,
          "a\0b"sv}) {
        EXPECT_FALSE(CppSourceText::IsIdentifier(name)) << name;
    }
}

TEST(CppSourceTextTest, NamespacePathsAreIdentifiersJoinedByScope) {
    // An empty path is valid and stands for no enclosing namespace. "std" is refused only in first
    // place, so "A::std" passes.
    for (const std::string_view path : {"", "AdjustKeys", "KeysFixture::Nested", "A::std"}) {
        EXPECT_TRUE(CppSourceText::IsNamespacePath(path)) << path;
    }
    for (const std::string_view path :
         {"::A", "A::", "A:::B", "A::::B", "A.B", "A:B", "std", "std::keys", "int", "A::1", "A::namespace"}) {
        EXPECT_FALSE(CppSourceText::IsNamespacePath(path)) << path;
    }
}

TEST(CppSourceTextTest, LiteralsEscapeWhatSourceCannotHoldAsIs) {
    struct Case {
        std::string_view value;
        std::string_view literal;
    };
    // Some inputs are split into adjacent literals because \x takes every hex digit that follows:
    // "\x01" and "9" written together would be one escape. Well-formed UTF-8 is mostly kept, but
    // broken sequences turn into one octal escape per byte, so "\xe2\x82x" keeps both stray bytes
    // and its x.
    const Case cases[] = {
        {"plain text", R"("plain text")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\keys\)", R"("C:\\keys\\")"},
        {"a\nb\r\tc", R"("a\nb\r\tc")"},
        {"a\0b"sv, R"("a\000b")"},
        {"\x01"
         "9",
         R"("\0019")"},  // three octal digits, so the digit after stays a digit
        {"\x7f", R"("\177")"},
        {"?\?=?\?/", R"("?\?=?\?/")"},  // never a trigraph
        {"*/ // /*", R"("*/ // /*")"},
        {"\xc3\xb1 \xe2\x82\xac \xf0\x9f\x98\x80", "\"\xc3\xb1 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"\xff", R"("\377")"},                          // never a UTF-8 byte
        {"\xc0\xaf", R"("\300\257")"},                  // overlong '/'
        {"\xed\xa0\x80", R"("\355\240\200")"},          // a surrogate
        {"\xe2\x82", R"("\342\202")"},                  // truncated at the end
        {"\xe2\x82x", R"("\342\202x")"},                // truncated before a plain character
        {"\xf4\x90\x80\x80", R"("\364\220\200\200")"},  // past U+10FFFF
        {"abc\xe2\x80\xae"
         "def",
         R"("abc\342\200\256def")"},    // a right-to-left override would reorder the line on screen
        {"\xc2\x85", R"("\302\205")"},  // a C1 control
        {"", R"("")"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(CppSourceText::StringLiteral(each.value), each.literal) << each.literal;
    }
}

TEST(CppSourceTextTest, CommentLinesCannotReachTheNextLine) {
    // A backslash inside the line is harmless; only one at the end would join the next line to the
    // comment.
    for (const std::string_view line : {"", "//Warning: This script is generated automatically.",
                                        "// tab\tand \xc3\xb1", "// a \\ inside"}) {
        EXPECT_TRUE(CppSourceText::IsLineComment(line)) << line;
    }
    // "?\?/" is the trigraph for a backslash and splices lines just the same, and blanks after a
    // backslash don't stop some compilers from splicing. A line with a space before the slashes is
    // refused, since the marker must come first.
    for (const std::string_view line :
         {"#include <evil>", "/* block */", "// spliced \\", "// spliced \\  \t", "// spliced ?\?/",
          "// a\x01", "// del\x7f", "// \xe2\x80\xae", "// \xff", " // indented"}) {
        EXPECT_FALSE(CppSourceText::IsLineComment(line)) << line;
    }
}

}  // namespace
