#include "state/operations/OldSave.h"

namespace Quillmoss::VoveVuzuruzad {

std::string OldSave::ToString() const {
    return Name() + " (OldSave)";
}

}  // namespace Quillmoss::VoveVuzuruzad
