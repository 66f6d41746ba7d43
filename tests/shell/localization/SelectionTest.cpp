/*
 * Covers how the selected language is chosen, stored and announced. The choice comes from the
 * stored code, then the device, then the fallback. Later changes go through SelectLanguage or
 * SetSelectedLanguage, which store the column's first code in the preferences and raise Localize.
 * The two differ on an unsupported index: SelectLanguage takes the fallback, while
 * SetSelectedLanguage refuses and keeps the current language.
 */
#include <string>

#include "tests/shell/localization/LocalizationFixture.h"

namespace l10n_test {
namespace {

using engine::LogType;
using Lexmere::LanguageDirection;
using Lexmere::Localization;

TEST_F(LocalizationTest, ChoosesTheStoredCodeThenTheDeviceThenTheFallback) {
    Start();
    EXPECT_EQ(Settings().SelectedLanguage(), 0);

    Preferences().SetString(Localization::preferenceKey, "ja");
    Start();
    EXPECT_EQ(Settings().SelectedLanguage(), 2);

    Preferences().SetString(Localization::preferenceKey, "xx");
    Start();
    // The device's locale is set after Start and still decides, so the choice is made when
    // SelectedLanguage is read. The stored "xx" matches no column and is passed over.
    Device().locale = {"es", "MX"};
    EXPECT_EQ(Settings().SelectedLanguage(), 1);
    // The device's language was stored as the choice.
    EXPECT_EQ(Preferences().GetString(Localization::preferenceKey), "es");
}

TEST_F(LocalizationTest, MigratesTheOldChoiceAndDropsTheOldKeys) {
    Preferences().SetString("currentLanguage", "Traditional_Chinese");
    Preferences().SetString("SAVED_LANGUAGE", "3");
    Start();
    ASSERT_NE(Localization::Instance(), nullptr);
    EXPECT_EQ(Preferences().GetString(Localization::preferenceKey), "zh-Hant");
    EXPECT_FALSE(Preferences().HasKey("currentLanguage"));
    EXPECT_FALSE(Preferences().HasKey("SAVED_LANGUAGE"));
    // No column of the table carries zh-Hant, so the migrated code is kept in the preferences but
    // the selection is index 0.
    EXPECT_EQ(Settings().SelectedLanguage(), 0);
}

// Runs without Start, since the conversion needs no loaded settings. Names it does not know, the
// empty one included, become "en".
TEST_F(LocalizationTest, ConvertsOldLanguageNames) {
    EXPECT_EQ(Localization::ConvertOldLanguage("Simplified_Chinese"), "zh-Hans");
    EXPECT_EQ(Localization::ConvertOldLanguage("Malay"), "ms");
    EXPECT_EQ(Localization::ConvertOldLanguage("Klingon"), "en");
    EXPECT_EQ(Localization::ConvertOldLanguage(""), "en");
}

TEST_F(LocalizationTest, ChangingTheLanguageStoresItsFirstCodeAndRaisesLocalize) {
    Start();
    int raised = 0;
    const auto token = Settings().Localize += [&raised] { ++raised; };
    // Index 0 is already the selected one, so this is no change: nothing is raised and nothing is
    // stored.
    Settings().SetSelectedLanguage(0);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Preferences().HasKey(Localization::preferenceKey));

    Settings().SelectLanguage("ja");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Settings().SelectedLanguage(), 2);
    Settings().SelectLanguage("en-US");
    // The code asked for was en-US, but the column's first code is what gets stored.
    EXPECT_EQ(Preferences().GetString(Localization::preferenceKey), "en");

    // An unknown code selects the fallback language, and an unsupported index the same through
    // SelectLanguage.
    Settings().SelectLanguage(2);
    // Japanese was selected just before, so ending at 0 shows that the unknown code moved the
    // selection instead of being ignored.
    Settings().SelectLanguage("xx");
    EXPECT_EQ(Settings().SelectedLanguage(), 0);
    Settings().supportedLanguages = {0, 1};
    Settings().SelectLanguage(2);
    EXPECT_EQ(Settings().SelectedLanguage(), 0);
    // The handler captures the local counter by reference, so it is taken off before the counter
    // goes out of scope.
    Settings().Localize -= token;
}

TEST_F(LocalizationTest, AnUnsupportedIndexIsRefusedWithAWarning) {
    Start();
    Settings().supportedLanguages = {0, 2};
    int raised = 0;
    const auto token = Settings().Localize += [&raised] { ++raised; };
    Settings().SetSelectedLanguage(1);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "1 is not a supported language."));
    EXPECT_EQ(Settings().SelectedLanguage(), 0);
    EXPECT_EQ(raised, 0);
    Settings().SetSelectedLanguage(2);
    // SelectedLanguageIndex is the position within supportedLanguages, not the column: column 2 is
    // the second entry of {0, 2}, hence 1.
    EXPECT_EQ(Settings().SelectedLanguageIndex(), 1);
    // The name lists follow supportedLanguages as well, so Spanish is left out.
    EXPECT_EQ(Settings().LocalizedLanguageNames(), (std::vector<std::string>{"English", "日本語"}));
    EXPECT_EQ(Settings().EnglishLanguageNames(), (std::vector<std::string>{"English", "Japanese"}));
    Settings().Localize -= token;
}

TEST_F(LocalizationTest, WithoutALanguageCodeRowTheChoiceIsNotStoredButStillRaised) {
    WriteStrings("STRING ID,en,es\nHELLO,Hello,Hola\n");
    Start();
    int raised = 0;
    const auto token = Settings().Localize += [&raised] { ++raised; };
    Settings().SetSelectedLanguage(1);
    // Without the code row there is no code to store, which is logged as an error. The language
    // itself still changes, because it is selected by column index.
    EXPECT_TRUE(Log().Contains(LogType::Error, "LANGUAGE_CODE is missing from localization sheet (WARNING)"));
    EXPECT_FALSE(Preferences().HasKey(Localization::preferenceKey));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Localization::Get("HELLO"), "Hola");
    Settings().Localize -= token;
}

TEST_F(LocalizationTest, ACodeInTwoColumnsMapsToTheFirst) {
    // The quoted cell gives column 1 two codes, es and es-MX, and column 2 repeats es-MX. The
    // lookup below must stop at column 1.
    WriteStrings("STRING ID,en,es,mx\nLANGUAGE_CODE,en,\"es,es-MX\",es-MX\n");
    Start();
    EXPECT_EQ(Settings().GetLanguageIndex("es-MX"), 1);
    EXPECT_EQ(Settings().SetStringAsSystemLanguage("nope"), 0);
}

TEST_F(LocalizationTest, OnlyALowerCaseRtlIsRightToLeft) {
    Start();
    EXPECT_EQ(Settings().GetLanguageDirection(0), LanguageDirection::LeftToRight);
    EXPECT_EQ(Settings().GetLanguageDirection(1), LanguageDirection::LeftToRight);
    EXPECT_EQ(Settings().GetLanguageDirection(2), LanguageDirection::RightToLeft);
    Settings().SelectLanguage(2);
    EXPECT_EQ(Settings().SelectedLanguageDirection(), LanguageDirection::RightToLeft);
    EXPECT_EQ(Localization::EnglishLanguageName(), "Japanese");
    EXPECT_EQ(Localization::LocalizedLanguageName(), "日本語");
}

TEST_F(LocalizationTest, WithoutSettingsEveryLookupGivesTheKeyInBrackets) {
    // Broken JSON keeps the settings from loading, so there is no instance and the static calls
    // have to manage without one.
    WriteSettings("{ not json");
    Start();
    EXPECT_EQ(Localization::Instance(), nullptr);
    EXPECT_FALSE(Localization::HasInstance());
    EXPECT_TRUE(Log().Contains(LogType::Error, "Could not load Localization Settings from Resources"));
    EXPECT_EQ(Localization::Get("HELLO"), "[HELLO]");
    // Unlike Get, the substitution hands the text back unchanged, braces included.
    EXPECT_EQ(Localization::SubstituteVariables("a {%HELLO} b", 0), "a {%HELLO} b");
    EXPECT_TRUE(Log().Contains(LogType::Error, "No existe un archivo de configuracion de Lexmere!!!!!"));
}

}  // namespace
}  // namespace l10n_test
