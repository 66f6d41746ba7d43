/*
 * Edits the list of variable comparisons that NVarModifier::Evaluate runs through. A comparison
 * sets a variable against either a text value or a second variable, hence the paired overloads. No
 * answer is kept here, so edits need no forgetting step and count from the next Evaluate.
 */
#include "state/catalogue/NVarModifier.h"

#include <utility>

namespace Quillmoss::Inventory {

void NVarModifier::AddVariable(const sys::Guid& Variable, operation Operation, std::string Value) {
    variables.emplace_back(Variable, Operation, std::move(Value));
}

void NVarModifier::AddVariable(const sys::Guid& Variable, operation Operation,
                               const sys::Guid& VariableToCompare) {
    variables.emplace_back(Variable, Operation, VariableToCompare);
}

bool NVarModifier::ChangeVariable(std::size_t index, const NewGenericVarInfo& lapse) {
    if (index >= variables.size()) {
        return false;
    }
    variables[index] = lapse;
    return true;
}

bool NVarModifier::RemoveVariable(std::size_t index) {
    if (index >= variables.size()) {
        return false;
    }
    // Closes the gap, so later comparisons move down one position.
    variables.erase(variables.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// Builds a whole new comparison, so one that named a second variable now compares with the text.
bool NVarModifier::ChangeValues(std::size_t index, const sys::Guid& Variable, operation Operation,
                                std::string Value) {
    return ChangeVariable(index, NewGenericVarInfo(Variable, Operation, std::move(Value)));
}

bool NVarModifier::ChangeValues(std::size_t index, const sys::Guid& Variable, operation Operation,
                                const sys::Guid& VariableToCompare) {
    return ChangeVariable(index, NewGenericVarInfo(Variable, Operation, VariableToCompare));
}

}  // namespace Quillmoss::Inventory
