#pragma once

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "state/stores/restock/NStoreControllerBase.h"
#include "state/stores/restock/NStoreItemBase.h"

namespace Quillmoss::Inventory {

// The view of one offer of a restocking screen; the screen hands it its offer (none for an empty place).
class NItemStoreControllerBase : public engine::Behaviour {
public:
    [[nodiscard]] const std::shared_ptr<NStoreItemBase>& Model() const noexcept { return model; }
    [[nodiscard]] NStoreControllerBase* Controller() const noexcept { return controller.Get(); }

    // Keeps the offer and the screen that sells it.
    virtual void Setup(std::shared_ptr<NStoreItemBase> data, NStoreControllerBase* store);

protected:
    std::shared_ptr<NStoreItemBase> model;
    engine::Ref<NStoreControllerBase> controller;
};

}  // namespace Quillmoss::Inventory
