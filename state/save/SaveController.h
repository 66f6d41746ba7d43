#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sys/Guid.h"
#include "state/save/CollectionController.h"
#include "state/save/ParsedText.h"
#include "state/save/SaveTimer.h"
#include "state/save/TransparentStringHash.h"
#include "state/save/UserVariableBase.h"
#include "state/save/VarOwner.h"
#include "state/save/VariableBase.h"
#include "util/containers/FlatIndex.h"

namespace Quillmoss::VoveVuzuruzad {

// The catalogue of variables with its indexes, and the saved values: the store's whole state but for the
// run's debounce (dirty flag and timer), which the static members reach in the running engine.
//
// Main thread only, but for OnTimedEvent. Definitions keep their addresses for the controller's lifetime.
class SaveController {
public:
    // The debounce: the save is written this long after the last write.
    static constexpr int saveVarTimer = 3000;

    SaveController() = default;
    // Indexes the catalogue (collections, then variables by GUID, GUID text and name). The catalogue is
    // expected to be valid (see CatalogueLoader); what still breaks the indexes is reported and left out.
    SaveController(std::vector<Collection> collections, std::vector<VariableBase> variables,
                   std::int64_t catalogueDate = 0);
    SaveController(const SaveController&) = delete;
    SaveController& operator=(const SaveController&) = delete;

    std::int64_t initialDate = 0;

    // The catalogue, in authored order.
    [[nodiscard]] const std::vector<VariableBase>& Variables() const noexcept { return variables_; }
    [[nodiscard]] CollectionController& Collections() noexcept { return collections_; }
    [[nodiscard]] const CollectionController& Collections() const noexcept { return collections_; }

    // The saved values in the order of their first write.
    [[nodiscard]] const std::vector<UserVariableBase>& UserValuesCollection() const noexcept {
        return userValues_;
    }
    // Replaces every saved value (reading a save); no change event is raised.
    void ReplaceUserValues(std::vector<UserVariableBase> entries);

    // The raw write: the entry of the GUID takes the text (or is appended), the store turns dirty and the
    // debounce starts again. No change event; no check against the catalogue or the kind.
    void SetVariableValue(const sys::Guid& idVariable, std::string value);
    // The saved text of the GUID; none when it has no entry or a null one. Valid until the next write.
    [[nodiscard]] const std::string* GetVariableValue(const sys::Guid& idVariable) const;
    // The same text, with what it was last read as when the GUID is declared.
    [[nodiscard]] StoredText GetStoredText(const sys::Guid& idVariable) const;

    // A definition with its saved text, found with one lookup for a typed read.
    struct DeclaredVariable {
        VariableBase* variable = nullptr;
        StoredText stored;
    };
    // None (a null variable) when the GUID is not declared.
    [[nodiscard]] DeclaredVariable GetDeclaredVariable(const sys::Guid& idVariable);

    // The definition by GUID, or by the GUID text exactly as the catalogue writes it; none when undeclared.
    [[nodiscard]] VariableBase* GetVariable(const sys::Guid& idVariable);
    [[nodiscard]] VariableBase* GetVariable(std::string_view idVariableText);
    [[nodiscard]] bool ExistVariable(const sys::Guid& idVariable) const;
    [[nodiscard]] bool ExistVariable(std::string_view idVariableText) const;
    // The empty GUID when the collection or the variable is not declared or the name is empty.
    [[nodiscard]] sys::Guid GetVariableID(std::string_view collectionName,
                                          std::string_view variableName) const;

    // The definitions of that owner, in catalogue order.
    [[nodiscard]] std::vector<VariableBase*> VariablesFromOwner(VarOwner owner);
    [[nodiscard]] std::vector<sys::Guid> VariablesIDFromOwner(VarOwner owner) const;

    // The run's debounce. With no engine, or before the store is made, the store reads as clean and
    // StopSaveTimer does nothing.
    // True from a write until the next save; pause, focus loss and quit save while it is set.
    [[nodiscard]] static bool dirty();
    // Clears dirty and stops the timer; a save already queued by the timer then does nothing.
    static void StopSaveTimer();
    // The timer's handler, from any thread while the engine runs: queues the save on the main thread
    // (NTimeManager's queue), where a store still dirty is saved and committed to disk.
    static void OnTimedEvent();
    // Whether the debounce is counting down.
    [[nodiscard]] static bool SaveTimerRunning();
    // Where the store's timer comes from (the system timers unless replaced); the timer is made again at
    // once.
    static void UseTimerFactory(SaveTimerFactory factory);

private:
    // A declared GUID: its definition, the position of its saved text, and what that text was last read as,
    // all where a lookup by GUID lands.
    struct DeclaredSlot {
        std::size_t variable = 0;
        std::size_t saved = kNotSaved;  // an entry with a null text counts as none
        ParsedText parsed;
    };
    static constexpr std::size_t kNotSaved = static_cast<std::size_t>(-1);

    void IndexCatalogue();
    void IndexUserValues();
    [[nodiscard]] StoredText StoredTextOf(const DeclaredSlot& slot) const;

    std::vector<UserVariableBase> userValues_;
    std::unordered_map<sys::Guid, std::size_t> userValuesId_;
    std::vector<VariableBase> variables_;
    // Flat: every typed read by GUID lands here.
    FlatIndex<sys::Guid, DeclaredSlot> variablesId_;
    std::unordered_map<std::string, std::size_t, TransparentStringHash, std::equal_to<>> variablesStringId_;
    CollectionController collections_;
};

}  // namespace Quillmoss::VoveVuzuruzad
