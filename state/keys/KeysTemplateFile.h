#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "state/keys/VarCheckerData.h"

namespace Quillmoss::VoveVuzuruzad {

// The key tables' template as a file, for the generator. Reading is strict where the engine's record reading
// is forgiving: a member of the wrong shape would read as no tables at all, and the header generated from
// that would silently lose every key. Such a template is refused instead, with each fault logged.
[[nodiscard]] std::unique_ptr<VarCheckerData> ParseKeysTemplate(std::string_view text,
                                                                std::string_view source);
[[nodiscard]] std::unique_ptr<VarCheckerData> LoadKeysTemplate(const std::filesystem::path& file);

// The header text generated from the template's tables; none when they are refused.
[[nodiscard]] std::optional<std::string> KeysHeaderText(const VarCheckerData& keysTemplate);

}  // namespace Quillmoss::VoveVuzuruzad
