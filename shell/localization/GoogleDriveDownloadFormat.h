#pragma once

#include <cstdint>

namespace Lexmere {

// How a sheet's cells are separated: commas with double-quoted fields, or tabs.
enum class GoogleDriveDownloadFormat : std::int32_t { CSV = 0, TSV = 1 };

}  // namespace Lexmere
