/*
 * Wraps by jumping, not by remainder: with PageLimit() 4, 7 gives 0 and -3 gives 4.
 */
#include "shell/widgets/grid/ItemLogPageBase.h"

namespace Quillmoss::Inventory::UI {

void ItemLogPageBase::SetCurrentPage(int value) {
    if (value > PageLimit()) {
        value = 0;
    } else if (value < 0) {
        value = PageLimit();
    }
    _CurrentPage = value;
}

}  // namespace Quillmoss::Inventory::UI
