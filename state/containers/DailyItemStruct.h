#pragma once

#include <cstdint>

#include "platform/engine/json/JsonFields.h"
#include "state/inventory/InventoryType.h"

// An amount of one inventory item, as a minigame's reward lists author it.
struct DailyItemStruct {
    Quillmoss::Inventory::eInventoryType invType = Quillmoss::Inventory::eInventoryType::System;
    std::int32_t itemId = 0;
    std::int32_t amount = 0;

    friend bool operator==(const DailyItemStruct&, const DailyItemStruct&) = default;

    ENGINE_JSON_FIELDS(DailyItemStruct, invType, itemId, amount)
};
