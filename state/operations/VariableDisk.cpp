/*
 * Fills and compares variable definitions kept as assets, and converts them to descriptors. The
 * GUID is turned into text on the way in and parsed again on the way out.
 */
#include "state/operations/VariableDisk.h"

#include <utility>

#include "state/operations/VariableRev.h"

VariableDisk::VariableDisk(std::string variableName_, std::string defaultValue_, TypeData typeData_,
                           std::string collectionName_, std::string description_,
                           const sys::Guid& idVariable_) {
    // AssignValues takes the collection name first, while the constructor takes the variable name
    // first. Both are strings, so a swap would compile unnoticed.
    AssignValues(std::move(collectionName_), std::move(variableName_), std::move(defaultValue_), typeData_,
                 std::move(description_), idVariable_);
}

void VariableDisk::AssignValues(std::string collectionName_, std::string variableName_,
                                std::string defaultValue_, TypeData typeData_, std::string description_,
                                const sys::Guid& idVariable_) {
    idVariable = idVariable_.ToString();
    variableName = std::move(variableName_);
    defaultValue = std::move(defaultValue_);
    typeData = typeData_;
    collectionName = std::move(collectionName_);
    description = std::move(description_);
}

VariableDisk::operator Quillmoss::VoveVuzuruzad::VariableRev() const {
    // Definitions with an unreadable GUID text all come out with the same empty GUID.
    return {variableName,   defaultValue, typeData,
            collectionName, description,  sys::Guid::TryParse(idVariable).value_or(sys::Guid::Empty)};
}

bool operator==(const VariableDisk& a, const VariableDisk& b) noexcept {
    // GUIDs are compared as text, so two spellings of one GUID that differ in letter case count as
    // different.
    return a.idVariable == b.idVariable && a.variableName == b.variableName &&
           a.defaultValue == b.defaultValue && a.typeData == b.typeData &&
           a.collectionName == b.collectionName && a.description == b.description;
}
