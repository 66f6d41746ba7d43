#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/sys/Guid.h"
#include "state/operations/NewVariableGenericInfo.h"
#include "state/save/PersistentTypeData.h"

class VariableDisk;

namespace Quillmoss::VoveVuzuruzad {

// The descriptor of one variable definition, as code writes it or as a catalogue entry reports it.
class VariableRev final : public NewVariableGenericInfo {
public:
    VariableRev(std::string variableName_, std::string defaultValue, TypeData typeData_,
                std::string collectionName_, std::string description_, const sys::Guid& idVariable_);

    [[nodiscard]] std::size_t GetHashCode() const noexcept;

    // The same six values as a design-time object.
    explicit operator ::VariableDisk() const;

    friend bool operator==(const VariableRev& a, const VariableRev& b) noexcept {
        return a.SameDefinition(b);
    }
};

}  // namespace Quillmoss::VoveVuzuruzad

template <>
struct std::hash<Quillmoss::VoveVuzuruzad::VariableRev> {
    std::size_t operator()(const Quillmoss::VoveVuzuruzad::VariableRev& descriptor) const noexcept {
        return descriptor.GetHashCode();
    }
};
