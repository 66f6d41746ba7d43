/*
 * Reads a saved entry's GUID text and orders entries by it.
 */
#include "state/save/UserVariableBase.h"

namespace Quillmoss::VoveVuzuruzad {

sys::Guid UserVariableBase::IdVariable() const {
    return sys::Guid::TryParse(idVariable_).value_or(sys::Guid::Empty);
}

int UserVariableBase::CompareTo(const UserVariableBase& other) const noexcept {
    // compare promises only a sign, so the result is narrowed to -1, 0 or 1.
    const int order = idVariable_.compare(other.idVariable_);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace Quillmoss::VoveVuzuruzad
