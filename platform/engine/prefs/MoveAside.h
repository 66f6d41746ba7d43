#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

// Renames a file that cannot be used to "<name>.corrupt-<UTC timestamp>" (with "-2", "-3" … when
// that name is taken), together with its SQLite journal files, so that nothing is lost and a
// fresh file can take its place. Gives the new name, or none with the reason in `error`.
[[nodiscard]] std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                             std::error_code& error);

}  // namespace engine
