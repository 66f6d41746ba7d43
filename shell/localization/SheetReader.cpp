/*
 * Splits sheet text into rows of cells in one pass over a copy with unified line breaks. The cell
 * and row being built carry over from one character to the next until a separator or line break
 * closes them; a quoted stretch is consumed by an inner loop of its own.
 */
#include "shell/localization/SheetReader.h"

#include <cstddef>

namespace Lexmere {
namespace {

std::string WithUnixLineBreaks(std::string_view text) {
    std::string normalized;
    normalized.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        normalized += text[i];
    }
    return normalized;
}

}  // namespace

std::variant<std::vector<SheetRow>, SheetError> ReadSheet(std::string_view text,
                                                          GoogleDriveDownloadFormat format) {
    const char separator = format == GoogleDriveDownloadFormat::TSV ? '\t' : ',';
    const std::string sheet = WithUnixLineBreaks(text);

    std::vector<SheetRow> rows;
    SheetRow row;
    std::string cell;
    int line = 1;
    std::size_t i = 0;
    while (i < sheet.size()) {
        // A quote opens a quoted stretch only while the cell is empty, so ab"c keeps its quote.
        // The input "a ""b"", c" becomes the single cell a "b", c.
        if (cell.empty() && sheet[i] == '"') {
            // Kept because line moves on inside the quotes, and the error should name where the
            // cell began.
            const int openedOn = line;
            ++i;
            bool closed = false;
            while (i < sheet.size()) {
                if (sheet[i] == '"') {
                    if (i + 1 < sheet.size() && sheet[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (sheet[i] == '\n') {
                    ++line;
                }
                cell += sheet[i++];
            }
            if (!closed) {
                return SheetError{"a quoted cell is never closed", openedOn};
            }
            // The cell is not ended here: the separator or line break that follows does that, and
            // plain characters before it are appended.
            continue;
        }
        const char c = sheet[i++];
        if (c == separator) {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            ++line;
        } else {
            cell += c;
        }
    }
    // Stores a last line that has no line break. A text ending in one adds no extra row, while
    // "a," gives the two cells "a" and "".
    if (!cell.empty() || !row.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A blank line reads as one empty cell and is therefore skipped.
bool IsSkippedRow(const SheetRow& row) {
    if (row.size() < 2) {
        return true;
    }
    const std::string& first = row.front();
    return first.empty() || first == "\r" || first == "\n";
}

}  // namespace Lexmere
