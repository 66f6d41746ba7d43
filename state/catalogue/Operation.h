#pragma once

#include <cstdint>

namespace Quillmoss::Inventory {

// How a price modifier's condition compares a persistent variable with a value or with another variable.
enum class operation : std::int32_t {
    greater = 0,
    less = 1,
    equal = 2,
    greaterEqual = 3,
    lessEqual = 4,
    different = 5,
};

}  // namespace Quillmoss::Inventory
