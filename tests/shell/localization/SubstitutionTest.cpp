/*
 * Tests how markers inside a text are replaced: {$1} by a numbered variable, {$Name},
 * {$Group:Name} or {$guid} by a saved variable, and {%KEY} or {%KEY:code} by another localized
 * text. Replacement runs in passes, because a value may itself contain markers, and limits on
 * passes and length stop values that bring their own marker back.
 */
#include <string>
#include <vector>

#include "platform/sys/Regex.h"
#include "state/save/SaveManager.h"
#include "tests/shell/localization/LocalizationFixture.h"

namespace l10n_test {
namespace {

using engine::LogType;
using Lexmere::Localization;
using Quillmoss::VoveVuzuruzad::SaveManager;

struct SubstitutionCase {
    std::string text;
    std::string expected;
};

TEST_F(LocalizationTest, SubstitutesEveryKindOfMarker) {
    Start();
    ASSERT_NE(Localization::Instance(), nullptr);
    // The value is itself a marker, so {$Greeting} needs a second pass to become "Hello".
    SaveManager::SetGlobalVar<std::string>("Greeting", "{%HELLO}");
    const std::string guid(kCoinsGuid);
    // Variables are numbered from 1, so with two of them both {$0} and {$3} are out of range.
    const std::vector<std::string> variables{"a", "b"};
    // An unresolved marker keeps its braces if nothing in the text was replaced, but gets brackets
    // once something was: "{$Coins}" stays, while "{$1} {$Coins}" gives "a [$Coins]". A language
    // named in one marker also holds for the later ones, so GREET after {%HELLO:es} is Spanish.
    // The caller's variables do not reach GREET's own {$1}.
    const std::vector<SubstitutionCase> cases{
        {"{$1}-{$3}", "a-[$3]"},
        {"{$2}{$2}", "bb"},
        {"{$0}", "{$0}"},
        {"{$Coins}", "{$Coins}"},
        {"{$1} {$Coins}", "a [$Coins]"},
        {"{$" + guid + "} coins", "7 coins"},
        {"{$Money:Coins} and {$Money:Gems}", "7 and [$Money:Gems]"},
        {"{$Money:Gems}", "{$Money:Gems}"},
        {"{%HELLO} {%NOPE}", "Hello [%NOPE]"},
        {"{%HELLO:ja} then {%GREET}", "Konnichiwa then Konnichiwa [$1]"},
        {"{%HELLO:xx}", "Hello"},
        {"{%HELLO} {%HELLO:es} {%GREET}", "Hello Hola Hola [$1]"},
        {"{$Greeting}!", "Hello!"},
        {"no markers {at all}", "no markers {at all}"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Localization::SubstituteVariables(text, 0, variables), expected) << text;
    }
    // Set by guid and read by name; the new value takes the place of the 7 seen above.
    SaveManager::SetPersistentVariable<int>(kCoinsGuid, 12);
    EXPECT_EQ(Localization::SubstituteVariables("{$Money:Coins}", "es"), "12");
}

TEST(SubstitutionPatternTest, HasItsSevenGroups) {
    const auto pattern = sys::Regex::Create(Localization::SubstituteVariableRegexString);
    ASSERT_TRUE(pattern.has_value());
    const auto match = pattern->Match("x {$Money:Coins} y");
    // Group 0 is the whole match, so seven groups count as eight.
    ASSERT_EQ(match.Groups().Count(), 8U);
    EXPECT_EQ(match.Groups()[3].Value(), "Money:Coins");
    EXPECT_EQ(match.Groups()[4].Value(), "Money");
    EXPECT_EQ(match.Groups()[5].Value(), "Coins");
    EXPECT_EQ(pattern->Match("{%KEY:ja}").Groups()[1].Value(), "KEY:ja");
    EXPECT_EQ(pattern->Match("{$12}").Groups()[7].Value(), "12");
    EXPECT_EQ(pattern->Match("{$Coins}").Groups()[6].Value(), "Coins");
    // Bracketed markers do not match, so a later pass leaves them alone.
    EXPECT_FALSE(pattern->IsMatch("[$Coins] [%KEY] {$1a}"));
}

TEST_F(LocalizationTest, KeyMarkersFollowTheLanguageAskedFor) {
    Start();
    const std::vector<std::string> variables{"Ana"};
    EXPECT_EQ(Localization::Get("GREET", 1, variables), "Hola Ana");
    // A key marker is checked against the selected language's column, whatever language it asks for.
    EXPECT_EQ(Localization::SubstituteVariables("{%SHORT:en}", 2), "Short");
    Settings().SelectLanguage("ja");
    // SHORT has no Japanese cell, so the marker stays although the English text it asks for
    // exists.
    EXPECT_EQ(Localization::SubstituteVariables("{%SHORT:en}", 0), "{%SHORT:en}");
}

TEST_F(LocalizationTest, SubstitutionStopsOnValuesThatReproduceTheirMarker) {
    Start();
    ASSERT_NE(Localization::Instance(), nullptr);
    SaveManager::SetGlobalVar<std::string>("Loop", "{$Loop}x");
    // Every pass puts the marker back and adds one x, so eight passes leave eight.
    EXPECT_EQ(Localization::SubstituteVariables("{$Loop}", 0), "{$Loop}xxxxxxxx");
    EXPECT_TRUE(Log().Contains(LogType::Warning, "substitution stopped after 8 passes"));

    Log().Clear();
    SaveManager::SetGlobalVar<std::string>("Big", std::string(10000, 'z') + "{$Big}");
    const std::string big = Localization::SubstituteVariables("{$Big}", 0);
    // The first pass gives 10000 letters plus the six characters of "{$Big}". A second would reach
    // 20006, beyond the limit, so the result of the first is kept.
    EXPECT_EQ(big.size(), 10000U + 6U);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "longer than 16384 characters"));

    Log().Clear();
    EXPECT_EQ(Localization::Get("SELF").substr(0, 8), "{%SELF}!");
    EXPECT_TRUE(Log().Contains(LogType::Warning, "substitution stopped after 8 passes"));
}

}  // namespace
}  // namespace l10n_test
