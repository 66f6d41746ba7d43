/*
 * Constexpr lookups in both directions over one table of enum and name pairs, scanned from the
 * front, so the first match wins when a member or a name repeats.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace Quillmoss::VoveVuzuruzad {

// The names by which authored data spells the members of an enumeration.
template <class Enum, std::size_t Count>
using EnumNameTable = std::array<std::pair<Enum, std::string_view>, Count>;

template <class Enum, std::size_t Count>
[[nodiscard]] constexpr std::string_view NameIn(const EnumNameTable<Enum, Count>& table,
                                                Enum member) noexcept {
    for (const auto& [candidate, name] : table) {
        if (candidate == member) {
            return name;
        }
    }
    // This fallback is not reversible: MemberIn gives none for "Unknown" unless the table lists
    // it.
    return "Unknown";
}

template <class Enum, std::size_t Count>
[[nodiscard]] constexpr std::optional<Enum> MemberIn(const EnumNameTable<Enum, Count>& table,
                                                     std::string_view name) noexcept {
    // The comparison is exact, so "int" does not find "Int".
    for (const auto& [member, candidate] : table) {
        if (candidate == name) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace Quillmoss::VoveVuzuruzad
