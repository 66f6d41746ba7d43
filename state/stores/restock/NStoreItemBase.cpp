/*
 * Prices one offer, buys it and sells it back. A purchase only picks the route and leaves the rest
 * to the controller's store: a product goes by the id listed at its slot, any other entry by the
 * slot number itself. A sale is settled here, on the product and the item's counter. OnBuy does
 * not set the stored record itself, so IsBought changes only through SetSerializableData.
 */
#include "state/stores/restock/NStoreItemBase.h"

#include <utility>

#include "state/catalogue/ProductObject.h"
#include "state/stores/NStoreObject.h"
#include "state/stores/restock/NStoreControllerBase.h"

namespace Quillmoss::Inventory {

namespace {

// What an offer without entry would cost: more than a fresh player holds.
constexpr std::int32_t kCostWithoutEntry = 1000;

}  // namespace

NStoreItemBase::NStoreItemBase(const InventoryItemBase* model, GenericObject* item,
                               std::optional<NEconomyModifier> mod, std::int32_t index)
    : item_(item), inventoryItem_(model), index_(index), modifier_(std::move(mod)) {}

std::int32_t NStoreItemBase::Cost() const {
    if (item_ == nullptr) {
        return kCostWithoutEntry;
    }
    return modifier_ ? modifier_->GetPrice(item_->costAmmount) : item_->costAmmount;
}

void NStoreItemBase::SetSerializableData(NStoreItemSerializable serializable) {
    serialized_ = serializable;
}

bool NStoreItemBase::OnBuy(NStoreControllerBase& StoreController, std::int32_t quantity) {
    NStoreObject* store = StoreController.store.Get();
    if (IsBought() || store == nullptr || item_ == nullptr) {
        return false;
    }
    if (dynamic_cast<ProductObject*>(item_) == nullptr) {
        return store->buyService(index_, quantity);
    }
    const auto& ids = store->itemIds;
    // The slot may lie outside the store's current list: with three ids, 0 to 2 pass while -1 and
    // 3 refuse the purchase.
    if (index_ < 0 || static_cast<std::size_t>(index_) >= ids.size()) {
        return false;
    }
    return store->buyProduct(ids[static_cast<std::size_t>(index_)], quantity);
}

void NStoreItemBase::OnSell() {
    // Only products can be sold back; a service or a missing entry leaves everything unchanged.
    auto* product = dynamic_cast<ProductObject*>(item_);
    if (product == nullptr) {
        return;
    }
    product->SetCurrencyValue(product->CurrencyValue() + product->sellAmmount);
    if (inventoryItem_ != nullptr) {
        inventoryItem_->AddPersistent(-1);
    }
}

}  // namespace Quillmoss::Inventory
