#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoss::VoveVuzuruzad {

// One namespace's table of text constants, as the generator writes it.
struct KeysTable {
    std::string_view namespacePath;  // "" for the global namespace, "A::B" for nested ones
    std::span<const std::string> names;
    std::span<const std::string> values;  // parallel to names; a name past its end gets the empty text
};

// The lines of a C++ header that declares, for each table with at least one name, the namespace
// `<namespacePath>::KeysFile` of `inline constexpr std::string_view` constants in the table's order, after
// a line that keeps the formatter off the file and the header comment's own lines. The same tables always
// give the same text.
//
// Nothing is generated (none is returned) when the comment is not comment lines, a namespace or a constant's
// name is not a C++ name, or a name repeats; every fault is logged with the names involved. Values are never
// logged: they may be service keys.
[[nodiscard]] std::optional<std::vector<std::string>> KeysSourceLines(std::string_view comment,
                                                                      std::span<const KeysTable> tables);

// The file text of source lines, each ended by a line feed.
[[nodiscard]] std::string JoinSourceLines(std::span<const std::string> lines);

}  // namespace Quillmoss::VoveVuzuruzad
