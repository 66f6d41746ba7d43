#pragma once

#include <cstdint>

namespace Quillmoss::Inventory {

// Whether an item's counter variable was declared in the variables catalogue when the item was authored.
// Only the authoring tools look at it.
enum class eVariableStatus : std::int32_t {
    NotSaved = 0,
    Saved = 1,
    Conflict = 2,
};

}  // namespace Quillmoss::Inventory
