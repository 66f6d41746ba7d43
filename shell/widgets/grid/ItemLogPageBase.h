#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Event.h"

namespace Quillmoss::Inventory::UI {

// One page of a paged grid, numbered 0 … PageLimit(); the numbers wrap around both ways.
class ItemLogPageBase : public engine::Behaviour {
public:
    engine::Event<int> OnPageChanged;

    [[nodiscard]] int CurrentPage() const noexcept { return _CurrentPage; }
    // Past the last page comes page 0, before page 0 the last.
    void SetCurrentPage(int value);

    // The last page number.
    [[nodiscard]] virtual int PageLimit() const = 0;
    [[nodiscard]] virtual int TotalSlots() const = 0;
    [[nodiscard]] virtual int TotalItems() const = 0;

protected:
    int _CurrentPage = 0;
};

}  // namespace Quillmoss::Inventory::UI
