#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/localization/LocalizationAsset.h"
#include "shell/localization/OrderedTable.h"

namespace Lexmere {

// The string and command tables of the run, read from the settings' input files at first use. A facade
// over the running engine's run: a fresh engine imports afresh. Main thread only.
class LocalizationImporter {
public:
    LocalizationImporter() = delete;

    // Key to texts by language index; command key to its cells (the header row "STRING ID" names the
    // columns). Both import first when the string table is empty.
    [[nodiscard]] static const OrderedTable& languageStrings();
    [[nodiscard]] static const OrderedTable& commands();
    // The input files of the last import, copied from the settings.
    [[nodiscard]] static const std::vector<std::optional<LocalizationAsset>>& InputFiles();
    [[nodiscard]] static const std::vector<std::string>& EmptyList();

    // The key's texts by language: all of them, or those of the listed indices in list order (an index the
    // row has no text for is left out). EmptyList for an empty key or one the table lacks.
    [[nodiscard]] static const std::vector<std::string>& GetLanguages(std::string_view key);
    [[nodiscard]] static std::vector<std::string> GetLanguages(
        std::string_view key, std::span<const std::int32_t> supportedLanguages);
    // The key's command row; none for an empty key or one the table lacks.
    [[nodiscard]] static const std::vector<std::string>* GetCommands(std::string_view key);

    // Imports every input file again and raises the settings' Localize. When the settings cannot be read the
    // tables stay as they were.
    static void Refresh();

    static constexpr std::string_view HeaderKey = "STRING ID";
};

}  // namespace Lexmere
