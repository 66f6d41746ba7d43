#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/sys/NumberFormat.h"

namespace sys {

// The text form of a value held in a variant of numbers, flags and texts, in the process culture: a text
// stays itself, anything else is written as sys::ToString writes it.
template <class... Alternatives>
[[nodiscard]] std::string ToText(const std::variant<Alternatives...>& value) {
    return std::visit(
        [](const auto& alternative) -> std::string {
            if constexpr (std::same_as<std::decay_t<decltype(alternative)>, std::string>) {
                return alternative;
            } else {
                return ToString(alternative);
            }
        },
        value);
}

}  // namespace sys
