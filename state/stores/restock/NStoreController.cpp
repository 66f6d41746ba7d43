/*
 * Gives the restocking screen its views: on each enabling the old ones go, the base class settles
 * the offers, and the prefab is copied once per place.
 */
#include "state/stores/restock/NStoreController.h"

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Instantiate.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"
#include "state/stores/restock/NItemStoreControllerBase.h"

namespace Quillmoss::Inventory {

NStoreControllerBase::Offer NStoreController::OnBuyItem(Offer item) {
    return NStoreControllerBase::OnBuyItem(std::move(item));
}

void NStoreController::OnEnable() {
    DestroyItemViews();
    NStoreControllerBase::OnEnable();
    // This comes last because the base OnEnable both clears the holder and settles the offers that
    // CreateItemViews reads.
    CreateItemViews();
}

void NStoreController::CreateItemViews() {
    if (!itemsHolder) {
        return;
    }
    if (!itemPrefab) {
        engine::Debug::LogError(sys::Format("The store screen {0} has no view for its offers", Name()));
        return;
    }
    // Null offers get a view too, so empty places keep their spot.
    for (const Offer& offer : ItemsOnStore()) {
        engine::GameObject* copy = engine::Instantiate(itemPrefab, &itemsHolder->GetTransform());
        if (copy == nullptr) {
            return;  // logged by Instantiate
        }
        auto* view = copy->GetComponent<NItemStoreControllerBase>();
        if (view == nullptr) {
            engine::Debug::LogError(
                sys::Format("The offer view {0} has no NItemStoreControllerBase", itemPrefab.Path()));
            // The copy already hangs under the holder, so it has to go. Further copies of the same
            // prefab would lack the component as well, hence the return.
            engine::Destroy(*copy);
            return;
        }
        view->Setup(offer, this);
    }
}

}  // namespace Quillmoss::Inventory
