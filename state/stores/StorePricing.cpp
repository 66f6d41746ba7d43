/*
 * Decides, for a store slot and a date, which price modifier governs, what the entry costs and
 * whether it is on sale. A modifier holding in the slot's own list comes first, then one from the
 * store-wide list, and the entry's own rules apply when neither holds. Price and availability both
 * go through StoreOrSlotModifier, so they rest on the same modifier as long as callers pass the
 * same date. The two listing methods apply that availability check slot by slot.
 */
#include <vector>

#include "state/stores/NStoreObject.h"

namespace Quillmoss::Inventory {
namespace {

// Every modifier is evaluated, so each one's time cache follows the date.
std::int32_t LastHolding(const std::vector<NEconomyModifier>& list, sys::DateTime date) {
    // When several modifiers hold, the highest position wins: if positions 0 and 2 of three hold,
    // the result is 2. An empty list, or one where none holds, gives -1.
    std::int32_t last = -1;
    for (std::size_t position = 0; position < list.size(); ++position) {
        if (list[position].Evaluate(date)) {
            last = static_cast<std::int32_t>(position);
        }
    }
    return last;
}

}  // namespace

std::int32_t NStoreObject::Evaluate(std::int32_t index, sys::DateTime date, bool isItem) const {
    const std::vector<NEconomyModifier>* list = SlotModifiers(index, isItem);
    return list != nullptr ? LastHolding(*list, date) : -1;
}

std::int32_t NStoreObject::EvaluateStoreModifier(sys::DateTime date) const {
    return LastHolding(storeModifier, date);
}

// The result points into the list it was found in, so it is good only while that list is
// unchanged.
const NEconomyModifier* NStoreObject::StoreOrSlotModifier(std::int32_t index, sys::DateTime date,
                                                          bool isItem) const {
    if (const std::int32_t slot = Evaluate(index, date, isItem); slot >= 0) {
        return &(*SlotModifiers(index, isItem))[static_cast<std::size_t>(slot)];
    }
    if (const std::int32_t store = EvaluateStoreModifier(date); store >= 0) {
        return &storeModifier[static_cast<std::size_t>(store)];
    }
    return nullptr;
}

const NEconomyModifier* NStoreObject::GetModifier(std::int32_t index, sys::DateTime date, bool isItem) const {
    if (const NEconomyModifier* governing = StoreOrSlotModifier(index, date, isItem)) {
        return governing;
    }
    const GenericObject* entry = Entry(index, isItem);
    return entry != nullptr ? entry->GetModifier(date) : nullptr;
}

std::int32_t NStoreObject::getPrice(std::int32_t index, sys::DateTime date, bool isItem) const {
    const GenericObject* entry = Entry(index, isItem);
    if (entry == nullptr) {
        return 0;
    }
    if (const NEconomyModifier* governing = StoreOrSlotModifier(index, date, isItem)) {
        // A governing modifier that is not available leaves the price alone: the entry's plain
        // cost is returned, unlike the 0 given for a missing entry.
        return governing->available ? governing->GetPrice(entry->costAmmount) : entry->costAmmount;
    }
    return entry->isAvailable(date) ? entry->GetPurchasePrice(date) : entry->costAmmount;
}

bool NStoreObject::IsAvailable(std::int32_t index, sys::DateTime date, bool isItem) const {
    const GenericObject* entry = Entry(index, isItem);
    // The entry's own switch comes first: once it is off, no modifier can put the entry on sale.
    // Past that, a governing modifier decides alone and the entry's dated rules are not asked.
    if (entry == nullptr || !entry->available) {
        return false;
    }
    const NEconomyModifier* governing = StoreOrSlotModifier(index, date, isItem);
    return governing != nullptr ? governing->available : entry->isAvailable(date);
}

std::vector<ProductObject*> NStoreObject::GetAvailableProducts(sys::DateTime date) {
    const std::vector<ProductObject*> products = GetAllProducts();
    std::vector<ProductObject*> available;
    for (std::size_t slot = 0; slot < products.size(); ++slot) {
        ProductObject* product = products[slot];
        const InventoryItemBase* item = product->GetInventoryItem();
        // Products with units in the save are left out, as are those whose units have no declared
        // variable to go to.
        if (CanBeGranted(item) && item->GetUnitsFromSaveManager() <= 0 &&
            IsAvailable(static_cast<std::int32_t>(slot), date, true)) {
            available.push_back(product);
        }
    }
    return available;
}

std::vector<ServiceObject*> NStoreObject::GetAvailableServices(sys::DateTime date) const {
    std::vector<ServiceObject*> available;
    for (std::size_t slot = 0; slot < servicesIds.size(); ++slot) {
        const auto index = static_cast<std::int32_t>(slot);
        ServiceObject* service = GetService(index);
        if (service != nullptr && IsAvailable(index, date, false)) {
            available.push_back(service);
        }
    }
    return available;
}

}  // namespace Quillmoss::Inventory
