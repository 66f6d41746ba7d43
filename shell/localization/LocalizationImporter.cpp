/*
 * Turns the sheets listed in the settings into a table of texts and a table of command cells, and
 * answers lookups in them. Lookups go through Tables(), which imports when there are no strings
 * yet: ImportAll reads the input files in list order into a fresh ImportedTables, and Import then
 * puts that in place of the old one. Refresh runs the same import on demand and raises Localize
 * afterwards. A row handed out by reference or pointer lives in the run's tables, so it must not
 * be kept across an import.
 */
#include "shell/localization/LocalizationImporter.h"

#include <string>
#include <utility>
#include <variant>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "shell/localization/Localization.h"
#include "shell/localization/SheetReader.h"

namespace Lexmere {
namespace {

constexpr std::string_view kEndKey = "END";

// Filled completely before it replaces the run's tables, so a lookup does not meet half an import.
struct ImportedTables {
    OrderedTable strings;
    OrderedTable commands;
    std::vector<std::optional<LocalizationAsset>> inputFiles;
};

struct ImporterRun {
    ImportedTables tables;
    bool initialized = false;
};

// Any of the three opens the table part of a strings sheet; the row itself is not stored as a
// text.
bool IsStartKey(std::string_view key) {
    return key == LocalizationImporter::HeaderKey || key == "Lexmere" || key == "BEGIN";
}

// The sheet's rows, or none (logged) when it cannot be read, so a broken sheet adds nothing.
std::optional<std::vector<SheetRow>> ReadRows(const engine::TextAsset& sheet,
                                              GoogleDriveDownloadFormat format) {
    auto read = ReadSheet(sheet.text(), format);
    if (const auto* error = std::get_if<SheetError>(&read)) {
        engine::Debug::LogError("Localization: the sheet '" + sheet.Name() + "' cannot be read (line " +
                                std::to_string(error->line) + ": " + error->message +
                                "); its rows are left out");
        return std::nullopt;
    }
    // Moves the rows out of the result, so a large sheet's cells are not copied.
    return std::get<std::vector<SheetRow>>(std::move(read));
}

// Takes the cells from the second on by move and leaves the first intact, which lets callers go on
// using their reference to the key. The row must have at least one cell; IsSkippedRow has already
// dropped the shorter ones.
SheetRow CellsAfterKey(SheetRow& row) {
    return SheetRow(std::make_move_iterator(row.begin() + 1), std::make_move_iterator(row.end()));
}

// Rows above the start row are passed over, so a sheet without one adds no texts. The skip test
// comes first, so a start or END row counts only when it has at least two cells.
void ImportStrings(const engine::TextAsset& sheet, GoogleDriveDownloadFormat format, OrderedTable& strings) {
    auto rows = ReadRows(sheet, format);
    if (!rows) {
        return;
    }
    bool started = false;
    for (SheetRow& row : *rows) {
        if (IsSkippedRow(row)) {
            continue;
        }
        const std::string& key = row.front();
        if (!started) {
            started = IsStartKey(key);
            continue;
        }
        if (key == kEndKey) {
            return;
        }
        // The table is shared by all input files, so a key in a later file replaces the row of an
        // earlier one and is logged.
        if (strings.Put(key, CellsAfterKey(row))) {
            engine::Debug::Log("The key '" + key + "' already exist, but is now overwritten");
        }
    }
}

// Needs no start row: reading begins at the top, and the "STRING ID" row is stored like any other,
// because GetCommand looks it up to find its columns.
void ImportCommands(const engine::TextAsset& sheet, GoogleDriveDownloadFormat format,
                    OrderedTable& commands) {
    auto rows = ReadRows(sheet, format);
    if (!rows) {
        return;
    }
    for (SheetRow& row : *rows) {
        if (IsSkippedRow(row)) {
            continue;
        }
        const std::string& key = row.front();
        if (key == kEndKey) {
            return;
        }
        if (commands.Put(key, CellsAfterKey(row))) {
            engine::Debug::Log("The command '" + key + "' already exist, but is now overwritten");
        }
    }
}

// The tables read afresh from the settings' input files; none when the settings cannot be had.
std::optional<ImportedTables> ImportAll() {
    const Localization* settings = Localization::LoadSettings();
    if (settings == nullptr) {
        engine::Debug::LogError("Could not find a Localization Settings file in Resources.");
        return std::nullopt;
    }
    ImportedTables tables;
    // Copied whole, null entries included, so the indices in the log messages match the settings'
    // list.
    tables.inputFiles = settings->inputFiles;
    for (std::size_t i = 0; i < tables.inputFiles.size(); ++i) {
        const auto& file = tables.inputFiles[i];
        if (!file) {
            engine::Debug::LogError("Input File at index [" + std::to_string(i) + "] is null");
            continue;
        }
        if (!file->textAsset) {
            engine::Debug::LogError("Input File Text Asset at index [" + std::to_string(i) + "] is null");
            continue;
        }
        ImportStrings(*file->textAsset, file->format, tables.strings);
        // Commands are read in the format of the strings sheet, and only for an entry that has
        // one.
        if (file->paramsAsset) {
            ImportCommands(*file->paramsAsset, file->format, tables.commands);
        }
    }
    return tables;
}

// A failed import leaves the run's tables untouched.
void Import(ImporterRun& run) {
    if (auto tables = ImportAll()) {
        run.tables = std::move(*tables);
    }
}

// The tables, imported at first use and again whenever the string table is empty.
ImportedTables& Tables() {
    auto& run = engine::PerRun<ImporterRun>();
    // An import that yields no strings is not final: the next lookup tries again, and logs its
    // errors again.
    if (!run.initialized || run.tables.strings.Empty()) {
        run.initialized = true;
        Import(run);
    }
    return run.tables;
}

}  // namespace

const OrderedTable& LocalizationImporter::languageStrings() {
    return Tables().strings;
}

const OrderedTable& LocalizationImporter::commands() {
    return Tables().commands;
}

const std::vector<std::optional<LocalizationAsset>>& LocalizationImporter::InputFiles() {
    return Tables().inputFiles;
}

// One shared list that outlives the tables, so a lookup by reference has something to return on a
// miss.
const std::vector<std::string>& LocalizationImporter::EmptyList() {
    static const std::vector<std::string> empty;
    return empty;
}

const std::vector<std::string>& LocalizationImporter::GetLanguages(std::string_view key) {
    if (key.empty()) {
        return EmptyList();
    }
    const auto* row = Tables().strings.Find(key);
    return row != nullptr ? *row : EmptyList();
}

// Returns a copy. With the row {"Hi", "Hola"} and the indices {1, 5, 0} the result is {"Hola",
// "Hi"}: 5 is dropped, so a position in the result need not match one in the list. An empty list
// of indices gives the whole row.
std::vector<std::string> LocalizationImporter::GetLanguages(
    std::string_view key, std::span<const std::int32_t> supportedLanguages) {
    const std::vector<std::string>& row = GetLanguages(key);
    if (supportedLanguages.empty()) {
        return row;
    }
    std::vector<std::string> texts;
    for (const std::int32_t language : supportedLanguages) {
        if (language >= 0 && static_cast<std::size_t>(language) < row.size()) {
            texts.push_back(row[static_cast<std::size_t>(language)]);
        }
    }
    return texts;
}

const std::vector<std::string>* LocalizationImporter::GetCommands(std::string_view key) {
    if (key.empty()) {
        return nullptr;
    }
    const auto& tables = Tables();
    return tables.commands.Find(key);
}

// Localize is raised after the import, so its listeners look up the new texts; it is raised even
// when the import failed, as long as there is a settings instance.
void LocalizationImporter::Refresh() {
    auto& run = engine::PerRun<ImporterRun>();
    run.initialized = true;
    Import(run);
    if (Localization* settings = Localization::Instance()) {
        settings->InvokeOnLocalize();
    }
}

}  // namespace Lexmere
