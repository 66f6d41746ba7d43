/*
 * Converts operations to and from their names and numbers. One name table serves both directions:
 * ToString searches it by member, and VarOperationFrom searches it by name or takes a whole number
 * directly. A number that no member has survives both ways, so such an operation can still be
 * carried and logged.
 */
#include "state/operations/VarOperations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/sys/NumberFormat.h"
#include "state/save/EnumNames.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

using VarOperations = SaveManager::VarOperations;

constexpr EnumNameTable<VarOperations, 8> kNames{{
    {VarOperations::Default, "Default"},
    {VarOperations::Assign, "Assign"},
    {VarOperations::Negate, "Negate"},
    {VarOperations::Add, "Add"},
    {VarOperations::Subtract, "Subtract"},
    {VarOperations::Multiply, "Multiply"},
    {VarOperations::Divide, "Divide"},
    {VarOperations::Module, "Module"},
}};

// ASCII only: the names are, and nothing here may follow the C locale.
constexpr char LowerAscii(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) noexcept {
    // Lengths must match as well, so "Ad" does not pass for "Add".
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::optional<VarOperations> Named(std::string_view name) {
    for (const auto& [member, memberName] : kNames) {
        if (SameNameIgnoringCase(name, memberName)) {
            return member;
        }
    }
    return std::nullopt;
}

std::optional<VarOperations> Numbered(double number) {
    using Limits = std::numeric_limits<std::int32_t>;
    // 2.0 passes as Add and 2.5 does not. NaN fails because it never equals itself, and infinity
    // fails on the range. All this has to precede the cast, which is undefined outside the range.
    if (std::trunc(number) != number || number < Limits::min() || number > Limits::max()) {
        return std::nullopt;
    }
    return static_cast<VarOperations>(static_cast<std::int32_t>(number));
}

}  // namespace

std::string ToString(SaveManager::VarOperations operation) {
    for (const auto& [member, name] : kNames) {
        if (member == operation) {
            return std::string(name);
        }
    }
    // A number without a name is written in digits, so 9 gives "9".
    return sys::ToString(static_cast<std::int32_t>(operation));
}

std::optional<SaveManager::VarOperations> VarOperationFrom(const engine::Json& json) {
    if (json.is_string()) {
        return Named(json.get_ref<const std::string&>());
    }
    if (json.is_number()) {
        return Numbered(json.get<double>());
    }
    return std::nullopt;
}

}  // namespace Quillmoss::VoveVuzuruzad
