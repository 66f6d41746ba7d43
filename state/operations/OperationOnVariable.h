#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/Guid.h"
#include "state/operations/VarOperations.h"

namespace Quillmoss::VoveVuzuruzad {

// One change to one variable, addressed by its GUID text, as a redeemed code's reply or the QA console
// sends it: {"idVariable": "...", "value": "5", "operation": 2}. The operation may also be given by its name
// in any letter case ("add"); JSONAssimilation refuses a record whose operation names none.
struct SaveManager::OperationOnVariable {
    std::string idVariable;
    std::string value;
    VarOperations operation = VarOperations::Assign;

    // None when idVariable is not a GUID text, so such an operation can be skipped.
    [[nodiscard]] std::optional<sys::Guid> guidVariable() const noexcept;

    ENGINE_JSON_FIELDS(OperationOnVariable, idVariable, value, operation)
};

// A batch, applied in order: {"Variables": [...]}.
struct SaveManager::OperationsOnVariables {
    std::vector<OperationOnVariable> Variables;

    ENGINE_JSON_FIELDS(OperationsOnVariables, Variables)
};

}  // namespace Quillmoss::VoveVuzuruzad
