/*
 * Turns the text of a cheat argument into a typed value, choosing the parser by comparing the type
 * name with the name registered for each supported type.
 */
#include "qa/cheats/CheatArgument.h"

#include "platform/sys/NumberParse.h"

namespace VoveVuzuruzad::Cheats {
namespace {

template <class T>
[[nodiscard]] bool Names(std::string_view typeName) {
    return typeName == CheatParameterType<T>;
}

// Carries a parser's result into the variant-like argument type; a failed parse stays empty.
template <class T>
[[nodiscard]] std::optional<CheatArgument> Wrapped(const std::optional<T>& value) {
    return value ? std::optional<CheatArgument>(*value) : std::nullopt;
}

}  // namespace

std::optional<CheatArgument> ParseCheatArgument(std::string_view typeName, std::string_view text) {
    // Text is taken as it is, so this branch cannot fail, even for an empty string.
    if (Names<std::string>(typeName)) {
        return CheatArgument(std::string(text));
    }
    if (Names<bool>(typeName)) {
        return Wrapped(sys::TryParseBoolean(text));
    }
    if (Names<float>(typeName)) {
        return Wrapped(sys::TryParseSingle(text));
    }
    if (Names<std::int32_t>(typeName)) {
        return Wrapped(sys::TryParseInt32(text));
    }
    if (Names<double>(typeName)) {
        return Wrapped(sys::TryParseDouble(text));
    }
    if (Names<sys::DateTime>(typeName)) {
        return Wrapped(sys::DateTime::TryParse(text));
    }
    // An unknown type name gives the same empty result as text that does not parse.
    return std::nullopt;
}

}  // namespace VoveVuzuruzad::Cheats
