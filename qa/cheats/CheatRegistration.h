#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "qa/cheats/CheatArgument.h"
#include "qa/cheats/CheatAttributes.h"

namespace VoveVuzuruzad::Cheats {

// One cheat method: its name, attribute, the full type names of its parameters, and the call itself, which
// takes arguments already checked against those types.
struct CheatMethodEntry {
    std::string_view name;
    CheatMethodAttribute attribute;
    std::vector<std::string_view> parameterTypes;
    std::function<void(std::span<const CheatArgument>)> call;
};

// One cheat class with its methods, in the order the console lists them.
struct CheatClassEntry {
    std::string_view name;
    CheatClassAttribute attribute;
    std::vector<CheatMethodEntry> methods;
};

namespace detail {

template <class... Params, std::size_t... Index>
void CallCheat(void (*method)(Params...), [[maybe_unused]] std::span<const CheatArgument> arguments,
               std::index_sequence<Index...> /*indexes*/) {
    method(std::get<std::remove_cvref_t<Params>>(arguments[Index])...);
}

template <class... Params>
CheatMethodEntry MakeCheatMethod(std::string_view name, CheatMethodAttribute attribute,
                                 void (*method)(Params...)) {
    return CheatMethodEntry{
        name,
        attribute,
        {CheatParameterType<std::remove_cvref_t<Params>>...},
        [method](std::span<const CheatArgument> arguments) {
            CallCheat(method, arguments, std::index_sequence_for<Params...>{});
        },
    };
}

}  // namespace detail

// The registration of one static cheat method; its parameter types come from its signature, so a method
// with a parameter no call can carry does not compile:
//
//     CheatMethod<&TestCheatsDefinition::DoSomethingA>("DoSomethingA", {"8416BA85-...", "Do Something A"})
template <auto Method>
[[nodiscard]] CheatMethodEntry CheatMethod(std::string_view name, CheatMethodAttribute attribute) {
    return detail::MakeCheatMethod(name, attribute, Method);
}

}  // namespace VoveVuzuruzad::Cheats
