#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/sys/DateTime.h"
#include "state/save/PersistentTypeData.h"
#include "state/save/StructuredText.h"

// The text form of each value kind, in the process culture: what a variable stores and what its catalogue
// default is written in.
namespace Quillmoss::VoveVuzuruzad::VariableText {

// A value of one of the six plain kinds.
using PlainValue = std::variant<std::int32_t, float, std::string, bool, sys::DateTime, double>;

// The text of a plain value in its own kind's form.
[[nodiscard]] std::string Write(const PlainValue& value);

// The value the text holds read as the kind (the Null kind's text is held as it is); none when it does not
// read. Blanks around numbers and flags are accepted, flags in any letter case.
[[nodiscard]] std::optional<PlainValue> Read(std::string_view text, TypeData kind);

// Whether the text reads back as the kind (for the Null kind: empty, or a JSON object).
[[nodiscard]] bool ReadsAs(std::string_view text, TypeData kind);

// The value converted to the kind, in that kind's text ("1" for true into Int, "2" for 2.4 into Int);
// none when no conversion exists (a date into a number, a text that does not read as the kind).
[[nodiscard]] std::optional<std::string> ConvertedText(const PlainValue& value, TypeData kind);

// T's own kind: the plain forms above, or the engine's JSON text for a structured T.
template <class T>
[[nodiscard]] std::string ToText(const T& value) {
    if constexpr (PlainKindValue<T>) {
        return Write(PlainValue(value));
    } else {
        return StructuredText::Write(value);
    }
}

// Reads the text as T's own kind: none when it does not read. A structured T reads an empty text as its
// default (none for an optional record).
template <class T>
[[nodiscard]] std::optional<T> FromText(std::string_view text) {
    if constexpr (PlainKindValue<T>) {
        auto read = Read(text, PersistentTypeData::GetEnumFromType<T>());
        if (!read) {
            return std::nullopt;
        }
        return std::get<T>(std::move(*read));
    } else {
        return StructuredText::Read<T>(text);
    }
}

}  // namespace Quillmoss::VoveVuzuruzad::VariableText
