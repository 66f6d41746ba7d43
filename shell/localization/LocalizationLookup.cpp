/*
 * Answers requests for texts and commands from the importer's tables. The Get overloads settle the
 * language, from the settings or from a code, and end in the one that takes an index and a
 * fallback flag; that one picks the cell, falls back when it is blank, and passes the text to
 * SubstituteVariables. GetFormat puts its arguments into the text Get returns. Without settings
 * the language is -1, which no row has a column for, so a request then ends like one for a missing
 * key.
 */
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"
#include "shell/localization/Localization.h"
#include "shell/localization/LocalizationImporter.h"

namespace Lexmere {
namespace {

// A cell holding just a line break counts as untranslated, the same as an empty one.
bool IsLoneLineBreak(std::string_view text) {
    return text == "\r" || text == "\n";
}

std::string NotFound(std::string_view key) {
    return sys::Format(Localization::KeyNotFound, key);
}

// A row has a text for the language.
bool HasColumn(const std::vector<std::string>& row, std::int32_t language) {
    return language >= 0 && static_cast<std::size_t>(language) < row.size();
}

// The -1 needs no special case in callers, since HasColumn refuses negative indices.
std::int32_t SelectedLanguageOrNone() {
    const Localization* settings = Localization::Instance();
    return settings != nullptr ? settings->SelectedLanguage() : -1;
}

std::int32_t LanguageOfCode(std::string_view languageCode) {
    const Localization* settings = Localization::Instance();
    return settings != nullptr ? settings->GetLanguageIndex(languageCode) : -1;
}

}  // namespace

std::string Localization::Get(std::string_view key, Variables variables) {
    bool fallbackText = false;
    return Get(key, SelectedLanguageOrNone(), fallbackText, variables);
}

std::string Localization::Get(std::string_view key, bool& fallbackText, Variables variables) {
    return Get(key, SelectedLanguageOrNone(), fallbackText, variables);
}

std::string Localization::Get(std::string_view key, std::int32_t language, Variables variables) {
    bool fallbackText = false;
    return Get(key, language, fallbackText, variables);
}

// With the row {"Hello", ""}, language 1 and fallback 0, the cell is empty, so the result is
// "Hello" and fallbackText is true. A key the table lacks yields an empty row and so the not-found
// text, with fallbackText false: the flag reports a blank cell, not a missing key.
std::string Localization::Get(std::string_view key, std::int32_t language, bool& fallbackText,
                              Variables variables) {
    fallbackText = false;
    const std::vector<std::string>& row = LocalizationImporter::GetLanguages(key);
    if (!HasColumn(row, language)) {
        return NotFound(key);
    }
    std::string text = row[static_cast<std::size_t>(language)];
    if (text.empty() || IsLoneLineBreak(text)) {
        fallbackText = true;
        const Localization* settings = Instance();
        // Without settings the first column serves as the fallback.
        const std::int32_t fallback = settings != nullptr ? settings->FallbackLanguage() : 0;
        // A fallback column beyond a short row gives the key in brackets, like a missing key.
        text = HasColumn(row, fallback) ? row[static_cast<std::size_t>(fallback)] : NotFound(key);
        engine::Debug::LogWarning("Could not find key " + std::string(key) + " for current language " +
                                  std::to_string(language) + ". Falling back to " + std::to_string(fallback) +
                                  " with " + text);
        // The not-found text is returned as it is, without a search for markers in it.
        if (!HasColumn(row, fallback)) {
            return text;
        }
    }
    // The requested language is passed on even when the text came from the fallback column, so key
    // markers inside it are still looked up in the requested language first.
    return SubstituteVariables(text, language, variables);
}

std::string Localization::Get(std::string_view key, std::string_view languageCode, Variables variables) {
    bool fallbackText = false;
    return Get(key, LanguageOfCode(languageCode), fallbackText, variables);
}

std::string Localization::Get(std::string_view key, std::string_view languageCode, bool& fallbackText,
                              Variables variables) {
    return Get(key, LanguageOfCode(languageCode), fallbackText, variables);
}

std::string Localization::GetFormat(std::string_view key, std::span<const FormatParameter> arguments) {
    bool fallbackText = false;
    return GetFormat(key, fallbackText, arguments);
}

// Markers are filled by Get before the arguments are put in, so the formatter sees the substituted
// text. An empty key or an empty argument list skips formatting altogether.
std::string Localization::GetFormat(std::string_view key, bool& fallbackText,
                                    std::span<const FormatParameter> arguments) {
    std::string text = Get(key, fallbackText);
    if (key.empty() || arguments.empty()) {
        return text;
    }
    std::vector<sys::FormatArg> args;
    args.reserve(arguments.size());
    for (const FormatParameter& argument : arguments) {
        // Hands each alternative of the variant to the formatter as its own type.
        std::visit([&args](const auto& value) { args.emplace_back(value); }, argument);
    }
    if (auto formatted = sys::TryFormat(text, std::span<const sys::FormatArg>(args))) {
        return std::move(*formatted);
    }
    // Text and arguments that do not fit each other are logged, and the reader still gets the
    // plain text.
    engine::Debug::LogWarning("Localization: the text of '" + std::string(key) + "' does not take " +
                              std::to_string(arguments.size()) +
                              " format arguments; it is shown unformatted: " + text);
    return text;
}

// Tells whether the row reaches the selected language, not whether its cell has any text: a blank
// cell still counts as existing.
bool Localization::KeyExist(std::string_view key) {
    return HasColumn(LocalizationImporter::GetLanguages(key), SelectedLanguageOrNone());
}

// Keys come in the order they first appeared in the sheets.
std::vector<std::string> Localization::GetKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, row] : LocalizationImporter::languageStrings().Rows()) {
        keys.push_back(key);
    }
    return keys;
}

// Joins the raw cells without separators and without filling markers. Rows too short for the
// language add nothing, so an index beyond all rows gives an empty string.
std::string Localization::GetAllText(std::int32_t language) {
    std::string all;
    for (const auto& [key, row] : LocalizationImporter::languageStrings().Rows()) {
        if (HasColumn(row, language)) {
            all += row[static_cast<std::size_t>(language)];
        }
    }
    return all;
}

// Both rows lost their key cell on import, so a position in one fits the other: with the header
// {"SPEED", "COLOR"} and the row {"3", "red"}, "COLOR" is at 1 and gives "red". An unknown column
// or a row too short for it gives none, and if a column name occurs twice the first one counts.
std::optional<std::string> Localization::GetCommand(std::string_view key, std::string_view command) {
    const std::vector<std::string>* row = LocalizationImporter::GetCommands(key);
    const std::vector<std::string>* header =
        LocalizationImporter::GetCommands(LocalizationImporter::HeaderKey);
    if (row == nullptr || header == nullptr) {
        return std::nullopt;
    }
    const auto column = std::find(header->begin(), header->end(), command);
    const auto position = static_cast<std::size_t>(column - header->begin());
    if (column == header->end() || position >= row->size()) {
        return std::nullopt;
    }
    return (*row)[position];
}

// Asks for the row alone; GetCommand can still give none for a column that row lacks.
bool Localization::CommandExist(std::string_view key) {
    return LocalizationImporter::GetCommands(key) != nullptr;
}

}  // namespace Lexmere
