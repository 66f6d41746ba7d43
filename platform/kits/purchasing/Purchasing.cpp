/*
 * Forwards purchasing calls to the kit held in the engine's service slot, and answers the listener
 * itself when the slot is empty.
 */
#include "platform/kits/purchasing/Purchasing.h"

#include <utility>

#include "platform/engine/app/ServiceSlot.h"

namespace kits {
namespace {

using KitSlot = engine::ServiceSlot<PurchasingKit>;

}  // namespace

void Purchasing::UseKit(std::shared_ptr<PurchasingKit> kit) {
    KitSlot::Use(std::move(kit));
}

std::shared_ptr<PurchasingKit> Purchasing::InstalledKit() {
    return KitSlot::Installed();
}

void Purchasing::Initialize(std::shared_ptr<StoreListener> listener,
                            const ConfigurationBuilder& configuration) {
    // Without a listener nobody could receive the answer, so no kit is started.
    if (listener == nullptr) {
        return;
    }
    if (const auto kit = KitSlot::Installed()) {
        kit->Initialize(std::move(listener), configuration);
        // The return is essential: the listener has been moved from and must not be used below.
        return;
    }
    listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
}

}  // namespace kits
