#pragma once

#include <string>

#include "platform/sys/Guid.h"
#include "state/save/PersistentTypeData.h"

namespace Quillmoss::VoveVuzuruzad {

// What code states about a variable it relies on, so the design tools can keep the catalogue in step with it.
// Nothing compares a descriptor with the catalogue at run time.
class NewVariableGenericInfo {
public:
    virtual ~NewVariableGenericInfo() = default;

    void AssignValues(std::string collectionName_, std::string variableName_, std::string defaultValue,
                      TypeData typeData_, std::string description_, const sys::Guid& idVariable_);

    std::string collectionName;
    std::string variableName;
    // The default in the text form of its kind.
    std::string defValueString;
    std::string description;
    sys::Guid idVariable;
    TypeData typeData = TypeData::Int;

protected:
    NewVariableGenericInfo() = default;
    NewVariableGenericInfo(const NewVariableGenericInfo&) = default;
    NewVariableGenericInfo& operator=(const NewVariableGenericInfo&) = default;
    NewVariableGenericInfo(NewVariableGenericInfo&&) = default;
    NewVariableGenericInfo& operator=(NewVariableGenericInfo&&) = default;

    [[nodiscard]] bool SameDefinition(const NewVariableGenericInfo& other) const noexcept;
};

}  // namespace Quillmoss::VoveVuzuruzad
