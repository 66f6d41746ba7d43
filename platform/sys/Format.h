#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/sys/NumberFormat.h"

// Composite formatting: "{0}", "{1:0.0}", "{0,5}", "{0,-5:D3}", with "{{" and "}}" for
// braces. Each argument is written in the process culture by its own ToString rules.
namespace sys {

// A view of one argument; it refers to the value, so it lives only as long as the call.
class FormatArg {
public:
    template <typename T>
    FormatArg(const T& value) noexcept  // NOLINT(google-explicit-constructor): arguments convert at the call
        : value_(&value), write_(&Write<T>) {}
    FormatArg(const char* text) noexcept : value_(text), write_(&WriteCString) {}  // NOLINT

    [[nodiscard]] std::string ToText(std::string_view format) const { return write_(value_, format); }

private:
    template <typename T>
    static std::string Write(const void* value, std::string_view format) {
        const T& v = *static_cast<const T*>(value);
        if constexpr (FormattableInteger<T> || std::same_as<T, double> || std::same_as<T, float>) {
            return ToString(v, format);
        } else if constexpr (std::same_as<T, bool>) {
            return ToString(v);
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, v);
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else if constexpr (requires { v.ToString(format); }) {
            return v.ToString(format);
        } else {
            static_assert(
                requires { v.ToString(); }, "a format argument needs a text form");
            return v.ToString();
        }
    }

    static std::string WriteCString(const void* value, std::string_view) {
        return value == nullptr ? std::string() : std::string(static_cast<const char*>(value));
    }

    const void* value_;
    std::string (*write_)(const void*, std::string_view);
};

// None when the format is malformed (a lone brace, a bad index or alignment) or names an
// argument that is not there.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);

// A list of arguments made at run time goes to the span form above, not in here as one value.
template <typename... Args>
concept FormatArgumentPack =
    !(sizeof...(Args) == 1 && (std::convertible_to<const Args&, std::span<const FormatArg>> && ...));

template <typename... Args>
requires FormatArgumentPack<Args...> std::optional<std::string> TryFormat(std::string_view format,
                                                                          const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TryFormat(format, std::span<const FormatArg>(list));
}

// As TryFormat, but a malformed format gives the format text itself, so a bad text from data
// shows up as written instead of failing.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if (auto text = TryFormat(format, args...)) {
        return std::move(*text);
    }
    return std::string(format);
}

}  // namespace sys
