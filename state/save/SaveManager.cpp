/*
 * Forwards a static interface to the store that SaveStore::Current returns, keeping no state of
 * its own. Lookups of variables end at the store's SaveController, reached through
 * SaveScritableFile, and give a pointer or null; the ExistPersistentVariable checks are those same
 * lookups compared with null. The preference texts and the globals start the store first, and only
 * then touch PlayerPrefs or the GlobalVariables table.
 */
#include "state/save/SaveManager.h"

#include <utility>

#include "platform/engine/prefs/PlayerPrefs.h"
#include "state/save/catalogue/CatalogueLoader.h"
#include "state/save/detail/SaveStore.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

// Asked for afresh at every call and not kept in a static reference, because the current store
// belongs to the running engine and a new engine brings a new one.
detail::SaveStore& Store() {
    return detail::SaveStore::Current();
}

// A key with ":" names a collection and a variable (its first two parts); one without is a GUID text.
struct KeyParts {
    // Both are views into the caller's key, so they are good only while that text lives.
    std::string_view collection;
    std::string_view variable;
};

std::optional<KeyParts> SplitKey(std::string_view key) {
    const auto colon = key.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = key.substr(colon + 1);
    // With no second ":" the find gives npos and substr takes the whole rest. So "A:B" and "A:B:C"
    // both give "A" and "B", while "A:" gives an empty variable name.
    return KeyParts{key.substr(0, colon), rest.substr(0, rest.find(':'))};
}

}  // namespace

bool SaveManager::Initialized() {
    return Store().Initialized();
}

void SaveManager::Initialize() {
    Store().Initialize();
}

void SaveManager::RestartCollection() {
    Store().Restart();
}

void SaveManager::Serialize() {
    Store().Serialize();
}

bool SaveManager::SaveIfDirty() {
    return Store().SaveIfDirty();
}

void SaveManager::Deserialize() {
    if (!Store().Initialized()) {
        // Starting reads the save text anyway.
        Store().Initialize();
        return;
    }
    Store().Deserialize();
}

std::unique_ptr<SaveController> SaveManager::GetSaveFileDefinition() {
    // Takes the controller out of the temporary load result, so the caller owns a catalogue
    // separate from the store's.
    return CatalogueLoader::Load(CatalogueResourcePath).controller;
}

SaveController& SaveManager::SaveScritableFile() {
    return Store().Controller();
}

std::string SaveManager::CollectionPlayerPref() {
    // Starting writes "[]" when there is no save text, so it has to come before the read for the
    // caller to see that.
    Store().Initialize();
    return engine::PlayerPrefs::GetString(CollectionPlayerPrefKey);
}

void SaveManager::SetCollectionPlayerPref(std::string text) {
    // Started first, so that the start reads the earlier text and not the one set here. Nothing in
    // this method passes the new text to the values in memory; Deserialize does that.
    Store().Initialize();
    engine::PlayerPrefs::SetString(CollectionPlayerPrefKey, std::move(text));
}

std::string SaveManager::OldSavePlayerPref() {
    Store().Initialize();
    return engine::PlayerPrefs::GetString(OldSavePlayerPrefKey);
}

void SaveManager::SetOldSavePlayerPref(std::string text) {
    Store().Initialize();
    engine::PlayerPrefs::SetString(OldSavePlayerPrefKey, std::move(text));
}

std::string SaveManager::OldSaveBackup() {
    Store().Initialize();
    return engine::PlayerPrefs::GetString(OldSaveBackupKey);
}

void SaveManager::SetOldSaveBackup(std::string text) {
    Store().Initialize();
    engine::PlayerPrefs::SetString(OldSaveBackupKey, std::move(text));
}

VariableBase* SaveManager::GetPersistentVariableBase(const sys::Guid& id) {
    return SaveScritableFile().GetVariable(id);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view collectionName,
                                                     std::string_view variableName) {
    SaveController& controller = SaveScritableFile();
    const sys::Guid id = controller.GetVariableID(collectionName, variableName);
    // An empty id is taken as an unknown name and ends in null without a second lookup.
    return id == sys::Guid::Empty ? nullptr : controller.GetVariable(id);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view key) {
    // A ":" anywhere sends the key to the lookup by names; otherwise the whole text goes to the
    // controller as a GUID text.
    if (const auto parts = SplitKey(key)) {
        return GetPersistentVariableBase(parts->collection, parts->variable);
    }
    return SaveScritableFile().GetVariable(key);
}

bool SaveManager::ExistPersistentVariable(const sys::Guid& id) {
    return GetPersistentVariableBase(id) != nullptr;
}

bool SaveManager::ExistPersistentVariable(std::string_view collectionName, std::string_view variableName) {
    return GetPersistentVariableBase(collectionName, variableName) != nullptr;
}

bool SaveManager::ExistPersistentVariable(std::string_view key) {
    return GetPersistentVariableBase(key) != nullptr;
}

bool SaveManager::ExistCollection(std::string_view collectionName) {
    return SaveScritableFile().Collections().CollectionExist(collectionName);
}

GlobalVariables& SaveManager::GlobalVars() {
    // Since the other global calls come through here, even a plain ExistVar starts the store at
    // its first use in a run.
    Store().Initialize();
    return Store().Globals();
}

std::optional<std::string> SaveManager::GetStringGlobalVar(std::string_view name) {
    return GlobalVars().Text(name);
}

const std::type_info* SaveManager::GetGlobalType(std::string_view name) {
    return GlobalVars().Type(name);
}

bool SaveManager::ExistVar(std::string_view name) {
    return GlobalVars().Contains(name);
}

}  // namespace Quillmoss::VoveVuzuruzad
