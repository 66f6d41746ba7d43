#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "state/operations/OperationOnVariable.h"
#include "state/operations/OperationResult.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::VoveVuzuruzad {

bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable) {
    const std::string current = variable.Value();
    engine::Debug::Log(ToString(newVariable.operation) + " " +
                       std::string(PersistentTypeData::Name(variable.IdType())) + " " + current);
    const OperationResult result = ResultOfOperation(variable.IdType(), current, variable.DefaultValue(),
                                                     newVariable.operation, newVariable.value);
    if (!result.Writes()) {
        engine::Debug::LogError(Describe(result.Fault(), variable.FullPath()));
        return false;
    }
    variable.SetValueText(result.Text());
    return true;
}

bool SaveManager::VariablesAssimilation(const std::vector<OperationOnVariable>& Variables) {
    for (const OperationOnVariable& operation : Variables) {
        const auto id = operation.guidVariable();
        VariableBase* variable = id ? GetPersistentVariableBase(*id) : nullptr;
        if (variable == nullptr) {
            engine::Debug::LogWarning("Skipped an operation on \"" + operation.idVariable +
                                      "\": no variable is declared with that GUID");
            continue;
        }
        ApplyOperation(*variable, operation);
    }
    return true;
}

bool SaveManager::JSONAssimilation(std::string_view json) {
    const auto document = engine::ParseJson(json, "Variable operations");
    if (!document) {
        return false;
    }
    if (!document->is_object()) {
        engine::Debug::LogError(
            "Variable operations must be a JSON object with \"Variables\"; nothing was changed");
        return false;
    }
    OperationsOnVariables operations;
    engine::JsonUtility::FromJsonDocumentOverwrite(*document, operations);
    return VariablesAssimilation(operations.Variables);
}

}  // namespace Quillmoss::VoveVuzuruzad
