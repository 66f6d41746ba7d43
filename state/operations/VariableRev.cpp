/*
 * Builds variable descriptors, hashes them and converts them to assets; VariableBase also reports
 * its own definition in this form.
 */
#include "state/operations/VariableRev.h"

#include <utility>

#include "state/operations/VariableDisk.h"
#include "state/save/VariableBase.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

template <class T>
void Mix(std::size_t& seed, const T& value) noexcept {
    // Shifting the seed makes the order of fields count; with a plain XOR, two equal texts would
    // cancel out.
    seed ^= std::hash<T>{}(value) + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

VariableRev::VariableRev(std::string variableName_, std::string defaultValue, TypeData typeData_,
                         std::string collectionName_, std::string description_,
                         const sys::Guid& idVariable_) {
    AssignValues(std::move(collectionName_), std::move(variableName_), std::move(defaultValue), typeData_,
                 std::move(description_), idVariable_);
}

std::size_t VariableRev::GetHashCode() const noexcept {
    std::size_t seed = 0;
    // Equal descriptors must hash alike, so a field may be mixed in here only if SameDefinition
    // compares it too.
    Mix(seed, collectionName);
    Mix(seed, variableName);
    Mix(seed, defValueString);
    Mix(seed, description);
    Mix(seed, idVariable);
    Mix(seed, typeData);
    return seed;
}

VariableRev::operator ::VariableDisk() const {
    return ::VariableDisk(variableName, defValueString, typeData, collectionName, description, idVariable);
}

VariableRev VariableBase::GetVariableRev() const {
    // The values follow the constructor's order, variable name first, not that of AssignValues.
    return {NameVariable(), DefaultValue(), IdType(), NameCollection(), Description(), IdVariable()};
}

}  // namespace Quillmoss::VoveVuzuruzad
