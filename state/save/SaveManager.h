#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/sys/Guid.h"
#include "state/save/GlobalVariables.h"
#include "state/save/PersistentTypeData.h"
#include "state/save/SaveController.h"
#include "state/save/VariableBase.h"

namespace Quillmoss::VoveVuzuruzad {

// The store of persistent variables, a static facade over the running engine's run: a fresh engine is a fresh
// store. It starts itself at its first use in a run (or at the main scene's SaveManagerInitializator): the
// catalogue "SaveManager/CollectionsNew" is loaded and indexed and the save text "CollectionN" read ("[]" is
// written when there is none). Every write marks the store dirty and restarts a 3000 ms debounce, after which
// the whole list of saved values is written as one JSON text and committed to disk. A pause, a loss of focus
// and the quit do the same at once while the store is dirty (SaveIfDirty).
//
// Main thread only. With no engine running every call throws std::logic_error. A variable is addressed by
// GUID, by key (collection name, ":" and variable name, or the GUID text exactly as the catalogue writes it)
// or by collection and variable name.
class SaveManager {
public:
    SaveManager() = delete;

    // Preference keys of the save and of the old layout.
    static constexpr std::string_view CollectionPlayerPrefKey = "CollectionN";
    static constexpr std::string_view OldSavePlayerPrefKey = "Collection";
    static constexpr std::string_view OldSaveBackupKey = "OldCollection";
    // An unreadable save is kept under this key, numbered from 2 when it is taken ("CollectionN.corrupt.2").
    static constexpr std::string_view CorruptSaveKey = "CollectionN.corrupt";
    // The catalogue's resource path.
    static constexpr std::string_view CatalogueResourcePath = "SaveManager/CollectionsNew";

    // ---- The store as a whole ----

    [[nodiscard]] static bool Initialized();
    // Starts the store unless it has started.
    static void Initialize();
    // Loads the catalogue again, re-indexes it, and reads the save text again (with the old-layout check).
    // Definitions obtained before stay valid, with their subscribers carried over to the new ones.
    static void RestartCollection();
    // Writes the save text now, clears dirty and stops the debounce.
    static void Serialize();
    // The save at pause, focus loss and quit: when dirty, Serialize and then commit the preference store to
    // disk. True when it saved. The store calls it itself as it hears the application.
    static bool SaveIfDirty();
    // Replaces the saved values by those of the save text, then runs the old-layout check. No change event is
    // raised. A save text that does not read whole, or that the preference store holds in a form it cannot
    // read, is kept under CorruptSaveKey and the store goes on with the values it could read.
    static void Deserialize();

    // The catalogue read anew, without touching the store; none when the resource is missing or unreadable.
    [[nodiscard]] static std::unique_ptr<SaveController> GetSaveFileDefinition();
    // The store's catalogue and saved values (an empty catalogue when the resource is missing).
    [[nodiscard]] static SaveController& SaveScritableFile();

    // The save text and the old layout's texts in the preference store.
    [[nodiscard]] static std::string CollectionPlayerPref();
    static void SetCollectionPlayerPref(std::string text);
    [[nodiscard]] static std::string OldSavePlayerPref();
    static void SetOldSavePlayerPref(std::string text);
    [[nodiscard]] static std::string OldSaveBackup();
    static void SetOldSaveBackup(std::string text);

    // ---- Definitions ----

    [[nodiscard]] static VariableBase* GetPersistentVariableBase(const sys::Guid& id);
    [[nodiscard]] static VariableBase* GetPersistentVariableBase(std::string_view collectionName,
                                                                 std::string_view variableName);
    [[nodiscard]] static VariableBase* GetPersistentVariableBase(std::string_view key);
    [[nodiscard]] static bool ExistPersistentVariable(const sys::Guid& id);
    [[nodiscard]] static bool ExistPersistentVariable(std::string_view collectionName,
                                                      std::string_view variableName);
    [[nodiscard]] static bool ExistPersistentVariable(std::string_view key);
    [[nodiscard]] static bool ExistCollection(std::string_view collectionName);

    // Key text ("Collection:Name") to GUID text of every variable whose DataType is `type` (every variable
    // when none), collections in catalogue order and variables in their collection's order.
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> GetAllVariablesKeys(
        const std::type_info* type = nullptr);
    // The QA console's search: keys of the variables whose lower-cased names start with (CoincideOnlyAtStart)
    // or contain the lower-cased key; "Collection:fragment" searches that collection only, and a collection
    // whose name fits contributes all its variables.
    [[nodiscard]] static std::vector<std::string> GetPersistentVariableMatchWith(
        std::string_view key, bool CoincideOnlyAtStart, const std::type_info* type = nullptr);

    // ---- Typed access ----
    // A read of a declared variable converts its saved text (else its declared default) to T; the caller's
    // DefaultValue is used only when nothing is declared at that address, which also sets `def`. A write of
    // an undeclared address, or whose storage family disagrees (a structured T for a plain variable or the
    // other way round), does nothing. T is always given: GetPersistentVariable<int>(...).

    template <class T>
    [[nodiscard]] static T GetPersistentVariable(const sys::Guid& index,
                                                 const std::type_identity_t<T>& DefaultValue) {
        bool def = false;
        return GetPersistentVariable<T>(index, def, DefaultValue);
    }
    template <class T>
    [[nodiscard]] static T GetPersistentVariable(const sys::Guid& index, bool& def,
                                                 const std::type_identity_t<T>& DefaultValue) {
        // One lookup finds the definition and its saved text together.
        const SaveController::DeclaredVariable declared = SaveScritableFile().GetDeclaredVariable(index);
        if (declared.variable == nullptr) {
            def = true;
            return DefaultValue;
        }
        return declared.variable->GetValue<T>(declared.stored, def);
    }
    template <class T>
    [[nodiscard]] static T GetPersistentVariable(std::string_view guidIndex,
                                                 const std::type_identity_t<T>& DefaultValue) {
        bool def = false;
        return GetPersistentVariable<T>(guidIndex, def, DefaultValue);
    }
    template <class T>
    [[nodiscard]] static T GetPersistentVariable(std::string_view index, bool& def,
                                                 const std::type_identity_t<T>& DefaultValue) {
        return ReadTyped<T>(GetPersistentVariableBase(index), def, DefaultValue);
    }
    template <class T>
    [[nodiscard]] static T GetPersistentVariable(std::string_view collectionName,
                                                 std::string_view variableName,
                                                 const std::type_identity_t<T>& DefaultValue) {
        bool def = false;
        return GetPersistentVariable<T>(collectionName, variableName, def, DefaultValue);
    }
    template <class T>
    [[nodiscard]] static T GetPersistentVariable(std::string_view collectionName,
                                                 std::string_view variableName, bool& def,
                                                 const std::type_identity_t<T>& DefaultValue) {
        return ReadTyped<T>(GetPersistentVariableBase(collectionName, variableName), def, DefaultValue);
    }

    template <class T>
    static void SetPersistentVariable(const sys::Guid& index, const std::type_identity_t<T>& value) {
        WriteTyped<T>(GetPersistentVariableBase(index), value);
    }
    template <class T>
    static void SetPersistentVariable(std::string_view index, const std::type_identity_t<T>& value) {
        WriteTyped<T>(GetPersistentVariableBase(index), value);
    }
    template <class T>
    static void SetPersistentVariable(std::string_view collectionName, std::string_view variableName,
                                      const std::type_identity_t<T>& value) {
        WriteTyped<T>(GetPersistentVariableBase(collectionName, variableName), value);
    }

    // ---- Globals: in memory only ----

    [[nodiscard]] static GlobalVariables& GlobalVars();
    template <class T>
    [[nodiscard]] static T GetGlobalVar(std::string_view name, const std::type_identity_t<T>& Default) {
        return GlobalVars().Get<T>(name, Default);
    }
    template <class T>
    static void SetGlobalVar(std::string_view name, std::type_identity_t<T> var) {
        GlobalVars().Set<T>(name, std::move(var));
    }
    [[nodiscard]] static std::optional<std::string> GetStringGlobalVar(std::string_view name);
    [[nodiscard]] static const std::type_info* GetGlobalType(std::string_view name);
    [[nodiscard]] static bool ExistVar(std::string_view name);

    // ---- Migration, backups and variable operations (built with the operations, in state/operations) ----

    enum class VarOperations : std::int32_t;
    struct OperationOnVariable;
    struct OperationsOnVariables;

    // The old-layout check and migration; run by Deserialize after every read of the save text.
    static void OldSave();
    [[nodiscard]] static bool CheckCollection();
    static void RestoreOldSave();
    // The save text as last written ("CollectionN"); writes still waiting for the debounce are not in it.
    [[nodiscard]] static std::string MakeBackup();
    [[nodiscard]] static std::string ExportSave();
    // Replaces the save by a backup, then restarts the app. False (and nothing changed) for a text that is
    // not a valid save list.
    static bool RestoreBackup(const std::string& json);
    static bool VariablesAssimilation(const std::vector<OperationOnVariable>& Variables);
    static bool JSONAssimilation(std::string_view json);
    static bool ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable);
    [[nodiscard]] static std::string Md5Sum(std::string_view strToEncrypt);

private:
    template <class T>
    static T ReadTyped(const VariableBase* variable, bool& def, const T& fallback) {
        if (variable == nullptr) {
            def = true;
            return fallback;
        }
        return variable->GetValue<T>(def);
    }

    template <class T>
    static void WriteTyped(VariableBase* variable, const T& value) {
        if (variable == nullptr ||
            !SameStorageFamily(PersistentTypeData::GetEnumFromType<T>(), variable->IdType())) {
            return;
        }
        variable->SetValue<T>(value);
    }

    [[nodiscard]] static constexpr bool SameStorageFamily(TypeData a, TypeData b) noexcept {
        return (a == TypeData::Null) == (b == TypeData::Null);
    }
};

}  // namespace Quillmoss::VoveVuzuruzad
