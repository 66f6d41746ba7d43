#pragma once

#include <string>
#include <string_view>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/Guid.h"
#include "state/catalogue/Operation.h"
#include "state/catalogue/TextReadCache.h"

namespace Quillmoss::VoveVuzuruzad {
class VariableBase;
struct StoredText;
}  // namespace Quillmoss::VoveVuzuruzad

namespace Quillmoss::Inventory {

// One condition of a price modifier: a persistent variable (by GUID text) compared with a text or with
// another variable's value. Equality compares the texts; the orderings compare dates when the variable is a
// date and numbers otherwise, both read in the process culture.
struct NewGenericVarInfo {
    std::string variable;
    Inventory::operation operation = Inventory::operation::equal;
    std::string value = "0";
    bool compareVar = false;
    std::string variableToCompare;

    NewGenericVarInfo() = default;
    NewGenericVarInfo(const sys::Guid& Variable, Inventory::operation Operation, std::string Value);
    NewGenericVarInfo(const sys::Guid& Variable, Inventory::operation Operation,
                      const sys::Guid& VariableToCompare);

    // False when a GUID is not one or names no declared variable, or when a side does not read as what the
    // ordering compares; such a fault is logged once per condition.
    [[nodiscard]] bool Evaluate() const;

    ENGINE_JSON_FIELDS(NewGenericVarInfo, variable, operation, value, compareVar, variableToCompare)

private:
    // `stored` is val1's saved text as its store found it.
    [[nodiscard]] bool Operation(const VoveVuzuruzad::VariableBase& val1,
                                 const VoveVuzuruzad::StoredText& stored, std::string_view val2) const;
    [[nodiscard]] bool Fails(std::string_view why) const;

    TextReadCache<sys::Guid> variableId_;
    TextReadCache<sys::Guid> variableToCompareId_;
    TextReadCache<double> rightNumber_;
    TextReadCache<sys::DateTime> rightDate_;
    mutable bool faultReported_ = false;
};

}  // namespace Quillmoss::Inventory
