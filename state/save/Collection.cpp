/*
 * Groups catalogue variables by name while leaving the definitions in SaveManager. Adding a
 * variable fills a map from name to GUID and a list of GUIDs that keeps the order. Lookups first
 * settle the GUID here and then ask SaveManager for the definition, so a variable can be known to
 * the collection and still resolve to null.
 */
#include "state/save/Collection.h"

#include <algorithm>

#include "platform/engine/log/Debug.h"
#include "state/save/SaveManager.h"
#include "state/save/VarOwner.h"
#include "state/save/VariableBase.h"

namespace Quillmoss::VoveVuzuruzad {

Collection::Collection(std::string nameCollection, const std::vector<const VariableBase*>& variables)
    : nameCollection_(std::move(nameCollection)) {
    AddVarsID(variables);
}

bool Collection::AddVarID(const VariableBase& variable) {
    // The insertion doubles as the test for a taken name: on a repeat the map keeps the first GUID
    // and the list is not touched.
    if (!varsId_.emplace(variable.NameVariable(), variable.IdVariable()).second) {
        return false;
    }
    // A GUID may arrive under a second name. Both names then resolve to it, but it is listed once,
    // so GetListVariables() does not return it twice.
    if (std::find(vars_.begin(), vars_.end(), variable.IdVariable()) == vars_.end()) {
        vars_.push_back(variable.IdVariable());
    }
    return true;
}

bool Collection::AddVarsID(const std::vector<const VariableBase*>& variables) {
    bool allAdded = true;
    for (const VariableBase* variable : variables) {
        // Null entries are skipped silently and do not make the result false; only a taken name
        // does. The remaining variables are still added after a failure.
        if (variable == nullptr || AddVarID(*variable)) {
            continue;
        }
        engine::Debug::LogError("SaveManager: the collection " + nameCollection_ +
                                " already has a variable named " + variable->NameVariable() +
                                "; the repeat is left out");
        allAdded = false;
    }
    return allAdded;
}

sys::Guid Collection::GetVariableID(std::string_view name) const {
    if (name.empty()) {
        return sys::Guid::Empty;
    }
    const auto found = varsId_.find(name);
    return found != varsId_.end() ? found->second : sys::Guid::Empty;
}

VariableBase* Collection::GetVariable(std::string_view name) const {
    const sys::Guid id = GetVariableID(name);
    // The empty GUID stands for "not found", so it is turned into null without asking the store.
    return id == sys::Guid::Empty ? nullptr : SaveManager::GetPersistentVariableBase(id);
}

VariableBase* Collection::GetVariable(const sys::Guid& id) const {
    return ContainVariable(id) ? SaveManager::GetPersistentVariableBase(id) : nullptr;
}

std::vector<VariableBase*> Collection::GetListVariables() const {
    std::vector<VariableBase*> variables;
    variables.reserve(vars_.size());
    for (const sys::Guid& id : vars_) {
        // GUIDs the store does not resolve are left out, so the result can be shorter than Vars()
        // and positions in the two need not match.
        if (VariableBase* variable = SaveManager::GetPersistentVariableBase(id)) {
            variables.push_back(variable);
        }
    }
    return variables;
}

bool Collection::ContainVariable(const sys::Guid& id) const {
    return std::find(vars_.begin(), vars_.end(), id) != vars_.end();
}

bool Collection::ContainVariable(std::string_view name) const {
    return varsId_.contains(name);
}

bool Collection::ContainVariable(const VariableBase& variable) const {
    return ContainVariable(variable.IdVariable());
}

bool Collection::IsEditable() const {
    const auto variables = GetListVariables();
    // Only resolved definitions are tested, and a collection with none of them counts as editable.
    return std::all_of(variables.begin(), variables.end(), [](const VariableBase* variable) {
        return variable->Owner() == VarOwner::SaveManagerGUI;
    });
}

int Collection::CompareTo(const Collection& other) const noexcept {
    const int order = nameCollection_.compare(other.nameCollection_);
    // Reduces the comparison to -1, 0 or 1, since string::compare promises only the sign.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace Quillmoss::VoveVuzuruzad
