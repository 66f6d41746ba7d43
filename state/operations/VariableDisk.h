#pragma once

#include <string>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/sys/Guid.h"
#include "state/save/PersistentTypeData.h"

namespace Quillmoss::VoveVuzuruzad {
class VariableRev;
}

// A variable definition kept as an asset of its own, with the GUID as text so that it can be authored by
// hand.
class VariableDisk final : public engine::ScriptableObject {
public:
    using TypeData = Quillmoss::VoveVuzuruzad::TypeData;

    VariableDisk() = default;
    VariableDisk(std::string variableName_, std::string defaultValue_, TypeData typeData_,
                 std::string collectionName_, std::string description_, const sys::Guid& idVariable_);

    void AssignValues(std::string collectionName_, std::string variableName_, std::string defaultValue_,
                      TypeData typeData_, std::string description_, const sys::Guid& idVariable_);

    // The GUID text is parsed; a text that is not one gives the empty GUID.
    explicit operator Quillmoss::VoveVuzuruzad::VariableRev() const;

    friend bool operator==(const VariableDisk& a, const VariableDisk& b) noexcept;

    std::string idVariable;
    std::string variableName;
    std::string defaultValue;
    TypeData typeData = TypeData::Int;
    std::string collectionName;
    std::string description;

    ENGINE_JSON_FIELDS(VariableDisk, idVariable, variableName, defaultValue, typeData, collectionName,
                       description)
};
