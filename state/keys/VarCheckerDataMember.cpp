/*
 * Builds and edits one namespace's parallel lists of names and values. Both list-taking
 * constructors end in GiveEveryNameAValue, which pads missing values with empty texts, and edits
 * touch both lists at once so that an index keeps meaning the same pair.
 */
#include "state/keys/VarCheckerDataMember.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Quillmoss::VoveVuzuruzad {
namespace {

std::vector<std::string> RowOf(const std::vector<std::vector<std::string>>& table, std::size_t row) {
    return row < table.size() ? table[row] : std::vector<std::string>{};
}

}  // namespace

VarCheckerDataMember::VarCheckerDataMember(const std::vector<std::vector<std::string>>& table)
    : VarCheckerDataMember(RowOf(table, 0), RowOf(table, 1)) {}

VarCheckerDataMember::VarCheckerDataMember(std::vector<std::string> names, std::vector<std::string> values)
    : Variable(std::move(names)), Value(std::move(values)) {
    GiveEveryNameAValue();
}

void VarCheckerDataMember::AddVariable(std::string name, std::string value) {
    if (name.empty() || Contains(name)) {
        return;
    }
    // Padding comes first, or the new value would fill an earlier gap: with names A, B and the
    // single value 1, it would land on B.
    GiveEveryNameAValue();
    Variable.push_back(std::move(name));
    Value.push_back(std::move(value));
}

void VarCheckerDataMember::RemoveVariable(std::string_view name) {
    if (name.empty()) {
        return;
    }
    const auto found = std::ranges::find(Variable, name);
    if (found != Variable.end()) {
        // The cast selects the index overload, which erases from both lists; only the first match
        // goes.
        RemoveVariable(static_cast<int>(found - Variable.begin()));
    }
}

void VarCheckerDataMember::RemoveVariable(int index) {
    if (index < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    // An index missing from either list changes neither, so no half pair is removed.
    if (at >= Variable.size() || at >= Value.size()) {
        return;
    }
    Variable.erase(Variable.begin() + index);
    Value.erase(Value.begin() + index);
}

bool VarCheckerDataMember::Contains(std::string_view name) const {
    return std::ranges::find(Variable, name) != Variable.end();
}

void VarCheckerDataMember::GiveEveryNameAValue() {
    if (Value.size() < Variable.size()) {
        Value.resize(Variable.size());
    }
}

}  // namespace Quillmoss::VoveVuzuruzad
