/*
 * These tests follow sheet text from parsing to the lookup tables. ReadSheet turns text into rows
 * or an error, and the importer merges the rows of the input files into tables that Localization
 * and LocalizationImporter read by key. Most tests write their sheets before Start(); those that
 * change files afterwards unload the cached assets first or before the next lookup, so that the
 * new text is read.
 */
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/resources/Resources.h"
#include "shell/localization/LocalizationImporter.h"
#include "shell/localization/SheetReader.h"
#include "tests/shell/localization/LocalizationFixture.h"

namespace l10n_test {
namespace {

using engine::LogType;
using Lexmere::GoogleDriveDownloadFormat;
using Lexmere::Localization;
using Lexmere::LocalizationImporter;
using Lexmere::ReadSheet;
using Lexmere::SheetRow;

struct SheetCase {
    std::string text;
    GoogleDriveDownloadFormat format;
    std::vector<SheetRow> rows;
};

// Only the format's own separator splits cells, so a tab is plain text in CSV and a comma in TSV.
// A quoted CRLF becomes a single line feed, trailing empty cells are kept, and a final line break
// adds no row, while a blank line gives a row with one empty cell.
TEST(SheetReaderTest, ReadsQuotedCellsInBothFormats) {
    const auto csv = GoogleDriveDownloadFormat::CSV;
    const auto tsv = GoogleDriveDownloadFormat::TSV;
    const std::vector<SheetCase> cases{
        {"a,b\r\nc,d", csv, {{"a", "b"}, {"c", "d"}}},
        {"k,\"one, two\",\"line\r\nbreak\"\n", csv, {{"k", "one, two", "line\nbreak"}}},
        {"k,\"say \"\"hi\"\"\",,\n", csv, {{"k", "say \"hi\"", "", ""}}},
        {"k,a\tb\n", csv, {{"k", "a\tb"}}},
        {"k\t\"tab\there\"\t\"two\nlines\"\n", tsv, {{"k", "tab\there", "two\nlines"}}},
        {"k\ta,b\n\n", tsv, {{"k", "a,b"}, {""}}},
    };
    for (const auto& [text, format, rows] : cases) {
        const auto read = ReadSheet(text, format);
        ASSERT_TRUE(std::holds_alternative<std::vector<SheetRow>>(read)) << text;
        EXPECT_EQ(std::get<std::vector<SheetRow>>(read), rows) << text;
    }
    const auto broken = ReadSheet("k,v\nk2,\"never closed\n", csv);
    ASSERT_TRUE(std::holds_alternative<Lexmere::SheetError>(broken));
    // Lines count from 1, and the quote that is never closed stands on the second.
    EXPECT_EQ(std::get<Lexmere::SheetError>(broken).line, 2);
}

TEST_F(LocalizationTest, ALaterRowReplacesAKeyWithALogLine) {
    // BEGIN opens the table here, as STRING ID does in the other sheets. The last three rows add
    // no key: one has an empty key, one has no text cell, and one has a key that is just a line
    // break.
    WriteStrings(
        "BEGIN,\nDUP,first\nOTHER,x\nDUP,\"second, with a comma\"\n,skipped\nlone\n\"\n\",skipped too\n");
    WriteCommands("STRING ID\tActorID\nDUP\t1\nDUP\t2\n");
    Start();
    EXPECT_EQ(Localization::Get("DUP", 0), "second, with a comma");
    EXPECT_EQ(Localization::GetKeys(), (std::vector<std::string>{"DUP", "OTHER"}));
    EXPECT_TRUE(Log().Contains(LogType::Log, "The key 'DUP' already exist, but is now overwritten"));
    EXPECT_EQ(Localization::GetCommand("DUP", "ActorID"), "2");
    EXPECT_TRUE(Log().Contains(LogType::Log, "The command 'DUP' already exist, but is now overwritten"));
}

TEST_F(LocalizationTest, MissingAndUnreadableFilesAreLoggedAndTheOthersLoad) {
    // Three bad entries come before the good one: a null, a sheet that was never written, and one
    // with an open quote. HELLO is found only if the import goes on past each of them. All four
    // slots stay in InputFiles(), the null one as an empty optional, so the indexes in the log
    // match the settings.
    WriteSettings(
        R"({"inputFiles": [null, {"textAsset": "Localization/Gone"}, {"textAsset": "Localization/Broken"},
        {"textAsset": "Localization/Strings"}]})");
    Write("Localization/Broken.csv", "STRING ID,en\nBROKEN,\"unclosed\n");
    Start();
    EXPECT_EQ(Localization::Get("HELLO", 0), "Hello");
    EXPECT_EQ(Localization::Get("BROKEN", 0), "[BROKEN]");
    EXPECT_TRUE(Log().Contains(LogType::Error, "Input File at index [0] is null"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "Input File Text Asset at index [1] is null"));
    EXPECT_TRUE(Log().Contains(LogType::Error, "the sheet 'Broken' cannot be read (line 2"));
    EXPECT_EQ(LocalizationImporter::InputFiles().size(), 4U);
    EXPECT_FALSE(LocalizationImporter::InputFiles()[0].has_value());
}

TEST_F(LocalizationTest, RefreshReimportsAndRaisesLocalizeButKeepsTheTablesWithoutSettings) {
    Start();
    int raised = 0;
    Settings().Localize += [&raised] { ++raised; };
    LocalizationImporter::Refresh();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Localization::Get("HELLO"), "Hello");

    // The loaded settings are dropped and their file spoilt, so Refresh() finds none. It must log
    // that and leave the earlier texts in place.
    engine::Resources::UnloadAsset(Settings());
    WriteSettings("[broken");
    LocalizationImporter::Refresh();
    EXPECT_TRUE(Log().Contains(LogType::Error, "Could not find a Localization Settings file in Resources."));
    EXPECT_EQ(LocalizationImporter::GetLanguages("HELLO"),
              (std::vector<std::string>{"Hello", "Hola", "Konnichiwa"}));
}

TEST_F(LocalizationTest, AnEmptyTableIsImportedAgainAtTheNextLookup) {
    // END follows the header at once, so the import succeeds but yields no keys.
    WriteStrings("STRING ID,en\nEND,\n");
    Start();
    EXPECT_EQ(Localization::Get("HELLO", 0), "[HELLO]");
    WriteStrings(kStrings);
    // Unloading drops the old sheet text. No Refresh() is called, so the lookup itself has to
    // start the import.
    engine::Resources::UnloadAll();
    EXPECT_EQ(LocalizationImporter::GetLanguages("HELLO").size(), 3U);
}

TEST_F(LocalizationTest, PicksTextsOfTheListedLanguages) {
    Start();
    // The numbers are language columns: 2 is ja and 0 is en. The result follows the order of this
    // list, and 9, which has no column, is skipped.
    const std::vector<std::int32_t> languages{2, 0, 9};
    EXPECT_EQ(LocalizationImporter::GetLanguages("HELLO", languages),
              (std::vector<std::string>{"Konnichiwa", "Hello"}));
    EXPECT_TRUE(LocalizationImporter::GetLanguages("", languages).empty());
    // The addresses are compared because an unknown key returns a reference to the one shared
    // empty list.
    EXPECT_EQ(&LocalizationImporter::GetLanguages("NOPE"), &LocalizationImporter::EmptyList());
    EXPECT_EQ(LocalizationImporter::GetCommands(""), nullptr);
}

TEST_F(LocalizationTest, FindsDocumentsAmongTheInputFiles) {
    Start();
    Lexmere::LocalizationDocument document;
    document.textAsset = Settings().inputFiles[1]->textAsset;
    document.paramsAsset = Settings().inputFiles[1]->paramsAsset;
    document.format = GoogleDriveDownloadFormat::TSV;
    EXPECT_TRUE(Settings().InputFilesContains(document));
    // The assets still match entry 1, so the format alone makes the document a different one.
    document.format = GoogleDriveDownloadFormat::CSV;
    EXPECT_FALSE(Settings().InputFilesContains(document));
}

}  // namespace
}  // namespace l10n_test
