#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/Guid.h"
#include "state/catalogue/NEconomyModifier.h"
#include "state/catalogue/ProductLookup.h"
#include "state/catalogue/ProductObject.h"
#include "state/catalogue/ServiceObject.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryType.h"
#include "state/stores/PurchaseResult.h"
#include "state/stores/StoreModifierLists.h"

namespace Quillmoss::Inventory {

// An authored store ("Stores/..."): a selection of the trading catalogue's products and services, with price
// modifiers of its own for each slot and for the whole store, and the settings of the restocking screen that
// shows it. A slot is a position in itemIds (or servicesIds); the number stored there is the entry's id in
// the catalogue. Each operation says which of the two it takes.
//
// A store answers which item a slot sells, at what price and whether it is on sale at a date, and performs
// purchases, which charge the currency, grant the units and report to analytics (PurchaseReports). Callers
// pass the game clock's now as the date. Main thread only.
class NStoreObject : public engine::ScriptableObject {
public:
    using MasterList = Inventory::MasterList;
    using ListContainer = Inventory::ListContainer;

    NStoreObject() = default;
    explicit NStoreObject(std::int32_t index) : idStore(index) {}

    std::int32_t idStore = 0;  // keys the store's saved state
    std::string storeName = "NewStore";
    std::vector<NEconomyModifier> storeModifier;  // apply to every slot
    // Settings of the restocking screen: how many offers come from the cheapest candidates, how many are
    // shown at once, and the seconds between restocks.
    std::int32_t minNumberOfCheapItems = 1;
    std::int32_t numberOfShowedItems = 3;
    std::int32_t restockTimeInSeconds = 5;
    std::vector<std::int32_t> itemIds;
    std::vector<std::int32_t> servicesIds;
    MasterList modifiers;          // per product slot
    MasterList servicesModifiers;  // per service slot
    // Kept for the authoring tools.
    std::int32_t lastProductIndex = 0;
    std::int32_t lastServiceIndex = 0;

    // The preference key of the next restock date: "StoreReload_<idStore>".
    [[nodiscard]] std::string StorePref() const;
    [[nodiscard]] std::int32_t RestockTimeInSeconds() const noexcept { return restockTimeInSeconds; }
    [[nodiscard]] std::int32_t GetPrefsKey() const noexcept { return idStore; }

    // ---- Entries and items ----

    // The catalogue's product with that product id (not a slot), or none.
    [[nodiscard]] ProductObject* GetProduct(std::int32_t index) const;
    // The product's id in the catalogue, or -1.
    [[nodiscard]] std::int32_t GetIndexOfProduct(const ProductObject& product) const;
    // The type of the slot's product; none for a slot without one.
    [[nodiscard]] std::optional<eInventoryType> GetInventoryType(std::int32_t index) const;
    // The item the slot's product sells, or none.
    [[nodiscard]] const InventoryItemBase* GetInventoryItem(std::int32_t index) const;
    // GetInventoryItem of every slot in slot order (none where a slot has no item).
    [[nodiscard]] std::vector<const InventoryItemBase*> GetAllInventoryItems() const;
    // The slots' products in slot order. A product id that the catalogue lacks is dropped from itemIds on the
    // way, in memory only, together with its slot's modifier list, so every other slot keeps its own.
    [[nodiscard]] std::vector<ProductObject*> GetAllProducts();
    // The service slots' services in slot order (none where the catalogue lacks the id).
    [[nodiscard]] std::vector<ServiceObject*> GetAllServices() const;
    // The catalogue's service at that service slot, or none.
    [[nodiscard]] ServiceObject* GetService(std::int32_t index) const;
    // The products whose item count is not 0 (a negative count too).
    [[nodiscard]] std::vector<ProductObject*> GetUnlockedProducts();
    // The catalogue's product that sells that item, with its slot in this store (-1 when the store does not
    // list it); none and -1 when no product sells it.
    [[nodiscard]] ProductLookup GetProductByInventoryID(eInventoryType type, std::int32_t id) const;
    [[nodiscard]] ProductLookup GetProductByGUID(const sys::Guid& ItemId) const;

    // ---- Modifiers, price and availability (index: a slot; isItem: product slots, else service slots) ----

    // The position of the LAST modifier of the slot's own list that holds on the date; -1 when none does.
    [[nodiscard]] std::int32_t Evaluate(std::int32_t index, sys::DateTime date, bool isItem) const;
    // The position of the LAST store modifier that holds on the date; -1 when none does.
    [[nodiscard]] std::int32_t EvaluateStoreModifier(sys::DateTime date) const;
    // The governing modifier: the slot's, else the store's, else the entry's own last holding one; none when
    // nothing holds.
    [[nodiscard]] const NEconomyModifier* GetModifier(std::int32_t index, sys::DateTime date,
                                                      bool isItem) const;
    // A holding slot or store modifier sets the price (the base cost when it takes the entry off sale);
    // otherwise the entry's own price while it is on sale, else its base cost. 0 for a slot without entry.
    [[nodiscard]] std::int32_t getPrice(std::int32_t index, sys::DateTime date, bool isItem) const;
    // False when the entry is off sale as a whole; else as the governing slot or store modifier says, or
    // else as the entry's own modifiers say. False for a slot without entry.
    [[nodiscard]] bool IsAvailable(std::int32_t index, sys::DateTime date, bool isItem) const;
    // The products not owned (count not above 0) that are available (IsAvailable), in slot order, so an
    // offer is never one that the purchase refuses. A product whose units could not be granted (no item, or
    // an undeclared counter) is never offered.
    [[nodiscard]] std::vector<ProductObject*> GetAvailableProducts(sys::DateTime date);
    // The services that are available (IsAvailable).
    [[nodiscard]] std::vector<ServiceObject*> GetAvailableServices(sys::DateTime date) const;

    // ---- Purchases, at the game clock's now ----
    // A purchase either charges price times quantity and grants the units, or changes and reports nothing.
    // A negative price adds currency.

    // `index` is a product id; the slot is its first position in itemIds.
    PurchaseResult TryBuyProduct(std::int32_t index, std::int32_t quantity);
    bool buyProduct(std::int32_t index, std::int32_t quantity);
    bool buyProduct(const ProductObject& product, std::int32_t quantity);
    // `index` is a service slot. A service grants nothing.
    PurchaseResult TryBuyService(std::int32_t index, std::int32_t quantity);
    bool buyService(std::int32_t index, std::int32_t quantity);

    ENGINE_JSON_FIELDS(NStoreObject, idStore, storeName, storeModifier, minNumberOfCheapItems,
                       numberOfShowedItems, restockTimeInSeconds, itemIds, servicesIds, modifiers,
                       servicesModifiers, lastProductIndex, lastServiceIndex)

private:
    // The item has a declared counter to take the units a purchase grants.
    [[nodiscard]] static bool CanBeGranted(const InventoryItemBase* item);
    // The catalogue entry at the slot, or none.
    [[nodiscard]] ProductObject* ProductAt(std::int32_t index) const;
    [[nodiscard]] ServiceObject* ServiceAt(std::int32_t index) const;
    [[nodiscard]] GenericObject* Entry(std::int32_t index, bool isItem) const;
    [[nodiscard]] const std::vector<NEconomyModifier>* SlotModifiers(std::int32_t index, bool isItem) const;
    // The holding slot modifier, else the holding store modifier; none when neither holds.
    [[nodiscard]] const NEconomyModifier* StoreOrSlotModifier(std::int32_t index, sys::DateTime date,
                                                              bool isItem) const;
};

}  // namespace Quillmoss::Inventory
