/*
 * Turns a header comment and a set of key tables into the lines of a C++ header of string_view
 * constants. KeysSourceLines splits the comment, then runs the checks against one Faults object,
 * which logs problems as they are found, so one run can show several. Only when it has none are
 * the lines built: formatter switch, comment, prologue, then a namespace for each table that has
 * names. AppendTable checks nothing itself and relies on this order.
 */
#include "state/keys/KeysSource.h"

#include <algorithm>
#include <cstddef>
#include <fmt/format.h>
#include <iterator>
#include <set>

#include "platform/engine/log/Debug.h"
#include "state/keys/CppSourceText.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

namespace source = CppSourceText;

// The formatter is kept off the whole file, comment included: it would respace the comment and break long
// values over lines, and the file would then differ from what the generator writes.
constexpr std::string_view kFormatterOff = "// clang-format off";
constexpr std::string_view kPrologue[] = {"#pragma once", "", "#include <string_view>"};

// Names as they appear in messages: quoted and escaped, so a hostile name cannot garble the log.
std::string Shown(std::string_view name) {
    return source::StringLiteral(name);
}

std::string TableNameOf(std::string_view namespacePath) {
    // The path Shop::Items gives Shop::Items::KeysFile.
    return namespacePath.empty() ? std::string("KeysFile") : fmt::format("{}::KeysFile", namespacePath);
}

// A final newline adds no empty line, while blank lines inside the comment are kept:
// "//a\r\n\n//b\n" gives "//a", an empty line and "//b".
std::vector<std::string> CommentLines(std::string_view comment) {
    std::vector<std::string> lines;
    while (!comment.empty()) {
        const auto end = comment.find('\n');
        std::string_view line = comment.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        comment.remove_prefix(end + 1);
    }
    return lines;
}

// Logs each fault and counts them.
class Faults {
public:
    void Report(std::string_view message) {
        // The message is passed as an argument, so braces in an authored name are not taken for
        // format fields.
        engine::Debug::LogError(fmt::format("Key tables: {}", message));
        ++count_;
    }
    [[nodiscard]] bool Any() const noexcept { return count_ > 0; }

private:
    int count_ = 0;
};

void CheckComment(const std::vector<std::string>& lines, Faults& faults) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!source::IsLineComment(lines[index])) {
            faults.Report(
                fmt::format("line {} of the header comment is not a plain \"//\" comment", index + 1));
        }
    }
}

// A table without names writes nothing, so whatever it is named cannot break the header.
void CheckTable(const KeysTable& table, Faults& faults) {
    if (table.names.empty()) {
        return;
    }
    if (!source::IsNamespacePath(table.namespacePath)) {
        faults.Report(
            fmt::format("the namespace {} is not a C++ namespace name", Shown(table.namespacePath)));
    }
    std::set<std::string_view> seen;
    for (const std::string& name : table.names) {
        // A name that is not an identifier never reaches the set, so its repeats are reported as
        // invalid and not as duplicates.
        if (!source::IsIdentifier(name)) {
            faults.Report(fmt::format("the constant {} of {} is not a valid C++ identifier", Shown(name),
                                      Shown(table.namespacePath)));
        } else if (!seen.insert(name).second) {
            faults.Report(fmt::format("the constant {} of {} is declared twice", Shown(name),
                                      Shown(table.namespacePath)));
        }
    }
}

// CheckTable looks for repeated names within one table only. Two tables for one namespace could
// therefore declare the same constant unnoticed, so a second table with names is refused outright.
void CheckNamespacesAreDistinct(std::span<const KeysTable> tables, Faults& faults) {
    std::set<std::string_view> seen;
    for (const KeysTable& table : tables) {
        if (!table.names.empty() && !seen.insert(table.namespacePath).second) {
            faults.Report(fmt::format("the namespace {} has two tables", Shown(table.namespacePath)));
        }
    }
}

// A view made from a bare literal ends at its first null character, so a value that holds one states its
// length.
std::string Initialiser(std::string_view value) {
    const std::string literal = source::StringLiteral(value);
    if (value.find('\0') == std::string_view::npos) {
        return literal;
    }
    // The length is that of the raw bytes, not of the escaped text: a, null, b becomes
    // std::string_view("a\000b", 3).
    return fmt::format("std::string_view({}, {})", literal, value.size());
}

void AppendTable(const KeysTable& table, std::vector<std::string>& lines) {
    const std::string tableName = TableNameOf(table.namespacePath);
    lines.emplace_back();
    lines.push_back(fmt::format("namespace {} {{", tableName));
    lines.emplace_back();
    for (std::size_t index = 0; index < table.names.size(); ++index) {
        // The names decide how many constants are written: a name without a value gets an empty
        // literal, and surplus values are dropped.
        const std::string_view value = index < table.values.size() ? table.values[index] : std::string_view();
        lines.push_back(fmt::format("inline constexpr std::string_view {} = {};", table.names[index],
                                    Initialiser(value)));
    }
    lines.emplace_back();
    lines.push_back(fmt::format("}}  // namespace {}", tableName));
}

}  // namespace

std::optional<std::vector<std::string>> KeysSourceLines(std::string_view comment,
                                                        std::span<const KeysTable> tables) {
    const std::vector<std::string> commentLines = CommentLines(comment);
    Faults faults;
    CheckComment(commentLines, faults);
    CheckNamespacesAreDistinct(tables, faults);
    for (const KeysTable& table : tables) {
        CheckTable(table, faults);
    }
    // Asked only after the last check, so the caller gets either the whole header or nothing.
    if (faults.Any()) {
        engine::Debug::LogError("Key tables: nothing was generated");
        return std::nullopt;
    }
    std::vector<std::string> lines{std::string(kFormatterOff)};
    lines.insert(lines.end(), commentLines.begin(), commentLines.end());
    lines.insert(lines.end(), std::begin(kPrologue), std::end(kPrologue));
    for (const KeysTable& table : tables) {
        if (!table.names.empty()) {
            AppendTable(table, lines);
        }
    }
    return lines;
}

std::string JoinSourceLines(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // The last line gets its newline too, and no lines give an empty text.
        text += '\n';
    }
    return text;
}

}  // namespace Quillmoss::VoveVuzuruzad
