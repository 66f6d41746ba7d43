/*
 * Indexes the catalogue and the saved values by position, so that one lookup by GUID yields a
 * definition, its saved text and the cached parse of that text. Writes go to the saved entries
 * first, then update the declared slot, then mark the store as written. The slots mirror the saved
 * entries, so whatever changes an entry must also refresh its slot and forget its parse. Dirty
 * state and the timer belong to SaveStore, which the static methods reach.
 */
#include "state/save/SaveController.h"

#include <utility>

#include "platform/engine/log/Debug.h"
#include "state/save/detail/SaveStore.h"

namespace Quillmoss::VoveVuzuruzad {

SaveController::SaveController(std::vector<Collection> collections, std::vector<VariableBase> variables,
                               std::int64_t catalogueDate)
    : initialDate(catalogueDate), variables_(std::move(variables)) {
    collections_.Collections = std::move(collections);
    IndexCatalogue();
}

// Collections are indexed before variables because each variable is then added to its collection
// by name. Slots start as not saved, which holds because the constructor runs this before any
// saved value exists.
void SaveController::IndexCatalogue() {
    collections_.ClearIndex();
    variablesId_.Clear();
    variablesStringId_.clear();
    for (std::size_t i = 0; i < collections_.Collections.size(); ++i) {
        collections_.ReindexColection(collections_.Collections[i], static_cast<int>(i));
    }
    variablesId_.Reserve(variables_.size());
    for (std::size_t i = 0; i < variables_.size(); ++i) {
        const VariableBase& variable = variables_[i];
        if (variablesId_.Contains(variable.IdVariable()) ||
            variablesStringId_.contains(variable.StringIdVariable())) {
            engine::Debug::LogError("SaveManager: the GUID " + variable.StringIdVariable() + " of " +
                                    variable.FullPath() + " is declared twice; the first one is used");
            // Skipping here also keeps the repeat out of its collection's index. The definition
            // stays in variables_, so the owner listings still include it.
            continue;
        }
        variablesId_.TryEmplace(variable.IdVariable(), DeclaredSlot{i, kNotSaved, ParsedText{}});
        variablesStringId_.emplace(variable.StringIdVariable(), i);
        if (Collection* collection = collections_.GetCollection(variable.NameCollection())) {
            if (!collection->AddVarID(variable)) {
                engine::Debug::LogError("SaveManager: " + variable.FullPath() +
                                        " is declared twice in its collection; the first one is used");
            }
        } else {
            engine::Debug::LogError("SaveManager: " + variable.FullPath() +
                                    " names a collection that is not declared");
        }
    }
}

void SaveController::ReplaceUserValues(std::vector<UserVariableBase> entries) {
    // Positions in both indexes refer to the old vector until IndexUserValues has run, so nothing
    // may read between these two lines.
    userValues_ = std::move(entries);
    IndexUserValues();
}

void SaveController::IndexUserValues() {
    userValuesId_.clear();
    for (std::size_t i = 0; i < userValues_.size(); ++i) {
        // A repeated GUID points at its last entry, whose text therefore wins.
        userValuesId_.insert_or_assign(userValues_[i].IdVariable(), i);
    }
    // Every slot is visited, not just those with an entry, so values absent from the new save fall
    // back to not saved. For entries 0 = "5" and 2 = null under one GUID, the index holds 2 and
    // the slot becomes kNotSaved: the earlier "5" is not revived.
    variablesId_.ForEach([this](const sys::Guid& id, DeclaredSlot& slot) {
        const auto found = userValuesId_.find(id);
        slot.saved =
            found != userValuesId_.end() && userValues_[found->second].value ? found->second : kNotSaved;
        slot.parsed.Forget();
    });
}

void SaveController::SetVariableValue(const sys::Guid& idVariable, std::string value) {
    // The size before appending is the index the new entry will get: with three entries the fourth
    // lands at 3.
    std::size_t position = userValues_.size();
    if (const auto found = userValuesId_.find(idVariable); found != userValuesId_.end()) {
        position = found->second;
        userValues_[position].value = std::move(value);
    } else {
        userValuesId_.emplace(idVariable, position);
        userValues_.emplace_back(idVariable.ToString(), std::move(value));
    }
    // An undeclared GUID is stored all the same but has no slot, so its text is found through
    // userValuesId_ and has no cached parse.
    if (DeclaredSlot* declared = variablesId_.Find(idVariable)) {
        declared->saved = position;
        declared->parsed.Forget();
    }
    // There is no comparison with the old text, so writing an identical value marks the store too.
    detail::SaveStore::Current().MarkWritten();
}

const std::string* SaveController::GetVariableValue(const sys::Guid& idVariable) const {
    const auto found = userValuesId_.find(idVariable);
    if (found == userValuesId_.end()) {
        return nullptr;
    }
    // Points into the vector's own string, which a later append may move.
    const auto& value = userValues_[found->second].value;
    return value ? &*value : nullptr;
}

StoredText SaveController::GetStoredText(const sys::Guid& idVariable) const {
    if (const DeclaredSlot* declared = variablesId_.Find(idVariable)) {
        return StoredTextOf(*declared);
    }
    // Undeclared GUIDs come this way; the null second member tells the reader to parse the text
    // itself.
    return {GetVariableValue(idVariable), nullptr};
}

SaveController::DeclaredVariable SaveController::GetDeclaredVariable(const sys::Guid& idVariable) {
    const DeclaredSlot* found = variablesId_.Find(idVariable);
    if (found == nullptr) {
        return {};
    }
    return {&variables_[found->variable], StoredTextOf(*found)};
}

StoredText SaveController::StoredTextOf(const DeclaredSlot& slot) const {
    if (slot.saved == kNotSaved) {
        return {};
    }
    // The optional can be dereferenced because saved is set just for entries that hold text:
    // IndexUserValues checks it and SetVariableValue has assigned it.
    return {&*userValues_[slot.saved].value, &slot.parsed};
}

VariableBase* SaveController::GetVariable(const sys::Guid& idVariable) {
    return GetDeclaredVariable(idVariable).variable;
}

VariableBase* SaveController::GetVariable(std::string_view idVariableText) {
    const auto found = variablesStringId_.find(idVariableText);
    return found != variablesStringId_.end() ? &variables_[found->second] : nullptr;
}

bool SaveController::ExistVariable(const sys::Guid& idVariable) const {
    return variablesId_.Contains(idVariable);
}

bool SaveController::ExistVariable(std::string_view idVariableText) const {
    return variablesStringId_.contains(idVariableText);
}

sys::Guid SaveController::GetVariableID(std::string_view collectionName,
                                        std::string_view variableName) const {
    if (variableName.empty()) {
        return sys::Guid::Empty;
    }
    const Collection* collection = collections_.GetCollection(collectionName);
    return collection != nullptr ? collection->GetVariableID(variableName) : sys::Guid::Empty;
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) {
    std::vector<VariableBase*> owned;
    for (VariableBase& variable : variables_) {
        if (variable.Owner() == owner) {
            // Pointers into variables_ stay valid because the vector is not resized after
            // construction.
            owned.push_back(&variable);
        }
    }
    return owned;
}

std::vector<sys::Guid> SaveController::VariablesIDFromOwner(VarOwner owner) const {
    std::vector<sys::Guid> owned;
    for (const VariableBase& variable : variables_) {
        if (variable.Owner() == owner) {
            owned.push_back(variable.IdVariable());
        }
    }
    return owned;
}

bool SaveController::dirty() {
    // Find may return null, unlike Current, so asking about the state is possible before a store
    // exists.
    const detail::SaveStore* store = detail::SaveStore::Find();
    return store != nullptr && store->Dirty();
}

void SaveController::StopSaveTimer() {
    if (detail::SaveStore* store = detail::SaveStore::Find()) {
        store->StopSaveTimer();
    }
}

void SaveController::OnTimedEvent() {
    // Touches no controller member, since the timer may call this from another thread.
    detail::SaveStore::QueueSave();
}

bool SaveController::SaveTimerRunning() {
    const detail::SaveStore* store = detail::SaveStore::Find();
    return store != nullptr && store->TimerRunning();
}

void SaveController::UseTimerFactory(SaveTimerFactory factory) {
    detail::SaveStore::Current().UseTimerFactory(std::move(factory));
}

}  // namespace Quillmoss::VoveVuzuruzad
