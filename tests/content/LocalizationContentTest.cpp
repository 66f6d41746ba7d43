/*
 * Checks the localization sheets and the fonts each language loads. The tests cover the import's
 * log and language order, then the texts row by row, the fonts and material packs, and last the
 * command sheet, whose rows must match text keys. Languages are addressed both by code and by
 * column index, so the order of the language list is part of what is tested.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "shell/localization/Localization.h"
#include "shell/localization/LocalizationImporter.h"
#include "state/keys/KeysFile.h"
#include "tests/support/EngineHarness.h"

namespace {

using Lexmere::Localization;
using Lexmere::LocalizationImporter;

// The order counts: a code's position must equal its language index, so "fr" has to be 2, and the
// same position picks the text within a row.
constexpr std::string_view kLanguages[] = {"en", "es", "fr", "ru"};
constexpr std::string_view kReservedKeys[] = {"LANGUAGE_CODE",        "FONT_TMP",    "FONT_TTF",
                                              "LANGUAGE_DIRECTION",   "LANGUAGE_EN", "MENU_LANGUAGE_THIS",
                                              "MENU_LANGUAGE_THIS_EN"};
// Texts the screens built so far look up.
constexpr std::string_view kScreenKeys[] = {"EXIT_TITLE", "EXIT_MESSAGE",  "YES",        "NO",
                                            "OK",         "Store_Title",   "Store_Sold", "MUSIC",
                                            "SFX",        "NOTIFICATIONS", "SUPPORT",    "WEBSITE"};

class LocalizationContentTest : public ::testing::Test {
protected:
    // The log capture is a member and so already open here, which puts anything logged while the
    // settings are fetched into the entries the tests read.
    void SetUp() override {
        settings = Localization::Instance();
        ASSERT_NE(settings, nullptr);
    }

    EngineHarness harness;
    engine::LogCapture log;
    Localization* settings = nullptr;
};

TEST_F(LocalizationContentTest, TheSheetsReadWithoutAnErrorAndEnglishIsTheFallback) {
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    // Searches entries of every level, so a report of a repeated key fails the test even when it
    // was not logged as an error.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("already exist"), std::string::npos) << entry.message;
    }
    EXPECT_EQ(settings->FallbackLanguage(), settings->GetLanguageIndex("en"));
    for (std::size_t language = 0; language < std::size(kLanguages); ++language) {
        EXPECT_EQ(settings->GetLanguageIndex(kLanguages[language]), static_cast<std::int32_t>(language));
    }
}

TEST_F(LocalizationContentTest, EveryLanguageHasEveryRow) {
    for (const auto& [key, row] : LocalizationImporter::languageStrings().Rows()) {
        // Fatal, because the loop below indexes the row by language. A row may have more columns
        // than the languages listed here.
        ASSERT_GE(row.size(), std::size(kLanguages)) << key;
        for (std::size_t language = 0; language < std::size(kLanguages); ++language) {
            EXPECT_FALSE(row[language].empty()) << key << " has no " << kLanguages[language] << " text";
        }
    }
    for (const auto key : kReservedKeys) {
        EXPECT_FALSE(LocalizationImporter::GetLanguages(key).empty()) << key;
    }
    // These keys are only checked for being present; their texts in each language are covered by
    // the loop over all rows.
    for (const auto key : kScreenKeys) {
        EXPECT_TRUE(Localization::KeyExist(key)) << key;
    }
    // Having a text is not enough for these two rows: the direction must be one of two exact
    // words, and the font entry must contain a Resources path.
    for (std::size_t language = 0; language < std::size(kLanguages); ++language) {
        const auto direction = Localization::Get("LANGUAGE_DIRECTION", static_cast<std::int32_t>(language));
        EXPECT_TRUE(direction == "ltr" || direction == "rtl") << direction;
        EXPECT_NE(Localization::Get("FONT_TMP", static_cast<std::int32_t>(language)).find("Resources/"),
                  std::string::npos);
    }
}

TEST_F(LocalizationContentTest, EveryLanguageHasItsFontsAndLooks) {
    std::size_t looks = 0;
    for (const auto code : kLanguages) {
        // Selecting a language replaces the current fonts and material, so everything below in
        // this round belongs to this language.
        settings->SelectLanguage(code);
        SCOPED_TRACE(std::string(code));
        // Fatal, since the lines below read through these references.
        ASSERT_TRUE(settings->CurrentTMPFont);
        ASSERT_TRUE(settings->CurrentFont);
        ASSERT_TRUE(settings->CurrentFontMaterial);
        // Texts draw a font by its name: the named font must be the one the language loaded.
        const auto& named = engine::FontAsset::Find(settings->CurrentTMPFont->Name());
        EXPECT_EQ(named.face, settings->CurrentTMPFont->face);
        EXPECT_EQ(named.boldFace, settings->CurrentTMPFont->boldFace);
        const auto& pack = settings->CurrentFontMaterial->materials;
        EXPECT_FALSE(pack.empty());
        // Takes the first pack's size as the measure, with 0 meaning none taken yet: if the first
        // language has 3 looks, a later pack of 2 fails.
        looks = looks == 0 ? pack.size() : looks;
        EXPECT_EQ(pack.size(), looks) << "every pack lists the same looks";
    }
    // Russian and English are each checked against a font named in the code, which shows that
    // selecting a language really switches fonts.
    settings->SelectLanguage("ru");
    EXPECT_EQ(settings->CurrentTMPFont->Name(), Languages::KeysFile::Russian);
    settings->SelectLanguage("en");
    EXPECT_EQ(settings->CurrentTMPFont->Name(), Languages::KeysFile::MainFont);
    // Counts errors from the whole test, so a font or material that logged an error while loading
    // for one of the languages fails here.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(LocalizationContentTest, TheCommandSheetNamesItsColumns) {
    const auto* header = LocalizationImporter::GetCommands("STRING ID");
    ASSERT_NE(header, nullptr);
    // The key column is not part of the row, so only the three columns after it are listed.
    EXPECT_EQ(*header, (std::vector<std::string>{"ActorID", "POSE", "EMOTION"}));
    for (const auto& [key, row] : LocalizationImporter::commands().Rows()) {
        // The heading row names columns and is no command, so it needs no text of its own.
        if (key == LocalizationImporter::HeaderKey) {
            continue;
        }
        EXPECT_TRUE(Localization::KeyExist(key)) << "the command row " << key << " has no text";
    }
}

}  // namespace
