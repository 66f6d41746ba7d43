/*
 * Exercises the static lookups of Localization: by key in the selected language, by column index,
 * by language code, with format arguments, and the listings of keys, columns and commands. A text
 * lookup that finds nothing gives the key in brackets, and an out parameter reports whether the
 * fallback language was used. A test that needs other strings or settings writes them first and
 * then calls Start.
 */
#include <string>
#include <vector>

#include "tests/shell/localization/LocalizationFixture.h"

namespace l10n_test {
namespace {

using engine::LogType;
using Lexmere::Localization;

TEST_F(LocalizationTest, LooksUpTheSelectedLanguageAndFallsBackWithAWarning) {
    Start();
    Settings().SelectLanguage("es");

    // Starts as the opposite of what is expected, which shows that the call writes the flag even
    // when no fallback is needed.
    bool fallbackText = true;
    EXPECT_EQ(Localization::Get("HELLO", fallbackText), "Hola");
    EXPECT_FALSE(fallbackText);

    EXPECT_EQ(Localization::Get("ONLY_EN", fallbackText), "Only English");
    EXPECT_TRUE(fallbackText);
    EXPECT_TRUE(Log().Contains(
        LogType::Warning,
        "Could not find key ONLY_EN for current language 1. Falling back to 0 with Only English"));

    // A row too short for the language is a missing key, not a fallback.
    EXPECT_EQ(Localization::Get("SHORT", fallbackText), "[SHORT]");
    EXPECT_FALSE(fallbackText);
}

TEST_F(LocalizationTest, AFallbackColumnBeyondTheRowGivesTheKeyInBrackets) {
    WriteSettings(R"({"inputFiles": [{"textAsset": "Localization/Strings"}], "fallbackLanguage": 2})");
    // The SHORTER row has an empty cell at index 1 and none at index 2, so Spanish sends the
    // lookup to fallback column 2, which the row does not reach.
    WriteStrings("STRING ID,en,es,ja\nLANGUAGE_CODE,en,es,ja\nSHORTER,{$1} in en,\n");
    Start();
    Settings().SelectLanguage("es");
    bool fallbackText = false;
    EXPECT_EQ(Localization::Get("SHORTER", fallbackText), "[SHORTER]");
    // The flag tells that the fallback was tried, not that it had a text.
    EXPECT_TRUE(fallbackText);
}

TEST_F(LocalizationTest, MissingKeysAndColumnsGiveTheKeyInBrackets) {
    Start();
    bool fallbackText = true;
    EXPECT_EQ(Localization::Get("NOPE", fallbackText), "[NOPE]");
    EXPECT_FALSE(fallbackText);
    // Column indexes outside the table, too high or negative, end like a missing key.
    EXPECT_EQ(Localization::Get("HELLO", 7), "[HELLO]");
    EXPECT_EQ(Localization::Get("HELLO", -1), "[HELLO]");
    EXPECT_EQ(Localization::Get("AFTER_END"), "[AFTER_END]");
    EXPECT_EQ(Localization::Get("notes"), "[notes]");
}

TEST_F(LocalizationTest, LooksUpByCodeWithUnknownCodesTakingTheFallback) {
    Start();
    EXPECT_EQ(Localization::Get("HELLO", std::string_view("ja")), "Konnichiwa");
    EXPECT_EQ(Localization::Get("HELLO", std::string_view("en-US")), "Hello");
    // English is also the fallback, so a code that no column has still gives "Hello".
    EXPECT_EQ(Localization::Get("HELLO", std::string_view("xx")), "Hello");
}

TEST_F(LocalizationTest, FormatsWithPositionalArgumentsOrLeavesTheTextAlone) {
    Start();
    const std::vector<Lexmere::FormatParameter> five{5};
    EXPECT_EQ(Localization::GetFormat("COINS", five), "Coins: 5");
    EXPECT_EQ(Localization::GetFormat("COINS", {}), "Coins: {0}");

    const std::vector<Lexmere::FormatParameter> mixed{2.5, std::string("x")};
    // PAIR formats, with 2.5 written as 2.50. BAD holds a brace group that is not a position, and
    // BEYOND asks for argument 2 when only 0 and 1 exist.
    WriteStrings("STRING ID,en\nLANGUAGE_CODE,en\nPAIR,{0:0.00} and {1}\nBAD,{0} {$Coins}\nBEYOND,{2}\n");
    Start();
    EXPECT_EQ(Localization::GetFormat("PAIR", mixed), "2.50 and x");
    for (const char* key : {"BAD", "BEYOND"}) {
        bool fallbackText = true;
        EXPECT_EQ(Localization::GetFormat(key, fallbackText, mixed), Localization::Get(key)) << key;
        EXPECT_FALSE(fallbackText);
    }
    // One warning each for BAD and BEYOND; PAIR adds none.
    EXPECT_EQ(Log().Count(LogType::Warning), 2);
}

TEST_F(LocalizationTest, KeysCommandsAndAllTexts) {
    Start();
    EXPECT_TRUE(Localization::KeyExist("HELLO"));
    EXPECT_FALSE(Localization::KeyExist("NOPE"));
    Settings().SelectLanguage(2);
    // KeyExist judges by the selected language: SHORT has an English text but no cell for index 2.
    EXPECT_FALSE(Localization::KeyExist("SHORT"));

    const auto keys = Localization::GetKeys();
    ASSERT_FALSE(keys.empty());
    // The code row counts as an ordinary key, and the heading row is not listed ahead of it.
    EXPECT_EQ(keys.front(), "LANGUAGE_CODE");
    EXPECT_EQ(keys.back(), "SELF");
    // The texts of a column are joined without a separator, so "Hola" runs straight into the next
    // row's text.
    EXPECT_NE(Localization::GetAllText(1).find("HolaMonedas: {0}"), std::string::npos);

    EXPECT_EQ(Localization::GetCommand("HELLO", "ActorID"), "1001");
    EXPECT_EQ(Localization::GetCommand("HELLO", "POSE"), "Wave");
    // Without a value the result is nullopt, not a bracketed key as with texts.
    EXPECT_EQ(Localization::GetCommand("HELLO", "EMOTION"), std::nullopt);
    EXPECT_EQ(Localization::GetCommand("SHORT", "POSE"), std::nullopt);
    EXPECT_EQ(Localization::GetCommand("NOPE", "ActorID"), std::nullopt);
    EXPECT_EQ(Localization::GetCommand("LATE", "ActorID"), std::nullopt);
    // The heading of the key column counts as a command too.
    EXPECT_TRUE(Localization::CommandExist("STRING ID"));
    EXPECT_FALSE(Localization::CommandExist("LATE"));
}

}  // namespace
}  // namespace l10n_test
