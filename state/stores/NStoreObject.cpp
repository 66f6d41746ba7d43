/*
 * Resolves a store's slots to the trading catalogue's products and services, and finds the slot
 * that sells a given item. Slot lookups go through ProductAt and ServiceAt, which check the slot
 * and pass the id stored there to the catalogue. The catalogue is asked for again on each call, so
 * a missing one gives null, -1 or an empty result only for as long as it is away. GetAllProducts,
 * and GetUnlockedProducts through it, also removes unknown ids from the store.
 */
#include "state/stores/NStoreObject.h"

#include <algorithm>
#include <iterator>

#include "platform/sys/Format.h"
#include "state/catalogue/TradingManager.h"
#include "state/catalogue/TradingObject.h"
#include "state/inventory/InventoriesRecord.h"

namespace Quillmoss::Inventory {
namespace {

TradingObject* Catalogue() {
    return VoveVuzuruzad::TradingManager::tradingObject();
}

// True for 0 up to size - 1: with three entries 0, 1 and 2 pass, while -1 and 3 do not. An empty
// list has no valid index.
template <class T>
bool InRange(std::int32_t index, const std::vector<T>& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

std::string NStoreObject::StorePref() const {
    return sys::Format("StoreReload_{0}", idStore);
}

ProductObject* NStoreObject::GetProduct(std::int32_t index) const {
    TradingObject* catalogue = Catalogue();
    return catalogue != nullptr ? catalogue->GetProduct(index) : nullptr;
}

std::int32_t NStoreObject::GetIndexOfProduct(const ProductObject& product) const {
    const TradingObject* catalogue = Catalogue();
    return catalogue != nullptr ? catalogue->GetProductIndex(product) : -1;
}

std::optional<eInventoryType> NStoreObject::GetInventoryType(std::int32_t index) const {
    const ProductObject* product = ProductAt(index);
    return product != nullptr ? std::optional(product->inventory) : std::nullopt;
}

const InventoryItemBase* NStoreObject::GetInventoryItem(std::int32_t index) const {
    const ProductObject* product = ProductAt(index);
    return product != nullptr ? product->GetInventoryItem() : nullptr;
}

std::vector<const InventoryItemBase*> NStoreObject::GetAllInventoryItems() const {
    std::vector<const InventoryItemBase*> items;
    for (std::size_t slot = 0; slot < itemIds.size(); ++slot) {
        items.push_back(GetInventoryItem(static_cast<std::int32_t>(slot)));
    }
    return items;
}

std::vector<ProductObject*> NStoreObject::GetAllProducts() {
    std::vector<ProductObject*> products;
    // Without a catalogue every id would look unknown; the store keeps them for when it is back.
    if (Catalogue() == nullptr) {
        return products;
    }
    // The slot advances only past a product that was found, because an erase moves the next id
    // into the same position. With ids 5, 9, 7 and 9 unknown, slot 1 is erased, then holds 7 and
    // is looked at again; slot numbers taken before the call may therefore be out of date.
    std::size_t slot = 0;
    while (slot < itemIds.size()) {
        if (ProductObject* product = GetProduct(itemIds[slot])) {
            products.push_back(product);
            ++slot;
            continue;
        }
        itemIds.erase(itemIds.begin() + static_cast<std::ptrdiff_t>(slot));
        auto& slotLists = modifiers.arrayModifiers;
        // There may be fewer modifier lists than ids; a slot beyond them has none to remove.
        if (slot < slotLists.size()) {
            slotLists.erase(slotLists.begin() + static_cast<std::ptrdiff_t>(slot));
        }
    }
    return products;
}

// Unlike GetAllProducts, this keeps a null for an unknown id, so a position in the result is also
// the service slot.
std::vector<ServiceObject*> NStoreObject::GetAllServices() const {
    std::vector<ServiceObject*> services;
    for (std::size_t slot = 0; slot < servicesIds.size(); ++slot) {
        services.push_back(GetService(static_cast<std::int32_t>(slot)));
    }
    return services;
}

ServiceObject* NStoreObject::GetService(std::int32_t index) const {
    return ServiceAt(index);
}

std::vector<ProductObject*> NStoreObject::GetUnlockedProducts() {
    std::vector<ProductObject*> unlocked;
    for (ProductObject* product : GetAllProducts()) {
        const InventoryItemBase* item = product->GetInventoryItem();
        if (item != nullptr && item->IsUnlocked()) {
            unlocked.push_back(product);
        }
    }
    return unlocked;
}

ProductLookup NStoreObject::GetProductByInventoryID(eInventoryType type, std::int32_t id) const {
    TradingObject* catalogue = Catalogue();
    if (catalogue == nullptr) {
        return {};
    }
    ProductLookup found = catalogue->GetProductByInventoryID(type, id);
    if (!found) {
        return {};
    }
    // The catalogue gives a product id as the index, which is turned into the first slot holding
    // it: id 7 in 5, 7, 7 becomes slot 1. A product the store does not list is still returned, so
    // callers must check the index for -1.
    const auto slot = std::find(itemIds.begin(), itemIds.end(), found.index);
    found.index =
        slot == itemIds.end() ? -1 : static_cast<std::int32_t>(std::distance(itemIds.begin(), slot));
    return found;
}

ProductLookup NStoreObject::GetProductByGUID(const sys::Guid& ItemId) const {
    const InventoryItemBase* item = InventoriesRecord::GetItemFromGUID(ItemId);
    return item != nullptr ? GetProductByInventoryID(item->Type(), item->Id()) : ProductLookup{};
}

ProductObject* NStoreObject::ProductAt(std::int32_t index) const {
    return InRange(index, itemIds) ? GetProduct(itemIds[static_cast<std::size_t>(index)]) : nullptr;
}

ServiceObject* NStoreObject::ServiceAt(std::int32_t index) const {
    TradingObject* catalogue = Catalogue();
    return catalogue != nullptr && InRange(index, servicesIds)
               ? catalogue->GetService(servicesIds[static_cast<std::size_t>(index)])
               : nullptr;
}

GenericObject* NStoreObject::Entry(std::int32_t index, bool isItem) const {
    if (isItem) {
        return ProductAt(index);
    }
    return ServiceAt(index);
}

// The index is checked against the modifier lists, not the ids, so a valid slot without a list
// gives null. The pointer leads into the store's own lists and must not be held across
// GetAllProducts, which may erase from them.
const std::vector<NEconomyModifier>* NStoreObject::SlotModifiers(std::int32_t index, bool isItem) const {
    const auto& lists = (isItem ? modifiers : servicesModifiers).arrayModifiers;
    return InRange(index, lists) ? &lists[static_cast<std::size_t>(index)].modifiers : nullptr;
}

}  // namespace Quillmoss::Inventory
