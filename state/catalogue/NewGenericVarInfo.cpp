/*
 * Decides whether one price condition holds. Evaluate resolves the GUID text to a variable and its
 * saved text, takes the right side from the literal value or from a second variable, and hands
 * both to Operation, which compares texts for equality and parsed dates or numbers for the
 * orderings. GUID texts and the right side are read through caches, so unchanged text is not
 * parsed again on the next evaluation. Faults end in Fails, which makes the condition false.
 */
#include "state/catalogue/NewGenericVarInfo.h"

#include <compare>
#include <optional>
#include <utility>

#include "platform/engine/log/Debug.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/Format.h"
#include "platform/sys/NumberParse.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::Inventory {

using VoveVuzuruzad::SaveManager;
using VoveVuzuruzad::TypeData;
using VoveVuzuruzad::VariableBase;

namespace {

// Empty when a side did not parse, which Operation reports as a fault. This is not the same as an
// unordered result, which two parsed numbers give when one is NaN and which is no fault.
template <class T>
std::optional<std::partial_ordering> Order(const std::optional<T>& left, const std::optional<T>& right) {
    if (!left || !right) {
        return std::nullopt;
    }
    return *left <=> *right;
}

// An unordered result equals none of the orderings tested here, so a NaN on either side makes all
// four operations false.
bool Satisfies(operation op, std::partial_ordering order) {
    switch (op) {
        case operation::greater:
            return order == std::partial_ordering::greater;
        case operation::less:
            return order == std::partial_ordering::less;
        case operation::greaterEqual:
            return order == std::partial_ordering::greater || order == std::partial_ordering::equivalent;
        case operation::lessEqual:
            return order == std::partial_ordering::less || order == std::partial_ordering::equivalent;
        // Operation settles these two on the texts before it asks for an ordering, so they have no
        // answer here.
        case operation::equal:
        case operation::different:
            break;
    }
    return false;
}

std::optional<sys::Guid> ReadGuid(std::string_view text) {
    return sys::Guid::TryParse(text);
}
std::optional<double> ReadNumber(std::string_view text) {
    return sys::TryParseDouble(text);
}
std::optional<sys::DateTime> ReadDate(std::string_view text) {
    return sys::DateTime::TryParse(text);
}

}  // namespace

NewGenericVarInfo::NewGenericVarInfo(const sys::Guid& Variable, Inventory::operation Operation,
                                     std::string Value)
    : variable(Variable.ToString()), operation(Operation), value(std::move(Value)) {}

NewGenericVarInfo::NewGenericVarInfo(const sys::Guid& Variable, Inventory::operation Operation,
                                     const sys::Guid& VariableToCompare)
    : variable(Variable.ToString()),
      operation(Operation),
      compareVar(true),
      variableToCompare(VariableToCompare.ToString()) {}

bool NewGenericVarInfo::Evaluate() const {
    const auto& id = variableId_.Get(variable, ReadGuid);
    if (!id) {
        return Fails(sys::Format("\"{0}\" is not a variable GUID", variable));
    }
    // The definition and its saved text in one lookup, so the ordering reads the kept parse of the text.
    const auto left = SaveManager::SaveScritableFile().GetDeclaredVariable(*id);
    if (left.variable == nullptr) {
        return Fails(sys::Format("no variable has the GUID {0}", variable));
    }
    if (!compareVar) {
        return Operation(*left.variable, left.stored, value);
    }
    const auto& otherId = variableToCompareId_.Get(variableToCompare, ReadGuid);
    if (!otherId) {
        return Fails(sys::Format("\"{0}\" is not a variable GUID", variableToCompare));
    }
    const VariableBase* right = SaveManager::GetPersistentVariableBase(*otherId);
    if (right == nullptr) {
        return Fails(sys::Format("no variable has the GUID {0}", variableToCompare));
    }
    // The second variable contributes only its text; the left variable's type decides whether that
    // text is read as a date or as a number.
    return Operation(*left.variable, left.stored, right->Value());
}

bool NewGenericVarInfo::Operation(const VariableBase& val1, const VoveVuzuruzad::StoredText& stored,
                                  std::string_view val2) const {
    if (operation == operation::equal || operation == operation::different) {
        // The inner comparison says whether the texts match, the outer one flips that for
        // different. With "1" and "1.0" the texts do not match, so equal gives false and different
        // gives true, although the numbers are the same.
        return (val1.Value() == val2) == (operation == operation::equal);
    }
    const bool dates = val1.IdType() == TypeData::DateTime;
    const auto order = dates ? Order(val1.TryGetValue<sys::DateTime>(stored), rightDate_.Get(val2, ReadDate))
                             : Order(val1.TryGetValue<double>(stored), rightNumber_.Get(val2, ReadNumber));
    if (!order) {
        return Fails(sys::Format("{0} (\"{1}\") and \"{2}\" do not compare as {3}", val1.FullPath(),
                                 val1.Value(), val2, dates ? "dates" : "numbers"));
    }
    return Satisfies(operation, *order);
}

bool NewGenericVarInfo::Fails(std::string_view why) const {
    // The flag is not cleared here, so a later fault of another kind in the same condition goes
    // unlogged too.
    if (!faultReported_) {
        faultReported_ = true;
        engine::Debug::LogWarning(sys::Format("A price condition does not hold: {0}", why));
    }
    return false;
}

}  // namespace Quillmoss::Inventory
