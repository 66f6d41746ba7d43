/*
 * Binds a view to the offer it shows, which it co-owns, and to its screen.
 */
#include "state/stores/restock/NItemStoreControllerBase.h"

#include <utility>

namespace Quillmoss::Inventory {

void NItemStoreControllerBase::Setup(std::shared_ptr<NStoreItemBase> data, NStoreControllerBase* store) {
    model = std::move(data);
    controller = store;
}

}  // namespace Quillmoss::Inventory
