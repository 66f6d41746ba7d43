#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/localization/GoogleDriveDownloadFormat.h"

namespace Lexmere {

using SheetRow = std::vector<std::string>;

// A sheet that cannot be read: what is wrong, on which line (counting from 1).
struct SheetError {
    std::string message;
    int line = 0;
};

// The rows of cells of a sheet, after every "\r\n" became "\n". Cells are separated by commas (CSV) or tabs
// (TSV), rows by line breaks; a cell that starts with a double quote runs to the closing quote, so it may
// hold separators and line breaks, and "" inside it is one quote. A quote that is never closed makes the
// sheet unreadable.
[[nodiscard]] std::variant<std::vector<SheetRow>, SheetError> ReadSheet(std::string_view text,
                                                                        GoogleDriveDownloadFormat format);

// The rows the tables skip: an empty or line-break first cell, or fewer than two cells.
[[nodiscard]] bool IsSkippedRow(const SheetRow& row);

}  // namespace Lexmere
