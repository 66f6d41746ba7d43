#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "shell/widgets/grid/ItemLogPageBase.h"

namespace Quillmoss::Inventory::UI {

// The window of a paged grid, as the code that only counts its items and pages sees it.
class ItemLogWindowCore : public engine::Behaviour {
public:
    // The page number shown in the middle of the viewport; −1 until a page has settled there.
    int mainPage = -1;
    engine::Ref<ItemLogPageBase> currentPage;

    // How many items the grid shows.
    [[nodiscard]] virtual int TotalOrderedItems() const = 0;
};

}  // namespace Quillmoss::Inventory::UI
