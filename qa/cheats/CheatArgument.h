#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/sys/DateTime.h"

namespace VoveVuzuruzad::Cheats {

// One argument of a cheat method, of one of the types a cheat call can carry as text.
using CheatArgument = std::variant<std::string, bool, float, std::int32_t, double, sys::DateTime>;

// The full type name a call names each parameter type by ("System.Int32"), one per argument type.
template <class T>
struct CheatParameterType;
template <>
struct CheatParameterType<std::string> {
    static constexpr std::string_view kName = "System.String";
};
template <>
struct CheatParameterType<bool> {
    static constexpr std::string_view kName = "System.Boolean";
};
template <>
struct CheatParameterType<float> {
    static constexpr std::string_view kName = "System.Single";
};
template <>
struct CheatParameterType<std::int32_t> {
    static constexpr std::string_view kName = "System.Int32";
};
template <>
struct CheatParameterType<double> {
    static constexpr std::string_view kName = "System.Double";
};
template <>
struct CheatParameterType<sys::DateTime> {
    static constexpr std::string_view kName = "System.DateTime";
};

// The value a call's text gives for the named type, read in the process culture; none for a type name
// no cheat parameter has, or a text that does not convert.
[[nodiscard]] std::optional<CheatArgument> ParseCheatArgument(std::string_view typeName,
                                                              std::string_view text);

}  // namespace VoveVuzuruzad::Cheats
