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

namespace detail {
template <class T>
consteval std::string_view UnsupportedCheatParameter() {
    static_assert(sizeof(T) == 0, "a cheat method's parameters must be of the types a cheat call carries");
    return {};
}
}  // namespace detail

// The full type name a call names each parameter type by ("System.Int32"), one per argument type.
template <class T>
inline constexpr std::string_view CheatParameterType = detail::UnsupportedCheatParameter<T>();
template <>
inline constexpr std::string_view CheatParameterType<std::string> = "System.String";
template <>
inline constexpr std::string_view CheatParameterType<bool> = "System.Boolean";
template <>
inline constexpr std::string_view CheatParameterType<float> = "System.Single";
template <>
inline constexpr std::string_view CheatParameterType<std::int32_t> = "System.Int32";
template <>
inline constexpr std::string_view CheatParameterType<double> = "System.Double";
template <>
inline constexpr std::string_view CheatParameterType<sys::DateTime> = "System.DateTime";

// The value a call's text gives for the named type, read in the process culture; none for a type name
// no cheat parameter has, or a text that does not convert.
[[nodiscard]] std::optional<CheatArgument> ParseCheatArgument(std::string_view typeName,
                                                              std::string_view text);

}  // namespace VoveVuzuruzad::Cheats
