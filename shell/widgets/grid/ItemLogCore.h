#pragma once

#include "platform/engine/core/Behaviour.h"

namespace Quillmoss::Inventory::UI {

// One slot of a paged grid; the concrete slot knows how to show an item of its window's list.
class ItemLogCore : public engine::Behaviour {
public:
    // Shows the item at `startIndex` + `i`.
    virtual void Configure(int i, int startIndex) = 0;
    virtual void DisableSlot() = 0;
};

}  // namespace Quillmoss::Inventory::UI
