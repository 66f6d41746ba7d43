#pragma once

#include <cstdint>

#include "state/stores/restock/NStoreControllerBase.h"

namespace Quillmoss::Inventory {

// The restocking screen keyed by a number of its own instead of the store's id, so two screens can show
// one store with separate offers. It shows its offers: one view from itemPrefab under itemsHolder each.
class NStoreController : public NStoreControllerBase {
public:
    // Keys this screen's restock date and records.
    std::int32_t storeName = 0;

    [[nodiscard]] std::int32_t GetPrefsKey() const override { return storeName; }
    Offer OnBuyItem(Offer item) override;

protected:
    // Destroys the old views, sets the offers up and creates their views.
    void OnEnable() override;

private:
    void CreateItemViews();
};

}  // namespace Quillmoss::Inventory
