#pragma once

#include <cstdint>
#include <optional>

#include "state/catalogue/GenericObject.h"
#include "state/catalogue/NEconomyModifier.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/stores/restock/NStoreItemSerializable.h"

namespace Quillmoss::Inventory {

class NStoreControllerBase;

// One offer of a restocking store: a catalogue entry at one of the store's slots, the item it sells, the
// modifier that governed the slot when the offer was made, and the offer's stored record once it is shown.
// The entry and the item belong to the loaded catalogue and records; the modifier is a copy, so the offer
// keeps its price even if the store's lists are edited.
class NStoreItemBase {
public:
    NStoreItemBase(const InventoryItemBase* model, GenericObject* item, std::optional<NEconomyModifier> mod,
                   std::int32_t index);
    NStoreItemBase(const NStoreItemBase&) = delete;
    NStoreItemBase& operator=(const NStoreItemBase&) = delete;
    virtual ~NStoreItemBase() = default;

    // The catalogue's product or service offered; none for an offer without entry.
    [[nodiscard]] GenericObject* Item() const noexcept { return item_; }
    [[nodiscard]] const InventoryItemBase* InventoryItem() const noexcept { return inventoryItem_; }
    // The store slot offered.
    [[nodiscard]] std::int32_t Index() const noexcept { return index_; }
    [[nodiscard]] const NEconomyModifier* Modifier() const noexcept {
        return modifier_ ? &*modifier_ : nullptr;
    }
    // The stored record; none until the offer is shown or restored.
    [[nodiscard]] const std::optional<NStoreItemSerializable>& SerializedData() const noexcept {
        return serialized_;
    }
    [[nodiscard]] bool IsBought() const noexcept { return serialized_ && serialized_->tierUnlocked; }

    // The price shown: the entry's cost under the offer's modifier, computed as the store charges it, so
    // an offer on sale shows what a purchase takes; 1000 for an offer without entry.
    [[nodiscard]] std::int32_t Cost() const;

    virtual void SetSerializableData(NStoreItemSerializable serializable);
    // Buys `quantity` units through the controller's store: false, changing nothing, when the offer is
    // already bought or the store refuses the purchase.
    virtual bool OnBuy(NStoreControllerBase& StoreController, std::int32_t quantity);
    // Sells one unit back at the product's sale amount; it does not check that a unit is owned, but the
    // count never drops below 0.
    virtual void OnSell();

private:
    GenericObject* item_;
    const InventoryItemBase* inventoryItem_;
    std::int32_t index_;
    std::optional<NEconomyModifier> modifier_;
    std::optional<NStoreItemSerializable> serialized_;
};

}  // namespace Quillmoss::Inventory
