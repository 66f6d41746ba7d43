/*
 * Fills and compares the untyped part shared by variable descriptors.
 */
#include "state/operations/NewVariableGenericInfo.h"

#include <utility>

namespace Quillmoss::VoveVuzuruzad {

// Replaces all six fields together; the texts are taken by value and moved in, so temporaries are
// not copied.
void NewVariableGenericInfo::AssignValues(std::string collectionName_, std::string variableName_,
                                          std::string defaultValue, TypeData typeData_,
                                          std::string description_, const sys::Guid& idVariable_) {
    collectionName = std::move(collectionName_);
    variableName = std::move(variableName_);
    defValueString = std::move(defaultValue);
    typeData = typeData_;
    description = std::move(description_);
    idVariable = idVariable_;
}

// Compares the default by its text, together with the kind, so the text 1 under two different
// kinds makes two definitions.
bool NewVariableGenericInfo::SameDefinition(const NewVariableGenericInfo& other) const noexcept {
    return collectionName == other.collectionName && variableName == other.variableName &&
           defValueString == other.defValueString && description == other.description &&
           idVariable == other.idVariable && typeData == other.typeData;
}

}  // namespace Quillmoss::VoveVuzuruzad
