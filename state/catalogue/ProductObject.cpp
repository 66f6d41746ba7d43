/*
 * Ties a catalogue entry to the inventory item it sells and lets units of that item be sold back
 * for currency. The entry holds just the item's type and id, so the item is looked up in the
 * records again on each use. SellItem makes its checks before it touches the units or the
 * currency.
 */
#include "state/catalogue/ProductObject.h"

#include <algorithm>
#include <limits>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"
#include "state/inventory/InventoriesRecord.h"

namespace Quillmoss::Inventory {

ProductObject::ProductObject(eInventoryType type, std::int32_t itemId)
    : inventory(type), inventoryId(itemId) {}

const InventoryItemBase* ProductObject::GetInventoryItem() const {
    return InventoriesRecord::GetItemFromInventoryTypeAndId(inventory, inventoryId);
}

std::string ProductObject::name() const {
    const InventoryItemBase* item = GetInventoryItem();
    return item != nullptr ? item->ObjectName() : std::string();
}

std::int32_t ProductObject::GetSalePrice(sys::DateTime /*date*/) const {
    return sellAmmount;
}

bool ProductObject::SellItem(std::int32_t amount) {
    const InventoryItemBase* item = GetInventoryItem();
    if (item == nullptr) {
        return false;
    }
    if (amount < 0) {
        // Selling a negative amount would buy units without a price check.
        engine::Debug::LogError(sys::Format("Cannot sell {0} units of {1}: the amount is negative", amount,
                                            item->VariableCompositeName()));
        return false;
    }
    if (item->GetUnitsFromSaveManager() < amount) {
        return false;
    }
    item->AddPersistent(-amount);
    // Summed in 64 bits because the result can pass the 32-bit range: 100000 units at 30000 each
    // earn 3000000000, which is stored as 2147483647 instead of wrapping round.
    const std::int64_t earned = static_cast<std::int64_t>(amount) * sellAmmount + CurrencyValue();
    SetCurrencyValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        earned, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    return true;
}

}  // namespace Quillmoss::Inventory
