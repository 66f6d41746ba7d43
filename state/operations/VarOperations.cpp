#include "state/operations/VarOperations.h"

#include "platform/sys/NumberFormat.h"

namespace Quillmoss::VoveVuzuruzad {

std::string ToString(SaveManager::VarOperations operation) {
    using VarOperations = SaveManager::VarOperations;
    switch (operation) {
        case VarOperations::Default:
            return "Default";
        case VarOperations::Assign:
            return "Assign";
        case VarOperations::Negate:
            return "Negate";
        case VarOperations::Add:
            return "Add";
        case VarOperations::Subtract:
            return "Subtract";
        case VarOperations::Multiply:
            return "Multiply";
        case VarOperations::Divide:
            return "Divide";
        case VarOperations::Module:
            return "Module";
    }
    return sys::ToString(static_cast<std::int32_t>(operation));
}

}  // namespace Quillmoss::VoveVuzuruzad
