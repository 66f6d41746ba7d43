#pragma once

#include <cstdint>
#include <string>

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

}  // namespace Quillmoss::VoveVuzuruzad
