/*
 * Applies a batch of operations to the declared variables. JSONAssimilation parses the text and
 * has ReadOperations build the records; VariablesAssimilation then finds each variable by GUID,
 * and ApplyOperation computes and stores its new text. A variable's value is read only when its
 * operation's turn comes, so the order of the batch matters. A refused or failed operation is
 * logged and the rest go on; earlier writes are not undone.
 */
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
namespace {

// A record's "operation" must be one: a text or value that names none would otherwise read as Assign and
// overwrite the variable with the operand.
bool NamesAnOperation(const engine::Json& record) {
    if (!record.is_object()) {
        return true;
    }
    const auto operation = record.find("operation");
    // An absent "operation" is accepted, since Assign is the record's declared default; only one
    // that is present and unreadable is refused.
    return operation == record.end() || VarOperationFrom(*operation).has_value();
}

// The batch's records in order, without those refused (logged).
std::vector<SaveManager::OperationOnVariable> ReadOperations(const engine::Json& document) {
    std::vector<SaveManager::OperationOnVariable> operations;
    const auto records = document.find("Variables");
    // Without an array of records the batch is empty, and JSONAssimilation still returns true.
    if (records == document.end() || !records->is_array()) {
        return operations;
    }
    for (const engine::Json& record : *records) {
        if (!NamesAnOperation(record)) {
            engine::Debug::LogError("Refused a variable operation whose \"operation\" names no operation: " +
                                    record.dump());
            continue;
        }
        // The record starts from its defaults and is filled in place. The reference holds only
        // until the next emplace_back, which may move the elements.
        SaveManager::OperationOnVariable& operation = operations.emplace_back();
        engine::JsonUtility::FromJsonDocumentOverwrite(record, operation);
    }
    return operations;
}

}  // namespace

bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable) {
    const std::string current = variable.Value();
    engine::Debug::Log(ToString(newVariable.operation) + " " +
                       std::string(PersistentTypeData::Name(variable.IdType())) + " " + current);
    const OperationResult result = ResultOfOperation(variable.IdType(), current, variable.DefaultValue(),
                                                     newVariable.operation, newVariable.value);
    // This test must precede Text(), which dereferences an optional that is empty after a fault.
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
        // A malformed GUID and an undeclared one both end as null and share one warning.
        VariableBase* variable = id ? GetPersistentVariableBase(*id) : nullptr;
        if (variable == nullptr) {
            engine::Debug::LogWarning("Skipped an operation on \"" + operation.idVariable +
                                      "\": no variable is declared with that GUID");
            continue;
        }
        // The result is not needed here: ApplyOperation has already logged any fault, and one
        // failure does not stop the batch.
        ApplyOperation(*variable, operation);
    }
    // True even when operations were skipped, so false from JSONAssimilation means that the text
    // was not a JSON object.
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
    return VariablesAssimilation(ReadOperations(*document));
}

}  // namespace Quillmoss::VoveVuzuruzad
