/*
 * Parses an operation's GUID text on each call, so later changes to idVariable count.
 */
#include "state/operations/OperationOnVariable.h"

namespace Quillmoss::VoveVuzuruzad {

std::optional<sys::Guid> SaveManager::OperationOnVariable::guidVariable() const noexcept {
    return sys::Guid::TryParse(idVariable);
}

}  // namespace Quillmoss::VoveVuzuruzad
