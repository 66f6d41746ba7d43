/*
 * Checks the regex wrapper through its public calls: building, matching, replacing, splitting and
 * escaping. Make builds a pattern and turns a failed build into a test failure, and Values reduces
 * a list of matches to their texts for comparison. Positions and lengths are byte counts into
 * UTF-8 text. Patterns that are meant to be refused bypass Make and go straight to Create or the
 * static helpers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/Regex.h"

namespace sys {
namespace {

Regex Make(std::string_view pattern, RegexOptions options = RegexOptions::None) {
    auto regex = Regex::Create(pattern, options);
    EXPECT_TRUE(regex) << pattern;
    // EXPECT_TRUE does not stop the test, so an empty result must not be dereferenced here. The
    // empty negative lookahead matches nowhere, which lets the caller run on to its own checks.
    return regex ? *regex : *Regex::Create("(?!)");
}

std::vector<std::string> Values(const std::vector<Match>& matches) {
    std::vector<std::string> values;
    for (const Match& match : matches) {
        values.push_back(match.Value());
    }
    return values;
}

TEST(RegexTest, MatchGivesGroupsByNumberAndName) {
    const Regex regex = Make(R"((?<year>\d{4})-(\d\d)(x)?)");
    const Match match = regex.Match("on 2026-12 then");
    ASSERT_TRUE(match.Success());
    EXPECT_EQ(match.Value(), "2026-12");
    EXPECT_EQ(match.Index(), 3u);
    EXPECT_EQ(match.Length(), 7u);
    // Group 0 is the whole match, and the other three are numbered by their opening parentheses,
    // the named one included. The optional (x) took no part in the match but still counts.
    ASSERT_EQ(match.Groups().Count(), 4u);
    EXPECT_EQ(match.Groups()[1].Value(), "2026");
    EXPECT_EQ(match.Groups()["year"].Value(), "2026");
    EXPECT_EQ(match.Groups()[2].Value(), "12");
    EXPECT_EQ(match.Groups()[2].Index(), 8u);
    EXPECT_FALSE(match.Groups()[3].Success());
    EXPECT_FALSE(match.Groups()[9].Success());
    EXPECT_FALSE(match.Groups()["nope"].Success());
    EXPECT_FALSE(regex.Match("no digits").Success());
    EXPECT_EQ(regex.Match("no digits").Value(), "");
}

TEST(RegexTest, OptionsAndUnicodeClasses) {
    EXPECT_TRUE(Make("abc", RegexOptions::IgnoreCase).IsMatch("xABCx"));
    EXPECT_FALSE(Make("abc").IsMatch("ABC"));
    EXPECT_EQ(Values(Make("^\\w+$", RegexOptions::Multiline).Matches("one\ntwo")),
              (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(Make("a.b").IsMatch("a\nb"));
    EXPECT_TRUE(Make("a.b", RegexOptions::Singleline).IsMatch("a\nb"));
    EXPECT_TRUE(Make("^\\w+$").IsMatch("caf\u00e9"));
    EXPECT_TRUE(Make("\\s").IsMatch("\u00a0"));
    EXPECT_TRUE(Make("\\u0041").IsMatch("A"));
    EXPECT_TRUE(Make("x").IsMatch("\xff\xfex"));  // invalid UTF-8 around a match
    EXPECT_TRUE(Make("b", RegexOptions::None).IsMatch("abc", 1));
    // A start offset does not move the anchor: b stands at offset 1, yet ^ still means the start
    // of the whole text.
    EXPECT_FALSE(Make("^b").IsMatch("abc", 1));
}

TEST(RegexTest, MatchesStepPastEmptyMatches) {
    EXPECT_EQ(Values(Make("\\d+").Matches("a1b22c333")), (std::vector<std::string>{"1", "22", "333"}));
    const std::vector<Match> empties = Make("x*").Matches("a\u00e9");
    // The empty matches fall at 0, 1 and 3, because the accented letter takes two bytes and the
    // step must not land inside it.
    ASSERT_EQ(empties.size(), 3u);
    EXPECT_EQ(empties[1].Index(), 1u);
    EXPECT_EQ(empties[2].Index(), 3u);
    EXPECT_TRUE(Make("\\d").Matches("abc").empty());
}

TEST(RegexTest, ReplaceWithSubstitutions) {
    const Regex date = Make(R"((?<y>\d{4})-(?<m>\d\d))");
    struct Case {
        const char* replacement;
        const char* expected;
    };
    // The match covers offsets 3 to 9, so the text before it is "at " and the text after it is
    // ".". References to no existing group, such as $9 or ${z}, stay in the output as written, and
    // $10 is not read as $1 followed by 0.
    const Case cases[] = {
        {"$2/$1", "at 12/2026."},  {"${m}.${y}", "at 12.2026."},
        {"[$0]", "at [2026-12]."}, {"[$&]", "at [2026-12]."},
        {"$$", "at $."},           {"<$`>", "at <at >."},
        {"<$'>", "at <.>."},       {"$+", "at 12."},
        {"$_", "at at 2026-12.."}, {"$9", "at $9."},
        {"${z}", "at ${z}."},      {"$", "at $."},
        {"$x", "at $x."},          {"${2}", "at 12."},
        {"$10", "at $10."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(date.Replace("at 2026-12.", c.replacement), c.expected) << c.replacement;
    }
    EXPECT_EQ(Make("o").Replace("foo boo", "0", 2), "f00 boo");
    EXPECT_EQ(Make("o").Replace("none here", "0"), "n0ne here");
    EXPECT_EQ(Make("\\d+").Replace("a1b22", [](const Match& m) { return "<" + m.Value() + ">"; }),
              "a<1>b<22>");
}

TEST(RegexTest, SplitKeepsCapturedSeparators) {
    EXPECT_EQ(Make(",\\s*").Split("a, b,c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Make("(-)").Split("a-b"), (std::vector<std::string>{"a", "-", "b"}));
    EXPECT_EQ(Make("x").Split("abc"), (std::vector<std::string>{"abc"}));
    // An empty pattern matches at 0, 1 and 2, so the cuts at both ends leave empty strings.
    EXPECT_EQ(Make("").Split("ab"), (std::vector<std::string>{"", "a", "b", ""}));
}

TEST(RegexTest, BadPatternsReportInsteadOfThrowing) {
    RegexError error;
    EXPECT_FALSE(Regex::Create("(unclosed", RegexOptions::None, &error));
    EXPECT_FALSE(error.message.empty());
    EXPECT_EQ(error.offset, 9u);
    EXPECT_FALSE(Regex::Create("a{2,1}"));
    EXPECT_FALSE(Regex::IsMatch("anything", "[", RegexOptions::None));
    EXPECT_FALSE(Regex::Match("anything", "(", RegexOptions::None).Success());
    EXPECT_EQ(Regex::Replace("same", "(", "x"), "same");
}

TEST(RegexTest, TheTextSubstitutionPattern) {
    // Group 1 holds a percent marker, 2 an identifier in hex blocks, 3 a colon pair with its
    // halves in 4 and 5, 6 a name and 7 a number. The lookahead bars names that start with a
    // digit, so {$2} falls through to group 7 and {$9x} fits nothing.
    const Regex markers = Make(
        R"((?:{%([^{}%\s]+)})|(?:{\$([a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12})}|(?:{\$(([^{:}\$\s]+):([^{:}\$\s]+)))})|(?:{\$(?!\d)([^{:}\$\s]+)})|(?:{\$(\d+)}))");
    const std::vector<Match> found =
        markers.Matches("{%Key:fr} {$56c79374-957d-4b01-8415-2cbbcf2800d1} {$User:Coins} {$name} {$2} {$9x}");
    ASSERT_EQ(found.size(), 5u);  // "{$9x}" is no marker
    EXPECT_EQ(found[0].Groups()[1].Value(), "Key:fr");
    EXPECT_EQ(found[1].Groups()[2].Value(), "56c79374-957d-4b01-8415-2cbbcf2800d1");
    EXPECT_EQ(found[2].Groups()[4].Value(), "User");
    EXPECT_EQ(found[2].Groups()[5].Value(), "Coins");
    EXPECT_EQ(found[3].Groups()[6].Value(), "name");
    EXPECT_EQ(found[4].Groups()[7].Value(), "2");
    EXPECT_EQ(Regex::Escape("a.b*(c) #"), "a\\.b\\*\\(c\\)\\ \\#");
    EXPECT_TRUE(Make(Regex::Escape("1+1=2?")).IsMatch("is 1+1=2?"));
}

}  // namespace
}  // namespace sys
