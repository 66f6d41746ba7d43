#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/DateTime.h"
#include "state/catalogue/GenericObject.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryType.h"

namespace Quillmoss::Inventory {

// A catalogue entry that sells units of one inventory item, named by its type and id.
class ProductObject : public GenericObject {
public:
    ProductObject() = default;
    ProductObject(eInventoryType type, std::int32_t itemId);

    eInventoryType inventory = eInventoryType::System;
    std::int32_t inventoryId = 0;
    // Currency paid per unit when the player sells the item back.
    std::int32_t sellAmmount = 0;
    // May be offered again once owned (the restocking stores read it).
    bool isRenewable = false;

    // The item sold; none when no record has it.
    [[nodiscard]] const InventoryItemBase* GetInventoryItem() const;
    // The item's object name; empty when there is no item.
    [[nodiscard]] std::string name() const;
    // Always sellAmmount: modifiers do not change sale prices.
    [[nodiscard]] std::int32_t GetSalePrice(sys::DateTime date) const;
    // Sells units back: false, changing nothing, when fewer are owned, when the amount is negative or when
    // the item does not exist; otherwise the units go and amount times sellAmmount is added to the currency.
    bool SellItem(std::int32_t amount);

    ENGINE_JSON_FIELDS_WITH_BASE(ProductObject, GenericObject, inventory, inventoryId, sellAmmount,
                                 isRenewable)
};

}  // namespace Quillmoss::Inventory
