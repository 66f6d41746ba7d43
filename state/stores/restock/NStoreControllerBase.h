#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "state/catalogue/ProductObject.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/stores/NStoreObject.h"
#include "state/stores/restock/NStoreItemBase.h"
#include "state/stores/restock/StoreOpenOption.h"

namespace Quillmoss::Inventory {

// The framework's restocking shop screen, bound to one authored store: it offers a few of the store's
// products, drawn at random with a bias to cheap ones, keeps them until the restock date on the game clock,
// and remembers each shown offer and whether it was bought in the preference store, so the offers survive a
// restart. The restock date is looked at only when the screen is enabled (and by OnTimeUp, which nothing
// schedules). A tap buys through the store: a refused purchase changes, records and reports nothing.
// Main thread only.
class NStoreControllerBase : public engine::Behaviour {
public:
    using Offer = std::shared_ptr<NStoreItemBase>;
    // Shown offers; a null entry is an empty place.
    using Offers = std::vector<Offer>;

    // ---- Set on the scene object ----
    engine::Ref<NStoreObject> store;
    // The view of one offer: a prefab whose root carries an NItemStoreControllerBase.
    engine::Prefab itemPrefab;
    // Parent of the offer views.
    engine::Ref<engine::RectTransform> itemsHolder;
    // The shell's paged window (an ItemLogWindowCore), held for the screen; nothing here reads it.
    engine::Ref<engine::Component> itemsWindow;

    [[nodiscard]] const Offers& ItemsOnStore() const noexcept { return itemsOnStore_; }

    // The preference key of the next restock date: "StoreReload_{GetPrefsKey()}".
    [[nodiscard]] virtual std::string StorePref() const;

protected:
    // Destroys the offer views under the holder, then SetUp.
    void OnEnable() override;
    void OnDisable() override;

public:
    // What keys the stored state: the store's idStore (0 without a store).
    [[nodiscard]] virtual std::int32_t GetPrefsKey() const;
    // New offers when the restock date has passed (or none is stored), else the stored ones.
    virtual void SetUp();
    virtual void SetUpItemsFromPersistentData();
    virtual void SetUpNewItems();
    // Exactly numberOfShowedItems places: the first offers, then empty places. With
    // refreshSerializedData every place's record is rewritten (not bought) and an empty place's deleted.
    virtual Offers ConfigureEconomyModifiers(Offers storeItems, bool refreshSerializedData);
    virtual void SaveReloadTime(const std::string& dateString);
    // True when the stored restock date is at or before the game clock's now, or none is stored (or it is
    // not a date, logged).
    [[nodiscard]] virtual bool CanReload();
    // The next restock is due restockTimeInSeconds after the game clock's now.
    virtual void StartReloadTimer();
    // Forgets the restock date and sets the offers up again.
    virtual void OnTimeUp();
    // The candidates among all the store's slots; none without a store.
    [[nodiscard]] virtual std::optional<Offers> GetNewItemsToShow();
    // One offer per slot that is on sale now, not at its item's top limit, and not owned unless its
    // product is renewable; `list` holds the store's items in slot order.
    [[nodiscard]] virtual std::optional<Offers> GetRandomUniqueItems(
        const std::vector<const InventoryItemBase*>& list);
    // Buys one unit of the offer through the store. Only when that succeeds is the purchase reported
    // ("ItemPurchase", with the price charged as "Cost") and the offer's record marked bought. Returns
    // the offer.
    virtual Offer OnBuyItem(Offer item);
    // Selection hooks for derived screens.
    virtual void OnInventoryItemSelect(const InventoryItemBase* item);
    virtual void OnItemSelect(const Offer& item, storeOpenOption option);

    // True when every offer rebuilt from the stored records is bought, or there is none.
    [[nodiscard]] bool IsStoreSoldOut();
    [[nodiscard]] std::vector<ProductObject*> GetInventory();

protected:
    void DestroyItemViews();

private:
    // The offers of the stored records, in record order, without empty places.
    [[nodiscard]] Offers RestoredOffers();
    [[nodiscard]] Offer OfferAt(std::int32_t slot, const InventoryItemBase* item) const;
    // Where the offer is shown: its record's position, else its place in the shown offers; -1 when neither.
    [[nodiscard]] std::int32_t PositionOf(const Offer& item) const;
    void MarkBought(const Offer& item);
    void ReportPurchase(const NStoreItemBase& item, std::int32_t charged) const;

    Offers itemsOnStore_;
};

}  // namespace Quillmoss::Inventory
