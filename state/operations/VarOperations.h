#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonCodec.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::VoveVuzuruzad {

// What a batch operation does to one variable. The numbers travel in JSON, so they never change.
enum class SaveManager::VarOperations : std::int32_t {
    Default = -1,
    Assign = 0,
    Negate = 1,
    Add = 2,
    Subtract = 3,
    Multiply = 4,
    Divide = 5,
    Module = 6,
};

// The member's name, or the number itself for a value no member has (as data from outside may carry).
[[nodiscard]] std::string ToString(SaveManager::VarOperations operation);

// The operation a JSON value gives: a whole number (also one no member has), or a member's name in any
// letter case ("add"); none for anything else.
[[nodiscard]] std::optional<SaveManager::VarOperations> VarOperationFrom(const engine::Json& json);

}  // namespace Quillmoss::VoveVuzuruzad

// Written as the number; read from the number or the name, so a hand-written batch may say "Add".
template <>
struct engine::JsonCodec<Quillmoss::VoveVuzuruzad::SaveManager::VarOperations> {
    using VarOperations = Quillmoss::VoveVuzuruzad::SaveManager::VarOperations;
    static void Write(JsonWriter& out, VarOperations value) { out.Integer(static_cast<std::int32_t>(value)); }
    static void Read(const Json& json, VarOperations& value) {
        if (const auto read = Quillmoss::VoveVuzuruzad::VarOperationFrom(json)) {
            value = *read;
        }
    }
};
