#pragma once

#include <cstdint>

namespace Quillmoss::Inventory {

// Where a selection in the store screen came from; handed to the selection hook.
enum class storeOpenOption : std::int32_t {
    fromSellItems = 0,
    fromInventory = 1,
};

}  // namespace Quillmoss::Inventory
